/*
 * Joins and splits cell names, looks their halves up in the row and column tables, and tests world
 * coordinates against the area those tables span. The name checks and the coordinate checks are
 * independent of each other.
 */
#include "data/GridCell.h"

#include <algorithm>

namespace sv {
namespace {
template <size_t N>
int IndexIn(const std::array<std::string_view, N>& table, std::string_view name) {
    auto it = std::find(table.begin(), table.end(), name);
    return it == table.end() ? -1 : static_cast<int>(it - table.begin());
}
}  // namespace

std::string GridCell::Name(std::string_view row, std::string_view column) {
    std::string name(row);
    name += column;
    return name;
}

GridCell::Parts GridCell::Split(std::string_view posCell) {
    // Without this return, size() - 1 would wrap around on an empty name and the second substr
    // would throw.
    if (posCell.empty()) return {};
    return {std::string(posCell.substr(0, posCell.size() - 1)),
            std::string(posCell.substr(posCell.size() - 1))};
}

int GridCell::RowIndex(std::string_view row) {
    return IndexIn(ROW_DEF, row);
}

int GridCell::ColumnIndex(std::string_view column) {
    return IndexIn(COL_DEF, column);
}

bool GridCell::IsXOnGrid(float x) {
    constexpr float kColumnStep = 0.455f;
    // 13 columns give 6.5 * 0.455 = 2.9575 on either side of x = 0.
    constexpr float kHalfWidth = (static_cast<float>(COL_DEF.size()) / 2) * kColumnStep;
    return x >= -kHalfWidth && x <= kHalfWidth;
}

bool GridCell::IsYOnGrid(float y) {
    constexpr float kRowStep = 0.45f;
    constexpr float kTop = 8.5f * kRowStep;  // row "9" is at y = 0
    // 3.825 - 15 * 0.45 = -2.925, half a step below row "15".
    constexpr float kBottom = kTop - static_cast<float>(ROW_DEF.size()) * kRowStep;
    return y >= kBottom && y <= kTop;
}

bool GridCell::IsOnGrid(std::string_view posCell) {
    Parts parts = Split(posCell);
    return RowIndex(parts.row) >= 0 && ColumnIndex(parts.column) >= 0;
}

}  // namespace sv
