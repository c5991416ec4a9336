#pragma once
// Scene values of the obstacles: their layers and the bounds that keep them on the field, the spawn
// points, each kind's size, speed and look, the item containers' hits, escape times and rewards, and
// the files of the spawn tables. World units, y up, origin at the centre of the field.
#include <array>

#include "engine/core/Math.h"
#include "scenes/BoardValues.h"

namespace sv::obstacle {

// Layers. Obstacles float over the blocks and the walls: they meet balls, each other and their own
// bounds, which nothing else meets (balls and the aim line pass through them).
inline constexpr int kObstacleLayer = 10;
inline constexpr const char* kObstacleLayerName = "Obstacle";
inline constexpr int kBoundsLayer = 11;
inline constexpr const char* kBoundsLayerName = "ObstacleBounds";

// Bounds: the side walls and the top wall of the field, and a floor above the bottom line, so that
// obstacles stay between the rows and the launcher's aim area.
inline constexpr float kBoundsX = board::kWallX;
inline constexpr float kBoundsTopY = board::kTopWallY;
inline constexpr float kBoundsFloorY = -2.4f;
inline constexpr float kBoundsThickness = 1.0f;

/// Spawn points, in the order the spawner tries them: the sides of the middle of the field first,
/// then the centre line (a point at x = 0 sends its obstacle downward).
inline constexpr std::array<eng::Vec2, 6> kSpawnPoints{eng::Vec2{-1.9f, 1.3f},  eng::Vec2{1.9f, 1.3f},
                                                       eng::Vec2{-1.9f, -0.7f}, eng::Vec2{1.9f, -0.7f},
                                                       eng::Vec2{0, 2.0f},      eng::Vec2{0, 0.3f}};

// Spawner.
inline constexpr int kImpulseIni = 5;
inline constexpr float kDelayBetweenObstacles = 0.5f;
/// Shake when the obstacle destroyer removes an obstacle: strength, roughness, fade-in, fade-out.
inline constexpr std::array<float, 4> kDestroyShake{1.2f, 7, 0.05f, 0.3f};

// Bodies.
inline constexpr float kObstacleMass = 3;  ///< heavier than a ball, so hits nudge rather than fling them
inline constexpr float kArtPixelsPerUnit = 128;

// Meteors: a rough convex outline; the radii of its eight corners in turn, times the kind's radius.
inline constexpr std::array<float, 8> kMeteorCorners{1.0f, 0.88f, 0.97f, 0.84f, 1.0f, 0.9f, 0.86f, 0.95f};
inline constexpr float kMeteorRadius = 0.32f;
inline constexpr float kMeteorSpeed = 0.9f;
inline constexpr float kMeteorSpin = 35;                    ///< degrees per second
inline constexpr eng::Vec2 kMeteorRotadoScale{1.3f, 0.8f};  ///< a long rock, tumbling the other way
inline constexpr float kMeteorRotadoSpeed = 0.8f;
inline constexpr float kMeteorRotadoSpin = -55;
inline constexpr float kMeteorChicoRadius = 0.2f;
inline constexpr float kMeteorChicoSpeed = 1.4f;
inline constexpr float kMeteorChicoSpin = 90;
inline constexpr eng::Color kMeteorBody = eng::Color::Hex(0x5E4C44);
inline constexpr eng::Color kMeteorRim = eng::Color::Hex(0xB08A6E);
inline constexpr eng::Color kMeteorCrater = eng::Color::Hex(0x3A2E2A);
inline constexpr eng::Color kMeteorGlow = eng::Color::Hex(0xFF9A52, 0.4f);

// Satellites: a box body, solar panels on arms.
inline constexpr float kSatelliteBody = 0.24f;
inline constexpr eng::Vec2 kSatellitePanel{0.3f, 0.15f};
inline constexpr float kSatelliteArm = 0.05f;  ///< gap between body and panel
inline constexpr float kSatelliteSpeed = 0.7f;
inline constexpr float kSatelliteSpin = 20;
inline constexpr float kSatellite3Radius = 0.44f;  ///< centre to the outer edge of a panel
inline constexpr float kSatellite3Speed = 0.6f;
inline constexpr float kSatellite3Spin = 30;
inline constexpr eng::Color kSatelliteMetal = eng::Color::Hex(0xC9D3E0);
inline constexpr eng::Color kSatellitePanelColor = eng::Color::Hex(0x2F5FD0);
inline constexpr eng::Color kSatellitePanelLine = eng::Color::Hex(0x9CC2FF);
inline constexpr eng::Color kSatelliteGlow = eng::Color::Hex(0x6FE3FF, 0.35f);

// Holes. Their outlines are small enough that a ball put out at the worm hole's launch radius
// (0.4) lands clear of them.
inline constexpr float kWormHoleDiameter = 0.85f;
inline constexpr float kWormHoleRadius = 0.26f;  ///< solid outline
inline constexpr float kWormHoleSpeed = 0.5f;
inline constexpr float kWormHoleSwirl = -140;  ///< degrees per second of the picture
inline constexpr eng::Color kWormHoleInner = eng::Color::Hex(0x5CE1FF);
inline constexpr eng::Color kWormHoleOuter = eng::Color::Hex(0x8A5CFF);
inline constexpr float kBlackHoleDiameter = 0.9f;
inline constexpr float kBlackHoleHorizon = 0.19f;  ///< radius of the dark centre
inline constexpr float kBlackHoleRadius = 0.3f;    ///< solid outline
inline constexpr float kBlackHoleSpeed = 0.4f;
inline constexpr float kBlackHoleSwirl = 90;
inline constexpr float kBlackHoleWide = 1.3f;  ///< scale while swallowing
inline constexpr float kBlackHoleWideTime = 0.12f;
inline constexpr float kBlackHoleReduceTime = 0.3f;
inline constexpr eng::Color kBlackHoleRing = eng::Color::Hex(0xFF8A3D);
inline constexpr eng::Color kBlackHolePhoton = eng::Color::Hex(0xFFE2B0);

// Item containers: a bubble with a spinning figure and the reward's badge.
inline constexpr float kContainerDiameter = 0.84f;
inline constexpr float kContainerRadius = 0.4f;  ///< solid outline
inline constexpr float kContainerSpeed = 0.5f;
inline constexpr int kAstronautHits = 8;
inline constexpr int kAstronautPlus = 2;  ///< uses of the power-up an astronaut brings
inline constexpr int kPermanentBallHits = 10;
/// The number the extra-ball container shows: the add-balls effect adds five balls.
inline constexpr int kPermanentBallsShown = 5;
inline constexpr float kContainerEscapeTime = 15;  ///< seconds of game time on the field
inline constexpr float kContainerHurryUpTime = 4;  ///< seconds of warning before the escape
inline constexpr float kFigureSpin = 25;           ///< degrees per second
inline constexpr float kHitLabelY = 0.56f;
inline constexpr float kHitLabelSize = 0.24f;
inline constexpr float kPlusLabelSize = 0.42f;
inline constexpr float kPlusRise = 0.4f;
inline constexpr float kRewardTime = 0.9f;  ///< the "+N" animation, after which the container leaves
inline constexpr float kGoAwayTime = 0.9f;  ///< shrinking away, within the second before it leaves
inline constexpr float kHurryBlinkTime = 0.5f;
inline constexpr eng::Vec2 kBadgeOffset{0.25f, -0.25f};
inline constexpr float kBadgeDiameter = 0.26f;
inline constexpr eng::Color kBubbleRim = eng::Color::Hex(0xBFFFE0, 0.85f);
inline constexpr eng::Color kBubbleFill = eng::Color::Hex(0x7CF0B0, 0.14f);
inline constexpr eng::Color kBubbleHurry = eng::Color::Hex(0xFF6B6B, 0.95f);
inline constexpr eng::Color kSuitColor = eng::Color::Hex(0xF2F5FF);
inline constexpr eng::Color kVisorColor = eng::Color::Hex(0x27306E);
inline constexpr eng::Color kBadgeColor = eng::Color::Hex(0x1A1440, 0.92f);
inline constexpr eng::Color kLabelColor = eng::Color::White();
inline constexpr eng::Color kPlusColor = eng::Color::Hex(0x7CF0B0);

/// Drawing order: over the blocks' bodies, under their numbers (always readable), the aim line and
/// the balls; a container's labels are drawn like the blocks' numbers.
inline constexpr int kOrderObstacle = 12;
inline constexpr int kOrderObstacleLabel = 13;

// The spawn tables.
inline constexpr const char* kObstaclesNormalTable = "config/obstaclesNormal";
inline constexpr const char* kObstaclesEndlessTable = "config/obstaclesEndless";
inline constexpr const char* kContainersNormalTable = "config/itemContainersNormal";
inline constexpr const char* kContainersEndlessTable = "config/itemContainersEndless";

}  // namespace sv::obstacle
