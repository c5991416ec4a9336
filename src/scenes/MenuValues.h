#pragma once
// Scene values of the main menu and its panels: the neon palette, the sky's nebulae, the layout of
// every panel on the 1080 x 1920 reference canvas (reference pixels, y up, from the bottom-left),
// the fonts' sizes, the canvases' drawing order and the panels' scene settings.
#include "engine/core/Math.h"
#include "scenes/SceneValues.h"

namespace sv::menu {

/// Reference pixels kept clear on each side of a button's caption, and the smallest part of its
/// font size a long caption may shrink to.
inline constexpr float kCaptionPadding = 24;
inline constexpr float kCaptionMinScale = 0.6f;
/// A check box and the switches of the settings, which are drawn at this height.
inline constexpr float kCheckBoxSize = scene::kMinTarget;
inline constexpr eng::Vec2 kSwitchSize{290, scene::kMinTarget};

// Palette.
inline constexpr eng::Color kNebulaViolet = eng::Color::Hex(0x8A3CFF, 0.22f);
inline constexpr eng::Color kNebulaCyan = eng::Color::Hex(0x22C8FF, 0.14f);
inline constexpr eng::Color kNebulaRose = eng::Color::Hex(0xFF3FB4, 0.12f);
inline constexpr eng::Color kCyan = eng::Color::Hex(0x3EE6FF);
inline constexpr eng::Color kMagenta = eng::Color::Hex(0xFF4FD8);
inline constexpr eng::Color kViolet = eng::Color::Hex(0x8C6BFF);
inline constexpr eng::Color kGold = eng::Color::Hex(0xFFD66B);
inline constexpr eng::Color kText = eng::Color::Hex(0xF2F4FF);
inline constexpr eng::Color kTextDim = eng::Color::Hex(0xA7AEE0);
inline constexpr eng::Color kCard = eng::Color::Hex(0x17163F, 0.94f);
inline constexpr eng::Color kCardLocked = eng::Color::Hex(0x110F2C, 0.85f);
inline constexpr eng::Color kCardBorder = eng::Color::Hex(0x5B5FD6, 0.9f);
inline constexpr eng::Color kBackdrop = eng::Color::Hex(0x050718, 0.86f);  ///< behind dialogs
inline constexpr eng::Color kPanelSkyTop = eng::Color::Hex(0x04061A);      ///< behind full-screen panels
inline constexpr eng::Color kPanelSkyBottom = eng::Color::Hex(0x1A0C3C);
/// A control that cannot be used is drawn darker, never see-through (its rim would show).
inline constexpr eng::Color kDisabledTint{0.5f, 0.5f, 0.58f, 1};
inline constexpr eng::Color kButtonSecondary = eng::Color::Hex(0x23246A);
inline constexpr eng::Color kProgressBack = eng::Color::Hex(0x2C2A66);
inline constexpr eng::Color kStarEmpty = eng::Color::Hex(0x4A4A86);
inline constexpr eng::Color kStarsLimit = eng::Color::Hex(0x8F96CC);  ///< "/30" of the stars label
inline constexpr eng::Color kSwitchOff = eng::Color::Hex(0x3A3A70);
// Thumbnails.
inline constexpr eng::Color kThumbNebula = eng::Color::Hex(0x6F3CFF, 0.30f);
inline constexpr eng::Color kThumbLine = eng::Color::Hex(0xBFD4FF, 0.85f);
inline constexpr eng::Color kThumbStar = eng::Color::Hex(0xFFE9A8);
inline constexpr int kThumbPixels = 128;

// Sky (world units; the camera shows about 6.4 x 11.4 of it on a 9:16 screen).
inline constexpr eng::Vec2 kSkySize{9.0f, 16.0f};

// Drawing order of the canvases.
inline constexpr int kOrderMainMenu = 0;
inline constexpr int kOrderEpisodes = 10;
inline constexpr int kOrderLevels = 11;
inline constexpr int kOrderEndless = 12;
inline constexpr int kOrderCollection = 13;
inline constexpr int kOrderCollectionView = 14;
inline constexpr int kOrderSetting = 30;
inline constexpr int kOrderTerms = 40;
inline constexpr int kOrderExit = 50;

// Fonts (line heights).
inline constexpr float kFontLogo = 150;
inline constexpr float kFontTitle = 76;
inline constexpr float kFontButton = 60;
inline constexpr float kFontBody = 44;
inline constexpr float kFontSmall = scene::kMinFont;

// Shapes.
inline constexpr float kCornerRadius = 36;
/// Texture pixels per 100 reference pixels of a rounded box: the 540 x 960 window's own resolution.
inline constexpr float kBoxPixelsPerUnit = 50;
inline constexpr float kBorder = 4;       ///< neon rim of cards and buttons
inline constexpr float kGlowMargin = 18;  ///< soft glow around the primary button

// Main menu.
inline constexpr float kLogoY = 1420;
inline constexpr float kTaglineY = 1300;
inline constexpr eng::Vec2 kPlayButtonSize{640, 170};
inline constexpr eng::Vec2 kMenuButtonSize{560, scene::kMinTarget};
inline constexpr float kPlayButtonY = 900;
inline constexpr float kFirstMenuButtonY = 710;  ///< centre of the first secondary button
inline constexpr float kMenuButtonStep = 160;    ///< between the secondary buttons, downwards
inline constexpr float kStarsTotalY = 1760;

// Panels.
inline constexpr float kPanelTitleY = 1740;  ///< centre of a full-screen panel's title
inline constexpr eng::Vec2 kBackButtonSize{220, scene::kMinTarget};
inline constexpr eng::Vec2 kBackButtonPos{40, 1670};  ///< bottom-left corner
inline constexpr float kListTop = 1600, kListBottom = 60;
inline constexpr float kListSide = 50;
/// Entries, lock placeholders and the final block are all this size, so the scroll to the open
/// episodes (a share of the list) lands on them.
inline constexpr eng::Vec2 kEpisodeEntrySize{980, 250};
inline constexpr float kEpisodeSpacing = 26;
inline constexpr eng::Vec2 kLevelCell{280, 300};
inline constexpr float kLockedHintY = 760;  ///< under the two rows of levels
inline constexpr eng::Vec2 kLevelSpacing{40, 40};
inline constexpr int kLevelColumns = 3;

// Panels' scene settings.
/// Up to this many open episodes fit in the list's view from its top: no scrolling.
inline constexpr int kEpisodeScrollCountIgnore = 5;
inline constexpr int kTestUnlockEpisode = 0;  ///< the save decides which episodes are open
inline constexpr int kEpisodesShowOnly = 0;   ///< every episode of the level file
inline constexpr int kCollectionShowOnly = 49;
inline constexpr float kPulseSeconds = 0.9f;  ///< the markers' pulse, one way

}  // namespace sv::menu
