#pragma once
// Turns SDL's events into the game's: the mouse or the first finger into the one pointer (in
// render-target pixels), the game's keys, the game controllers' buttons and left stick, pause and
// focus changes (each state sent once), and the window's close button into a quit.
#include <SDL.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/Letterbox.h"

namespace eng {

class WindowEvents {
  public:
    /// Called for F11 and Alt+Enter.
    std::function<void()> onToggleFullscreen;

    void SetLayout(const Letterbox& layout) { layout_ = layout; }
    /// Handles one event; false once the window has been closed.
    bool Handle(const SDL_Event& e);
    /// Ends a pump: a run of pointer moves reaches the game as its last position.
    void Flush();

    /// Lets go of the game controllers (before SDL's controller subsystem is shut down).
    void ClosePads() { pads_.clear(); }

    bool closed() const { return closed_; }
    bool paused() const { return paused_; }
    bool focused() const { return focused_; }

  private:
    void Move(Vec2 target);
    void Press(Vec2 target);
    void Release(Vec2 target);
    void Key(const SDL_KeyboardEvent& key, bool down);
    /// A controller plugged in (also those present at start) is opened, one pulled out closed.
    void PadDeviceEvent(const SDL_ControllerDeviceEvent& device, bool added);
    void PadButtonEvent(const SDL_ControllerButtonEvent& button, bool down);
    void PadAxisEvent(const SDL_ControllerAxisEvent& axis);
    void SetState(bool minimized, bool focused);
    void LetGo();
    void Close();

    Letterbox layout_;
    std::optional<Vec2> pendingMove_;
    bool pointerHeld_ = false;
    Vec2 lastPointer_{};
    std::optional<SDL_FingerID> finger_;
    struct PadCloser {
        void operator()(SDL_GameController* pad) const { SDL_GameControllerClose(pad); }
    };
    std::vector<std::unique_ptr<SDL_GameController, PadCloser>> pads_;
    Vec2 stick_{};
    bool minimized_ = false, focused_ = true, paused_ = false, closed_ = false;
};

}  // namespace eng
