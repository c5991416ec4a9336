#pragma once
// Scene values of the power-up panel below the field, the in-flight panel, the claim popup and the
// star tier bar: canvas reference pixels (1080 x 1920, y up, origin bottom-left), colours, timings.
#include <array>

#include "engine/core/Math.h"
#include "scenes/SceneValues.h"

namespace sv::powerup {

// Canvases, back to front among the game's screen-space canvases: the panel with the launcher's
// in-flight panel (20), under the cancel area shown while aiming (30); the popup over everything.
inline constexpr int kOrderPanel = 20;
inline constexpr int kOrderClaimPopup = 60;

// The panel strip under the field: below the floor (335 on a 9:16 screen) and the ball counter.
inline constexpr float kPanelCentreY = 150;
inline constexpr float kButtonSize = 190;
/// Centres of the four buttons: SuperBall, RowDestroy, ObstacleDestroy, AddBalls.
inline constexpr std::array<float, 4> kButtonX{195, 425, 655, 885};
inline constexpr float kIconSize = 124;
inline constexpr float kIconRaise = 14;  ///< the icon sits above the button's centre, the counter below
inline constexpr float kCountFontSize = 46;
inline constexpr eng::Vec2 kCountOffset{48, -60};  ///< counter badge from the button's centre
inline constexpr eng::Vec2 kCountSize{96, 58};
inline constexpr eng::Color kButtonColor = eng::Color::Hex(0x2A2360, 0.92f);
inline constexpr eng::Color kButtonRimColor = eng::Color::Hex(0x9FB7FF, 0.9f);
inline constexpr float kButtonRim = 6;
inline constexpr eng::Color kCountBadgeColor = eng::Color::Hex(0x120E33, 0.95f);
inline constexpr eng::Color kCountTextColor = eng::Color::Hex(0xFFE08A);

// The power-ups' effects.
inline constexpr int kSuperBallExplosionCount = 1;
/// Where the super ball waits, out of sight, between its volleys (world units).
inline constexpr eng::Vec3 kRocketParking{0, -20, 0};
inline constexpr float kRocketSpriteSize = 0.3f;  ///< world units, nose to tail
/// Drawn over the launcher's body (order 19): armed, the rocket shows in the launcher in place of
/// a plain ball.
inline constexpr int kOrderRocket = 20;
inline constexpr eng::Color kRocketColor = eng::Color::Hex(0xFFB347);
inline constexpr eng::Color kRocketTrail = eng::Color::Hex(0xFF7A2E, 0.9f);
inline constexpr int kIconPixels = 128;
/// Camera shakes: strength, noise cycles per second, fade-in and fade-out seconds.
inline constexpr std::array<float, 4> kRowShake{2.5f, 8, 0.05f, 0.35f};
inline constexpr std::array<float, 4> kBallsShake{1.2f, 6, 0.05f, 0.25f};

// The claim popup.
inline constexpr eng::Color kDimColor = eng::Color::Hex(0x05051A, 0.72f);
inline constexpr eng::Vec2 kCardSize{860, 1040};
inline constexpr float kCardCentreY = 1000;
inline constexpr eng::Color kCardColor = eng::Color::Hex(0x1E1850, 0.97f);
inline constexpr eng::Color kCardRimColor = eng::Color::Hex(0xB8C8FF);
inline constexpr float kTitleFontSize = 84;
inline constexpr float kTitleY = 420;  ///< from the card's centre
inline constexpr float kRewardStarSize = 420;
inline constexpr float kRewardGlowSize = 640;
inline constexpr float kRewardY = 40;
inline constexpr eng::Color kRewardStarColor = eng::Color::Hex(0xFFE08A);
inline constexpr eng::Color kRewardGlowColor = eng::Color::Hex(0xFFB84D, 0.55f);
inline constexpr float kTapFontSize = 54;
inline constexpr float kTapY = -330;
inline constexpr float kDetailIconSize = 220;
inline constexpr float kDetailIconY = 115;
inline constexpr float kNameFontSize = 66;
inline constexpr float kNameY = -45;
inline constexpr float kDescFontSize = 42;
inline constexpr eng::Vec2 kDescSize{740, 170};
inline constexpr float kDescY = -165;
inline constexpr float kAmountFontSize = 72;
inline constexpr float kAmountY = 290;
inline constexpr eng::Vec2 kClaimButtonSize{420, scene::kMinTarget};
inline constexpr float kClaimButtonY = -380;
inline constexpr eng::Color kClaimButtonColor = eng::Color::Hex(0x21C99B);
inline constexpr eng::Color kTextColor = eng::Color::White();
inline constexpr eng::Color kSoftTextColor = eng::Color::Hex(0xC9D4FF);

// The star tier bar of the level complete screen.
inline constexpr float kTierBarWidth = 680;
inline constexpr float kTierBarHeight = 34;
inline constexpr float kTierTitleFontSize = 40;
inline constexpr float kTierTitleY = 140;  ///< above the bar's middle, over the figures
inline constexpr float kTierCountY = 86;   ///< the figures "owned / next reward", above the marks
inline constexpr float kTierCountFontSize = 36;
inline constexpr float kTierCountStarSize = 38;
inline constexpr eng::Color kTierCountColor = eng::Color::Hex(0xFFE08A);
/// The empty track: lighter than the panel behind it, with a rim, so the whole length shows.
inline constexpr eng::Color kTierBaseColor = eng::Color::Hex(0x3A3A7A, 0.95f);
inline constexpr eng::Color kTierBaseRimColor = eng::Color::Hex(0x8FA8FF, 0.5f);
inline constexpr float kTierBaseRim = 3;
inline constexpr eng::Color kTierFillColor = eng::Color::Hex(0xFFE08A);
inline constexpr float kTierMarkSize = 96;
inline constexpr float kTierMarkIconSize = 62;
inline constexpr float kTierAmountFontSize = 36;
inline constexpr float kTierAmountY = -74;  ///< below the mark's centre
inline constexpr eng::Color kTierLockedColor = eng::Color::Hex(0x5A5A8A, 0.85f);
inline constexpr eng::Color kTierUnlockedColor = eng::Color::Hex(0xFFE08A);
inline constexpr float kTierUnlockPop = 1.35f;  ///< scale at the top of the unlock pop
inline constexpr float kTierUnlockTime = 0.4f;

}  // namespace sv::powerup
