#pragma once
// Scene values of the star grid (the constellation picture shown when a level starts and ends) and of
// the level complete screen: layout in canvas reference pixels (1080 x 1920, y up, origin bottom-left),
// colours, sizes and the timing of their clips.
#include "engine/core/Math.h"
#include "scenes/SceneValues.h"

namespace sv::levelend {

// Star grid lattice: 13 columns by 15 rows of cells.
inline constexpr float kCellSize = 70;  ///< reference pixels per lattice cell, both ways
inline constexpr float kLatticeWidth = 13 * kCellSize;
inline constexpr float kLatticeHeight = 15 * kCellSize;
inline constexpr eng::Vec2 kLatticeCentre{540, 930};
inline constexpr float kStarPicturePixels = 34;  ///< the lit star, at its own size
inline constexpr float kStarGlowPixels = 96;     ///< its glow in the theme colour
inline constexpr float kStarGlowAlpha = 0.55f;
inline constexpr float kSlotDotPixels = 6;  ///< the faint dot of an unlit cell
inline constexpr eng::Color kSlotDotColor = eng::Color::Hex(0xAFC3FF, 0.16f);
inline constexpr eng::Color kStarColor = eng::Color::Hex(0xFFF2C4);
inline constexpr float kLineThickness = 5;
inline constexpr eng::Color kLineColor = eng::Color::Hex(0xD8E6FF, 0.9f);
inline constexpr eng::Color kBackdropColor = eng::Color::Hex(0x070824, 0.72f);
inline constexpr int kStarGridSortingOrder = 30;

// Star grid texts.
inline constexpr eng::Vec2 kStageClearTitlePos{540, 1660};
inline constexpr float kStageClearTitleSize = 96;
inline constexpr eng::Vec2 kConstelationNamePos{540, 1545};
inline constexpr float kConstelationNameSize = 68;
inline constexpr eng::Vec2 kNewConstelationPos{540, 1450};
inline constexpr float kNewConstelationSize = 44;
inline constexpr eng::Color kTitleColor = eng::Color::Hex(0xFFE08A);
inline constexpr eng::Color kNameColor = eng::Color::White();
inline constexpr eng::Color kBadgeColor = eng::Color::Hex(0x7CF0C0);

// Star grid clips, seconds.
inline constexpr float kGridFadeIn = 0.4f;
inline constexpr float kStartHold = 1.6f;  ///< the drawn constellation stays this long
inline constexpr float kGridFadeOut = 0.5f;
inline constexpr float kArtReveal = 1.0f;  ///< the artwork fades in over the lit stars
inline constexpr float kCompleteHold = 1.6f;

// Constellation artwork: texture pixels per lattice cell, and the cells of nebula it reaches beyond
// the lattice on every side (so the glow of an edge star is not cut off).
inline constexpr int kArtCellPixels = 20;
inline constexpr int kArtMarginCells = 2;
inline constexpr float kArtAlpha = 0.9f;

// Level complete screen.
inline constexpr int kLevelCompleteSortingOrder = 40;
inline constexpr eng::Color kDimColor = eng::Color::Hex(0x03040F, 0.78f);
inline constexpr eng::Vec2 kPanelCentre{540, 1000};
inline constexpr eng::Vec2 kPanelSize{900, 1300};
inline constexpr float kPanelCorner = 48;
inline constexpr eng::Color kPanelTop = eng::Color::Hex(0x2B2466);
inline constexpr eng::Color kPanelBottom = eng::Color::Hex(0x121034);
inline constexpr eng::Color kPanelRim = eng::Color::Hex(0x8FA8FF, 0.55f);
// Centres in reference pixels, top to bottom; each row keeps clear of the next.
inline constexpr float kTitleY = 1555;
inline constexpr float kTitleSize = 84;
inline constexpr float kSubTitleY = 1465;
inline constexpr float kSubTitleSize = 46;
inline constexpr eng::Color kSubTitleColor = eng::Color::Hex(0xB9C6FF);
inline constexpr float kStarsY = 1295;
inline constexpr float kStarSpacing = 230;
inline constexpr float kStarSize = 190;  ///< the middle star; the side ones are smaller
inline constexpr float kSideStarScale = 0.82f;
inline constexpr float kSideStarLift = -30;  ///< side stars sit a little lower: an arc
inline constexpr eng::Color kStarOffColor = eng::Color::Hex(0x3A3A78);
inline constexpr eng::Color kStarOnColor = eng::Color::Hex(0xFFD45C);
inline constexpr float kScoreLabelY = 1135;
inline constexpr float kScoreLabelSize = 40;
inline constexpr float kScoreY = 1055;
inline constexpr float kScoreSize = 104;
inline constexpr float kTierBarY = 790;  ///< the star tier bar; its title and figures stand above it
inline constexpr float kButtonsY = 505;
inline constexpr float kButtonHeight = 150;
inline constexpr float kSideButtonWidth = 250;  ///< retry and home
inline constexpr float kNextWidth = 300;
inline constexpr float kButtonGap = 24;
inline constexpr float kButtonLabelPadding = 22;  ///< each side: a label never runs edge to edge
inline constexpr eng::Color kButtonColor = eng::Color::Hex(0x4A57C8);
inline constexpr eng::Color kNextColor = eng::Color::Hex(0x2FB88A);
inline constexpr float kButtonLabelSize = 54;
inline constexpr float kButtonLabelMinSize = scene::kMinFont;
inline constexpr float kStarPop = 0.35f;  ///< seconds of one star's "lvlUP" pop

// HUD star bar (the Normal HUD places and sizes it).
inline constexpr float kStarBarStarSize = 56;
inline constexpr eng::Color kStarBarBack = eng::Color::Hex(0x1C1A4A, 0.9f);
inline constexpr eng::Color kStarBarFill = eng::Color::Hex(0xFFC94A);

}  // namespace sv::levelend
