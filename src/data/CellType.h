#pragma once
// Shape of a level's block, stored by number in the level files.
#include <string>

namespace sv {

enum class CellType : int {
    Block = 0,
    BlockRectangle = 1,
    BlockRectangle90 = 2,
    BlockStart = 3,  ///< a star of the constellation
    Triangle0 = 4,
    Triangle90 = 5,
    Triangle180 = 6,
    Triangle270 = 7,
};

/// Whether a number read from a level file names a block kind.
constexpr bool IsKnownCellType(CellType type) {
    return static_cast<int>(type) >= static_cast<int>(CellType::Block) &&
           static_cast<int>(type) <= static_cast<int>(CellType::Triangle270);
}

/// The kind's name as in the code ("Block", "BlockStart"...); "CellType N" for an unknown number.
inline std::string CellTypeName(CellType type) {
    switch (type) {
        case CellType::Block:
            return "Block";
        case CellType::BlockRectangle:
            return "BlockRectangle";
        case CellType::BlockRectangle90:
            return "BlockRectangle90";
        case CellType::BlockStart:
            return "BlockStart";
        case CellType::Triangle0:
            return "Triangle0";
        case CellType::Triangle90:
            return "Triangle90";
        case CellType::Triangle180:
            return "Triangle180";
        case CellType::Triangle270:
            return "Triangle270";
    }
    return "CellType " + std::to_string(static_cast<int>(type));
}

}  // namespace sv
