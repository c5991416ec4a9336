/*
 * Handle sorts one SDL event at a time and passes it to a private method, which updates the
 * members and calls Input, World or Application. Mouse and touch both end in Move, Press and
 * Release, after layout_ has turned window positions into picture positions, so SetLayout has to
 * come before the events that rely on it. A move is only stored in pendingMove_ until a press, a
 * release or Flush sends it, so the caller ends each batch with Flush. Window and app events meet
 * in SetState, which works out pause from the minimized and focused flags and reports changes
 * only.
 */
#include "engine/render/WindowEvents.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/services/Application.h"

namespace eng {
namespace {
// Several SDL keys may share one game key: both Shifts, the two Enters, a digit and its keypad
// twin, and Android's back button with Escape. A key with no case gives nullopt, which Key drops.
std::optional<KeyCode> GameKey(SDL_Keycode k) {
    switch (k) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return KeyCode::Escape;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_a:
            return KeyCode::A;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyCode::Return;
        case SDLK_F11:
            return KeyCode::F11;
        case SDLK_LEFT:
            return KeyCode::Left;
        case SDLK_RIGHT:
            return KeyCode::Right;
        case SDLK_UP:
            return KeyCode::Up;
        case SDLK_DOWN:
            return KeyCode::Down;
        case SDLK_d:
            return KeyCode::D;
        case SDLK_r:
            return KeyCode::R;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT:
            return KeyCode::Shift;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_1:
        case SDLK_KP_1:
            return KeyCode::Alpha1;
        case SDLK_2:
        case SDLK_KP_2:
            return KeyCode::Alpha2;
        case SDLK_3:
        case SDLK_KP_3:
            return KeyCode::Alpha3;
        case SDLK_4:
        case SDLK_KP_4:
            return KeyCode::Alpha4;
        default:
            return std::nullopt;
    }
}

// Buttons without a case, such as the shoulders and stick clicks, give nullopt, and PadButtonEvent
// ignores them.
std::optional<PadButton> GamePadButton(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            return PadButton::A;
        case SDL_CONTROLLER_BUTTON_B:
            return PadButton::B;
        case SDL_CONTROLLER_BUTTON_X:
            return PadButton::X;
        case SDL_CONTROLLER_BUTTON_Y:
            return PadButton::Y;
        case SDL_CONTROLLER_BUTTON_START:
            return PadButton::Start;
        case SDL_CONTROLLER_BUTTON_BACK:
            return PadButton::Back;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return PadButton::DPadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return PadButton::DPadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return PadButton::DPadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return PadButton::DPadRight;
        default:
            return std::nullopt;
    }
}
}  // namespace

// Closing is final: closed_ is never cleared here, so from then on the result is false for every
// event.
bool WindowEvents::Handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID)
                Move(
                    layout_.WindowToTarget({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)}));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches arrive as finger events; SDL's mouse copies of them are skipped.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            {
                Vec2 p =
                    layout_.WindowToTarget({static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
                e.type == SDL_MOUSEBUTTONDOWN ? Press(p) : Release(p);
            }
            break;
        case SDL_MOUSEWHEEL:
            // A purely sideways scroll has y == 0 and is dropped. A flipped wheel reports the
            // opposite sign, so -1 becomes 1 and the game sees one convention. The scroll is
            // placed at lastPointer_, the newest position even if its move is still pending.
            if (e.wheel.which != SDL_TOUCH_MOUSEID && e.wheel.y != 0)
                Input::Scroll(
                    lastPointer_,
                    static_cast<float>(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // A finger claims the pointer only when no other finger or mouse press holds it. Later
            // fingers fail the next test until this one lifts, so a second touch can't make the
            // pointer jump.
            if (e.type == SDL_FINGERDOWN && !finger_ && !pointerHeld_) finger_ = e.tfinger.fingerId;
            if (!finger_ || *finger_ != e.tfinger.fingerId) break;
            // SDL gives finger positions as fractions of the window, so they are scaled to window
            // units first: 0.5 in a window 800 wide is 400.
            Vec2 p = layout_.WindowToTarget({e.tfinger.x * static_cast<float>(layout_.windowWidth),
                                             e.tfinger.y * static_cast<float>(layout_.windowHeight)});
            if (e.type == SDL_FINGERDOWN)
                Press(p);
            else if (e.type == SDL_FINGERMOTION)
                Move(p);
            else {
                Release(p);
                // Given up only after the release, so that the next finger to touch down can claim
                // the pointer.
                finger_.reset();
            }
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            Key(e.key, e.type == SDL_KEYDOWN);
            break;
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED:
            PadDeviceEvent(e.cdevice, e.type == SDL_CONTROLLERDEVICEADDED);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            PadButtonEvent(e.cbutton, e.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        case SDL_CONTROLLERAXISMOTION:
            PadAxisEvent(e.caxis);
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                    // Each window event knows only one of the two flags and passes the other on
                    // unchanged. A window restored without focus therefore stays paused.
                    SetState(true, focused_);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                case SDL_WINDOWEVENT_SHOWN:
                    SetState(false, focused_);
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    SetState(minimized_, false);
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    SetState(minimized_, true);
                    break;
                case SDL_WINDOWEVENT_CLOSE:
                    Close();
                    break;
                default:
                    break;
            }
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            SetState(true, false);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            SetState(false, true);
            break;
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            Close();
            break;
        default:
            break;
    }
    return !closed_;
}

// Sends at most one move, the newest: three mouse motions in one pump reach the game as the third
// position. With nothing pending it does nothing.
void WindowEvents::Flush() {
    if (!pendingMove_) return;
    Input::Pointer(PointerPhase::Move, *pendingMove_);
    pendingMove_.reset();
}

// lastPointer_ changes at once although the move itself waits, because scrolling and LetGo need
// the current position.
void WindowEvents::Move(Vec2 target) {
    lastPointer_ = target;
    pendingMove_ = target;
}

// The pending move goes out before the press, so the game sees the pointer arrive and then go
// down, in the order it happened.
void WindowEvents::Press(Vec2 target) {
    Flush();
    lastPointer_ = target;
    pointerHeld_ = true;
    Input::Pointer(PointerPhase::Down, target);
}

// A release without a press is ignored. This covers the late button-up that follows LetGo, which
// has already sent the Up.
void WindowEvents::Release(Vec2 target) {
    if (!pointerHeld_) return;
    Flush();
    lastPointer_ = target;
    pointerHeld_ = false;
    Input::Pointer(PointerPhase::Up, target);
}

void WindowEvents::Key(const SDL_KeyboardEvent& key, bool down) {
    SDL_Keycode k = key.keysym.sym;
    bool alt = (key.keysym.mod & KMOD_ALT) != 0;
    // Repeats are excluded, or holding F11 would flip the window back and forth. F11 carries on
    // below and reaches the game as a key too.
    if (down && !key.repeat && (k == SDLK_F11 || ((k == SDLK_RETURN || k == SDLK_KP_ENTER) && alt))) {
        if (onToggleFullscreen) onToggleFullscreen();
        if (k != SDLK_F11) return;  // Alt+Enter belongs to the window, not to the game
    }
    std::optional<KeyCode> game = GameKey(k);
    if (!game) return;
    // A held key counts as one press, as SDL's repeated key-downs are dropped.
    if (!down)
        Input::ReleaseKey(*game);
    else if (!key.repeat)
        Input::PressKey(*game);
}

void WindowEvents::PadDeviceEvent(const SDL_ControllerDeviceEvent& device, bool added) {
    if (added) {
        // For an added device `which` is its index; for a removed one, its instance id.
        SDL_GameController* pad = SDL_GameControllerOpen(device.which);
        if (!pad) {
            LogWarning(std::string("a game controller could not be opened: ") + SDL_GetError());
            return;
        }
        const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
        // The same controller can be announced twice. Instance ids tell whether it is already
        // open, since a device index is not a lasting identity.
        for (const auto& open : pads_)
            if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(open.get())) == id) {
                SDL_GameControllerClose(pad);  // SDL counts opens: this one is not kept
                return;
            }
        pads_.emplace_back(pad);
        const char* name = SDL_GameControllerName(pad);
        Log(std::string("game controller: ") + (name ? name : "unnamed"));
        return;
    }
    // Erasing the entry also closes the controller, through PadCloser.
    std::erase_if(pads_, [&](const auto& pad) {
        return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad.get())) == device.which;
    });
    // All controllers feed the same set of buttons and the one stick_, so the input is cleared
    // only when the last of them has gone.
    if (pads_.empty()) {
        // A pad pulled out mid-press must not leave a button or the stick held.
        for (int b = 0; b < static_cast<int>(PadButton::Count); ++b)
            Input::ReleasePadButton(static_cast<PadButton>(b));
        stick_ = {};
        Input::SetPadStick(stick_);
    }
}

void WindowEvents::PadButtonEvent(const SDL_ControllerButtonEvent& button, bool down) {
    std::optional<PadButton> game = GamePadButton(button.button);
    if (!game) return;
    down ? Input::PressPadButton(*game) : Input::ReleasePadButton(*game);
}

// Each event carries a single axis, so stick_ remembers the other one and both are sent together.
// A raw 32767 becomes 1; pushing the stick fully up gives about -32767, which turns into y = 1.
void WindowEvents::PadAxisEvent(const SDL_ControllerAxisEvent& axis) {
    const float value = static_cast<float>(axis.value) / 32767.0f;
    if (axis.axis == SDL_CONTROLLER_AXIS_LEFTX)
        stick_.x = value;
    else if (axis.axis == SDL_CONTROLLER_AXIS_LEFTY)
        stick_.y = -value;  // SDL's y points down, the game's stick up
    else
        return;
    Input::SetPadStick(stick_);
}

// The game runs only while the window is both shown and focused. Losing focus sends a focus change
// and a pause; minimizing after that leaves paused_ true, so nothing more is sent. The flags are
// stored and input is let go before the world is looked up, so both happen even when there is no
// world.
void WindowEvents::SetState(bool minimized, bool focused) {
    minimized_ = minimized;
    bool focusChanged = focused != focused_;
    bool paused = minimized || !focused;
    bool pauseChanged = paused != paused_;
    focused_ = focused;
    paused_ = paused;
    if (!focused && focusChanged) LetGo();
    World* world = World::Current();
    if (!world) return;
    // Going away: focus first, then pause; coming back: resume first, then focus.
    if (pauseChanged && !paused) world->SendApplicationPause(false);
    if (focusChanged) world->SendApplicationFocus(focused);
    if (pauseChanged && paused) world->SendApplicationPause(true);
}

void WindowEvents::LetGo() {
    // Releases made while another window has the focus never arrive: let go of everything now.
    if (pointerHeld_) Release(lastPointer_);
    // The finger may still be on the screen; without its claim, its later motion and lift are
    // ignored until a new touch begins.
    finger_.reset();
    for (int k = 0; k < static_cast<int>(KeyCode::Count); ++k)
        if (Input::GetKey(static_cast<KeyCode>(k))) Input::ReleaseKey(static_cast<KeyCode>(k));
}

// Closing the last window makes SDL send both a close event and SDL_QUIT. Setting closed_ first
// means the quit hooks run once, even if one of them leads back here.
void WindowEvents::Close() {
    if (closed_) return;
    closed_ = true;
    if (World* world = World::Current()) world->SendApplicationQuit();
    Application::Quit();
}

}  // namespace eng
