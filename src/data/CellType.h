#pragma once
// Shape of a level's block, stored by number in the level files.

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

}  // namespace sv
