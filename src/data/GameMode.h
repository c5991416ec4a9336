#pragma once
// The two ways to play.

namespace sv {

enum class GameMode : int { Normal = 0, Endless = 1 };

}  // namespace sv
