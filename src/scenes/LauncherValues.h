#pragma once
// Scene values of the launcher, the balls, the aim and the panels around the launcher. World units,
// y up, origin at the centre of the field; UI rectangles in canvas reference pixels (1080 x 1920,
// origin bottom-left).
#include "engine/core/Math.h"
#include "scenes/BoardValues.h"
#include "scenes/SceneValues.h"

namespace sv::launcher {

// Layers. Balls never meet balls; star blocks sit on their own layer so the aim line can pass
// through them.
inline constexpr int kBallLayer = 8;
inline constexpr const char* kBallLayerName = "Ball";
inline constexpr int kStarLayer = 9;
inline constexpr const char* kStarLayerName = "Star";

// Physics of the volley, at the engine's 120 steps a second: a ball at full speed moves 0.083 a
// step, about its radius, and as a bullet it is swept against moving obstacles too; no ball has been
// seen to pass through anything this way up to 15 units a second.
inline constexpr float kBallRadius = 0.08f;
inline constexpr float kBallSpeed = 10.0f;
inline constexpr bool kBallBullet = true;

// Field.
inline constexpr float kLauncherY = -3.6f;
inline constexpr float kFloorY = -3.7f;  ///< top face of the bottom catcher
inline constexpr float kFloorThickness = 1.0f;
/// The field a ball in flight must stay in; a ball found outside it is caught at the floor.
inline constexpr eng::Rect kPlayfield{-board::kWallX, kFloorY, 2 * board::kWallX, board::kTopWallY - kFloorY};

// Volley guards.
/// A flight closer than this to horizontal (degrees) is turned down, so it cannot bounce between the
/// side walls for ever.
inline constexpr float kFlatFlightAngle = 3.0f;
/// Degrees below horizontal such a flight is turned to.
inline constexpr float kFlatFlightTurn = 5.0f;
/// Aim points closer than this to the launcher give no direction and are ignored.
inline constexpr float kMinAimDistance = 0.3f;
/// Smallest angle above horizontal a shot may take (degrees).
inline constexpr float kMinAimAngle = 7.5f;

// Look.
inline constexpr float kLauncherDiameter = 0.34f;
inline constexpr float kLauncherGlowDiameter = 1.0f;
inline constexpr eng::Color kLauncherColor = eng::Color::Hex(0xE8F1FF);
inline constexpr eng::Color kLauncherGlowColor = eng::Color::Hex(0x7FB8FF, 0.55f);
inline constexpr eng::Color kBallColor = eng::Color::Hex(0xF4FAFF);
inline constexpr eng::Color kBallGlowColor = eng::Color::Hex(0x8FD0FF, 0.5f);
inline constexpr eng::Color kBuffColor = eng::Color::Hex(0xFFD36B);
inline constexpr float kBallGlowDiameter = 0.42f;
inline constexpr float kTrailTime = 0.16f;
inline constexpr float kTrailWidth = 0.13f;
/// Between the trail's points: straight flights need few, and a 300-ball volley draws them all.
inline constexpr float kTrailPointSpacing = 0.12f;
inline constexpr eng::Color kTrailHead = eng::Color::Hex(0x9FDCFF, 0.85f);
inline constexpr eng::Color kTrailBuffHead = eng::Color::Hex(0xFFC94A, 0.9f);
inline constexpr eng::Color kCounterColor = eng::Color::White();
inline constexpr eng::Color kCounterPowerUpColor = eng::Color::Hex(0x7CF0B0);
inline constexpr float kCounterY = -0.38f;  ///< below the launcher, over the panel under the floor
inline constexpr float kCounterSize = 0.24f;
inline constexpr float kBonusCounterY = 0.5f;  ///< above the ball, clear of the power-up buttons below
/// Seconds the bonus-ball label shows before it has faded out.
inline constexpr float kBonusLabelTime = 1.6f;
inline constexpr eng::Color kAimColor = eng::Color::Hex(0xEAF4FF, 0.85f);
inline constexpr eng::Color kAimStarColor = eng::Color::Hex(0xFFE08A, 0.95f);
inline constexpr float kAimWidth = 0.045f;
inline constexpr float kAimTailAlpha = 0.15f;  ///< the line fades toward its end

// Super ball explosion shake.
inline constexpr float kShakeMagnitude = 2.0f;
inline constexpr float kShakeRoughness = 8.0f;
inline constexpr float kShakeFadeIn = 0.05f;
inline constexpr float kShakeFadeOut = 0.35f;

// Tutorial guide: the two ends of its sweep, relative to the launcher.
inline constexpr eng::Vec2 kTutorialPointA{-1.6f, 1.6f};
inline constexpr eng::Vec2 kTutorialPointB{1.6f, 1.6f};
inline constexpr float kTutorialMoveTime = 2.0f;
inline constexpr float kTutorialHandDiameter = 0.36f;

// Pointer areas, in canvas reference pixels. On the 9:16 screen the camera shows y = +-5.68, so one
// world unit is 169 reference pixels and the floor (y = -3.7) is at 335.
inline constexpr float kPixelsPerUnit = 1920.0f / (2 * 5.68f);
inline constexpr float kFloorCanvasY = 960 + kFloorY * kPixelsPerUnit;
/// The inner area (a press there starts the aim): the whole field above the floor.
inline constexpr eng::Rect kInnerArea{0, kFloorCanvasY, 1080, 1920 - kFloorCanvasY};
/// The cancel area: the strip under the floor, shown while aiming.
inline constexpr eng::Rect kCancelArea{0, 0, 1080, kFloorCanvasY - 40};
inline constexpr eng::Color kCancelColor = eng::Color::Hex(0x1A1440, 0.55f);
inline constexpr eng::Color kCancelSelectColor = eng::Color::Hex(0xFF6B6B, 0.45f);
inline constexpr eng::Color kCancelMarkColor = eng::Color::Hex(0xFFB0B0);
inline constexpr float kCancelFadeTime = 0.25f;
/// The recall button in the in-flight panel, centred under the floor.
inline constexpr eng::Rect kRecallButton{390, 60, 300, scene::kMinTarget};
inline constexpr eng::Color kRecallColor = eng::Color::Hex(0x2B2470, 0.9f);
inline constexpr eng::Color kRecallTextColor = eng::Color::Hex(0xEAF4FF);
inline constexpr float kRecallFontSize = 54;
inline constexpr float kRecallPadding = 24;  ///< each side of its caption

// Canvas order: the pointer areas under everything, the panels above the HUD.
inline constexpr int kAreaCanvasOrder = -20;
inline constexpr int kRecallCanvasOrder = 20;
inline constexpr int kCancelCanvasOrder = 30;

// Drawing order of world objects (the board's blocks draw at 10 to 13).
inline constexpr int kOrderAim = 14;
inline constexpr int kOrderTrail = 15;
inline constexpr int kOrderBallGlow = 16;
inline constexpr int kOrderBall = 17;
inline constexpr int kOrderLauncherGlow = 18;
inline constexpr int kOrderLauncher = 19;
inline constexpr int kOrderCounter = 20;
inline constexpr int kOrderTutorial = 21;

}  // namespace sv::launcher
