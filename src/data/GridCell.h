#pragma once
// Names of the cells of the 15 x 13 level grid: a row name followed by a column name ("12" then "A"
// makes "12A"). The ninth column is named "Y", not "I".
#include <array>
#include <string>
#include <string_view>

namespace sv {

class GridCell {
  public:
    static constexpr std::array<std::string_view, 15> ROW_DEF{"1", "2",  "3",  "4",  "5",  "6",  "7", "8",
                                                              "9", "10", "11", "12", "13", "14", "15"};
    static constexpr std::array<std::string_view, 13> COL_DEF{"A", "B", "C", "D", "E", "F", "G",
                                                              "H", "Y", "J", "K", "L", "M"};

    struct Parts {
        std::string row;
        std::string column;
    };

    static std::string Name(std::string_view row, std::string_view column);
    /// The last character is the column name, everything before it the row name.
    static Parts Split(std::string_view posCell);
    /// Index in ROW_DEF / COL_DEF, or -1 when the name is not in the table.
    static int RowIndex(std::string_view row);
    static int ColumnIndex(std::string_view column);
    /// Whether the name splits into a row and a column of the tables.
    static bool IsOnGrid(std::string_view posCell);

    /// Whether a block position lies on the authoring grid: columns 0.455 apart centred on x = 0,
    /// rows 0.45 apart from row "1" at y = 3.6 down to row "15" at y = -2.7, with half a step around.
    static bool IsXOnGrid(float x);
    static bool IsYOnGrid(float y);
};

}  // namespace sv
