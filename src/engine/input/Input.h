#pragma once
// Keyboard and pointer state of the current frame. The window backend and the test driver feed it;
// components read it. One pointer: the mouse or the first touch, in screen pixels (y down).
#include <vector>

#include "engine/core/Math.h"

namespace eng {

enum class KeyCode { Escape, Space, A, Return, F11, Count };

enum class PointerPhase { Down, Move, Up };

struct PointerSample {
    PointerPhase phase;
    Vec2 screen;  // pixels, origin top-left
};

class Input {
  public:
    static bool GetKeyDown(KeyCode key);
    static bool GetKey(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool GetMouseButtonDown(int button = 0);
    static bool GetMouseButton(int button = 0);
    static bool GetMouseButtonUp(int button = 0);
    static Vec2 mousePosition();

    // Fed by the backend or the test driver before the frame runs.
    static void PressKey(KeyCode key);
    static void ReleaseKey(KeyCode key);
    static void Pointer(PointerPhase phase, Vec2 screen);
    /// The mouse wheel turned by `lines` (up positive) with the pointer at `screen`.
    static void Scroll(Vec2 screen, float lines);
    /// Wheel lines turned this frame (up positive), and where the pointer stood.
    static float scrollDelta();
    static Vec2 scrollPosition();
    /// The pointer samples of this frame, in order (the event system reads them).
    static const std::vector<PointerSample>& PointerSamples();
    /// Ends the frame: "down" and "up" flags clear, pointer samples are dropped.
    static void EndFrame();
    static void Reset();
};

}  // namespace eng
