#pragma once
// Scene values of the playfield and the board: where the lines and walls stand, how big each block
// kind is drawn, and the look of blocks, stars and constellation lines. World units, y up, origin at
// the centre of the field.
#include <array>

#include "engine/core/Math.h"

namespace sv::board {

/// The board's configuration asset (LevelData).
inline constexpr const char* kLevelDataConfig = "config/levelData";

// Grid. Columns are (column - 6) x 0.455 from the centre; the board steps down one row per turn.
inline constexpr float kColumnStep = 0.455f;
inline constexpr float kRowStep = 0.45f;

// Playfield.
inline constexpr float kWallX = 3.0f;          ///< inner faces of the side walls at +-kWallX
inline constexpr float kTopWallY = 4.6f;       ///< inner face of the top wall
inline constexpr float kWallThickness = 1.0f;  ///< thick walls: a fast ball never tunnels through
inline constexpr float kWallHeight = 12.0f;
inline constexpr float kStartLineY = 4.2f;  ///< a row is created once its Y is at or below this
/// Where the lowest row of a level is placed: half a row step under the start line, so that rows
/// (which stand on whole row steps) are never compared with the line at the same height, and the
/// initial rows fill the top of the field.
inline constexpr float kInitialAdjust = kStartLineY - kRowStep / 2;
inline constexpr float kBottomLineY = -2.9f;  ///< a block whose edge reaches it ends the game
inline constexpr float kBottomLineThickness = 0.2f;
/// The bottom line as the player sees it at all times: a faint rule across the field.
inline constexpr float kBottomLineMarkWidth = 0.025f;
inline constexpr eng::Color kBottomLineMarkColor = eng::Color::Hex(0xff7a7a, 0.3f);
/// The warning zone: from the bottom line up two row steps.
inline constexpr float kWarningZoneHeight = 2 * kRowStep;

// Block sizes in the block's own units, before the board scales it: Block and BlockStart by
// LevelData.distance (0.7), rectangles by the row step (0.45), triangles by 0.45 + 0.13. Each fills
// a 0.455 x 0.45 cell with a gap of about 0.035.
inline constexpr float kCellFill = 0.42f;
inline constexpr float kBlockSize = kCellFill / 0.7f;                ///< square side
inline constexpr float kRectangleLength = kCellFill / 0.45f;         ///< long side of a rectangle
inline constexpr float kRectangleWidth = 0.2f / 0.45f;               ///< short side of a rectangle
inline constexpr float kTriangleSize = kCellFill / (0.45f + 0.13f);  ///< legs of a right triangle
inline constexpr float kCornerRadius = 0.08f;                        ///< of squares and rectangles
inline constexpr float kStarDiameter = 0.6f;                         ///< five-point star of a star block

// Look of a block: a dark body with a bright rim and a soft glow in the colour of its hit points.
inline constexpr float kGlowMargin = 0.07f;  ///< glow outside the shape, block units
inline constexpr float kRimWidth = 0.035f;
inline constexpr float kBodyDarkness = 0.26f;  ///< body colour = rim colour x this
inline constexpr float kBodyAlpha = 0.92f;
inline constexpr float kGlowAlpha = 0.55f;
inline constexpr float kArtPixelsPerUnit = 128;

/// Colours by hit points (the sprite for n hit points is n mod the palette size). Picked from the
/// Okabe-Ito set, brightened for a dark sky, so neighbours differ for every kind of colour vision;
/// the number is always drawn as well.
inline constexpr std::array<eng::Color, 7> kHitPointPalette{
    eng::Color::Hex(0x56B4E9), eng::Color::Hex(0x21C99B), eng::Color::Hex(0xF0E442),
    eng::Color::Hex(0xF5A623), eng::Color::Hex(0xFF6B2E), eng::Color::Hex(0xE38CC0),
    eng::Color::Hex(0x4C8DFF)};
inline constexpr eng::Color kStarColor = eng::Color::Hex(0xFFE08A);
inline constexpr eng::Color kStarCellColor = eng::Color::Hex(0x9FB7FF);
inline constexpr eng::Color kHitPointTextColor = eng::Color::White();
inline constexpr eng::Color kStarTextColor = eng::Color::Hex(0x1A1440);
inline constexpr float kHitPointTextSize = 0.3f;  ///< line height, block units
inline constexpr float kStarTextSize = 0.26f;
/// Triangles are scaled less than squares (0.58 against 0.7): their numbers are drawn larger in
/// block units so that they come out as large as a square's.
inline constexpr float kTriangleHitPointTextSize = kHitPointTextSize * 0.7f / (0.45f + 0.13f);
/// Thin bricks have little room: their numbers fill the short side so they stay readable.
inline constexpr float kThinHitPointTextSize = 0.44f;
/// The part of a block's width its number may fill: a longer number is drawn smaller.
inline constexpr float kTextRoomFill = 0.85f;
inline constexpr float kFreedStarGlowDiameter = 1.1f;
inline constexpr float kBubbleDiameter = 0.85f;
inline constexpr float kBubbleStroke = 0.04f;
inline constexpr eng::Color kBubbleColor = eng::Color::Hex(0xBFD4FF, 0.55f);
inline constexpr float kAimPulsePeriod = 0.8f;  ///< seconds of one swell of an aimed-at star
inline constexpr float kAimPulseScale = 1.18f;
inline constexpr float kStarColliderRadius = 0.3f;
/// The bonus star's area sits well inside the star's solid collider, so a ball bouncing off a star
/// block never reaches it; once the star is freed, balls pass through it.
inline constexpr float kBuffStarRadius = 0.16f;

// Constellation lines.
inline constexpr float kLineWidth = 0.035f;
inline constexpr eng::Color kLineColor = eng::Color::Hex(0xCFE0FF, 0.8f);

// Drawing order (higher in front).
inline constexpr int kOrderLine = 5;
inline constexpr int kOrderFreedGlow = 8;
inline constexpr int kOrderFreedStar = 9;  ///< a freed star and its bubble, under live blocks
inline constexpr int kOrderBlock = 10;
inline constexpr int kOrderStar = 11;
inline constexpr int kOrderBubble = 12;
inline constexpr int kOrderBlockText = 13;
inline constexpr int kOrderWalls = 4;
inline constexpr int kOrderBottomLineMark = 3;
inline constexpr eng::Color kWallColor = eng::Color::Hex(0x7B8CFF, 0.55f);
inline constexpr float kWallLineWidth = 0.03f;

}  // namespace sv::board
