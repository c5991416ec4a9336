#pragma once
// Values shared by both scenes: sky colours and the sorting orders of the layers of the picture.
#include "engine/core/Math.h"

namespace sv::scene {

/// The least width and height of anything pressed, in canvas reference pixels: 44 CSS pixels (a
/// thumb) on a phone 360 CSS pixels wide, with a little to spare.
inline constexpr float kMinTarget = 140;
/// The least font size of a text, likewise: 12 CSS pixels on that phone.
inline constexpr float kMinFont = 36;

inline constexpr eng::Color kSkyTop = eng::Color::Hex(0x05051a);
inline constexpr eng::Color kSkyBottom = eng::Color::Hex(0x2a1650);

// Sorting orders, back to front.
inline constexpr int kOrderSky = -100;
inline constexpr int kOrderConstellation = -50;
inline constexpr int kOrderBoard = 0;
inline constexpr int kOrderBalls = 50;
inline constexpr int kOrderEffects = 80;

}  // namespace sv::scene
