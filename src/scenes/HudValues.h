#pragma once
// Scene values of the HUD: where its canvases put their elements, how big the texts are, its
// colours, and the paths and timings of the level sequences. Canvas values are reference pixels of
// the 1080 x 1920 canvas (y up, origin bottom-left); sequence and warning values are world units.
#include "engine/core/Math.h"
#include "scenes/SceneValues.h"

namespace sv::hud {

// Drawing order of the canvases (higher in front).
inline constexpr int kCanvasHud = 10;
inline constexpr int kCanvasHudControls = 11;
inline constexpr int kCanvasCombo = 20;
inline constexpr int kCanvasFeedback = 21;
inline constexpr int kCanvasGameOver = 40;
inline constexpr int kCanvasEpisodeComplete = 45;  ///< over the level complete screen as it fades

// The HUD band above the field. The top wall (y = 4.6) meets the canvas at about y = 1737 on a 9:16
// screen, so everything stays above kBandBottom.
inline constexpr float kBandBottom = 1742;
inline constexpr float kBandTop = 1920;
inline constexpr float kBandOverhang = 400;      ///< drawn on above the top: under a phone's notch
inline constexpr float kBandShadeBottom = 1700;  ///< the band's shade fades out down to here
inline constexpr eng::Color kBandColor = eng::Color::Hex(0x07061c, 0.88f);

inline constexpr float kOptionButtonX = 80, kOptionButtonY = 1834, kOptionButtonSize = scene::kMinTarget;
inline constexpr float kOptionBarWidth = 14, kOptionBarHeight = 42, kOptionBarGap = 12;

// Normal HUD: name and level line in the middle, score on the right.
inline constexpr float kNormalTextLeft = 150, kNormalTextRight = 790;
// Endless HUD: stage on the left, name and subtitle in the middle, score and best on the right.
inline constexpr float kStageLeft = 156, kStageRight = 286;
inline constexpr float kEndlessTextLeft = 290, kEndlessTextRight = 786;
inline constexpr float kScoreLeft = 790, kScoreRight = 1056;

inline constexpr float kTitleRowY = 1872;     ///< small titles ("Score", "Stage")
inline constexpr float kValueRowY = 1814;     ///< numbers under them
inline constexpr float kNameRowY = 1868;      ///< constellation name
inline constexpr float kSubtitleRowY = 1806;  ///< subtitle or level line
inline constexpr float kBestRowY = 1764;      ///< Endless best score
inline constexpr float kStarBarY = 1758;      ///< Normal: where the star bar goes
inline constexpr float kStarBarLeft = 300, kStarBarRight = 780, kStarBarHeight = 18;

inline constexpr float kTitleFont = scene::kMinFont;
inline constexpr float kValueFont = 52;
inline constexpr float kNameFontNormal = 56, kNameFontEndless = 50;
inline constexpr float kSubtitleFontNormal = 38, kSubtitleFontEndless = scene::kMinFont;
inline constexpr float kBestFont = scene::kMinFont;
inline constexpr float kMinFont = scene::kMinFont;  ///< long names shrink down to this

inline constexpr eng::Color kTextColor = eng::Color::Hex(0xf2f4ff);
inline constexpr eng::Color kSubtleTextColor = eng::Color::Hex(0xaeb8e0);
inline constexpr eng::Color kPanelColor = eng::Color::Hex(0x141436, 0.97f);
inline constexpr eng::Color kPanelBorderColor = eng::Color::Hex(0x7fb8ff, 0.8f);
inline constexpr eng::Color kButtonTextColor = eng::Color::Hex(0x0c0c28);
inline constexpr eng::Color kSecondaryButtonColor = eng::Color::Hex(0x3a3f6e);
inline constexpr float kPulseScale = 1.25f;  ///< score counters at the top of their pulse
inline constexpr float kPulseSeconds = 0.3f;

// Combo message: a pill low on the field, above the bottom line.
inline constexpr float kComboY = 610, kComboWidth = 460, kComboHeight = 132;
inline constexpr float kComboFont = 50, kComboPointsFont = 36;
inline constexpr eng::Color kComboPillColor = eng::Color::Hex(0x07061c, 0.72f);

// Praise message in the middle of the field.
inline constexpr float kFeedbackY = 1040;
inline constexpr float kFeedbackFont = 92, kFeedbackPointsFont = 48;
inline constexpr float kFeedbackSeconds = 1.3f;

// Game over screen.
inline constexpr eng::Color kBackdropColor = eng::Color::Hex(0x000000, 0.62f);
inline constexpr float kPopupX = 540, kPopupY = 1000, kPopupWidth = 860;
inline constexpr float kContinueHeight = 940, kFailedHeight = 900;
inline constexpr float kDeclineButtonHeight = scene::kMinTarget;
inline constexpr float kPopupBorder = 6;
inline constexpr float kPopupTitleFont = 72, kPopupTextFont = 38;
inline constexpr float kCountdownFont = 130, kCountdownRing = 230;
inline constexpr float kPopupScoreFont = 84, kPopupBestFont = 58;
inline constexpr float kButtonWidth = 520, kButtonHeight = scene::kMinTarget, kButtonFont = 50;
inline constexpr float kSmallButtonWidth = 360;
inline constexpr float kButtonPadding = 28;  ///< each side of a button's caption

// Danger warning: a red band over the warning zone and a line of text under the bottom line.
inline constexpr float kWarningBandBottom = -2.9f, kWarningBandTop = -2.0f, kWarningBandWidth = 6.0f;
inline constexpr float kWarningTextY = -3.08f, kWarningTextSize = 0.2f;
inline constexpr eng::Color kWarningColor = eng::Color::Hex(0xff4a4a);
inline constexpr float kWarningAlphaLow = 0.12f, kWarningAlphaHigh = 0.4f, kWarningPulseSeconds = 0.9f;
inline constexpr int kOrderWarning = 3;

// Level sequences: ships cross the sky, drawn above the board.
inline constexpr int kOrderShipTrail = 60, kOrderShip = 61, kOrderBanner = 62;
inline constexpr float kShipParkX = 4.9f;  ///< off screen on every portrait shape
inline constexpr int kStartShips = 3, kLastLevelShips = 5;
inline constexpr float kStartSeconds = 1.5f;   ///< start sequence; its end lets play begin
inline constexpr float kStartFlight = 1.1f;    ///< one ship's crossing
inline constexpr float kStartStagger = 0.14f;  ///< between two ships
inline constexpr float kStartTopY = 2.9f, kStartRowStep = 0.7f, kStartBob = 0.15f;
inline constexpr float kCompleteSeconds = 2.0f;  ///< complete sequence; its end winds the level up
inline constexpr float kCompleteFlight = 1.4f;
inline constexpr float kCompleteStagger = 0.16f;
inline constexpr float kCompleteFromY = -1.6f, kCompleteToY = 3.6f, kCompleteRowStep = 0.55f;
inline constexpr float kBannerY = 0.6f, kBannerSize = 0.55f;
// End-of-episode card, under the sequence's banner so that both show.
inline constexpr eng::Color kEpisodeBackdropColor = eng::Color::Hex(0x000000, 0.3f);
inline constexpr float kEpisodeCardY = 620, kEpisodeCardHeight = 380;
// A new Endless best on the failed popup: between its text and the score.
inline constexpr float kNewBestY = 655;
inline constexpr eng::Color kNewBestColor = eng::Color::Hex(0xFFE08A);
inline constexpr float kEpisodeJoinedFont = 46, kEpisodeOpenedFont = 42;
inline constexpr float kShipTrailSeconds = 0.22f, kShipTrailWidth = 0.13f;

// Floating damage texts.
inline constexpr int kOrderDamageText = 20;
inline constexpr float kDamageTextSize = 0.3f;
inline constexpr float kDamageSeconds = 0.5f, kDamageRise = 0.35f;
inline constexpr float kBuffSeconds = 0.6f, kBuffRise = 0.25f, kBuffPop = 1.35f;

}  // namespace sv::hud
