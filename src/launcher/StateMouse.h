#pragma once

namespace sv {

/// How the current press began; the launcher sets IsClicked when a press starts the aim.
enum class StateMouse { IsDragging = 0, IsTouch = 1, IsClicked = 2 };

}  // namespace sv
