#pragma once
// Keyboard, game controller and pointer state of the current frame. The window backend and the test
// driver feed it; components read it. One pointer: the mouse or the first touch, in screen pixels
// (y down). One game controller: the buttons and the left stick of any connected pad.
#include <vector>

#include "engine/core/Math.h"

namespace eng {

enum class KeyCode {
    Escape,
    Space,
    A,
    Return,
    F11,
    Left,
    Right,
    Up,
    Down,
    D,
    R,
    Shift,
    Tab,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Count
};

/// A game controller's buttons, by their place on the pad (A the bottom face button).
enum class PadButton { A, B, X, Y, Start, Back, DPadUp, DPadDown, DPadLeft, DPadRight, Count };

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
    static bool GetPadButtonDown(PadButton button);
    static bool GetPadButton(PadButton button);
    /// The left stick: x right, y up, each in [-1, 1] (no dead zone applied).
    static Vec2 padStick();

    // Fed by the backend or the test driver before the frame runs.
    static void PressKey(KeyCode key);
    static void ReleaseKey(KeyCode key);
    static void PressPadButton(PadButton button);
    static void ReleasePadButton(PadButton button);
    static void SetPadStick(Vec2 stick);
    /// A key or button taken by one reader this frame (a press of the focused button): the others
    /// no longer see it go down.
    static void UseKeyDown(KeyCode key);
    static void UsePadButtonDown(PadButton button);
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
