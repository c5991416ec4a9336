/*
 * Translates SDL events into calls on Input, World and Application. Handle switches on the event
 * type and converts mouse and finger positions through layout_, so that layout must be set before
 * positions mean anything. Mouse and finger then share Move, Press and Release, which keep one
 * pointer with its last position and held flag. Moves are only stored until Flush, a press or a
 * release sends the latest one. Window and app lifecycle events meet in SetState, which works out
 * pause from minimized and focus, while Close ends the run once.
 */
#include "engine/render/WindowEvents.h"

#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/services/Application.h"

namespace eng {
namespace {
// The Android back button acts as Escape, and both Enter keys count as Return. Keys outside this
// list give nullopt and never reach the game. LetGo names the same five results, so a key added
// here has to be added there too.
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
        default:
            return std::nullopt;
    }
}
}  // namespace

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
            // A flipped ("natural") wheel reports the opposite sign, so it is negated to give the
            // game one direction. Purely horizontal scrolling has y == 0 and is dropped. The
            // scroll is placed at the last known pointer position.
            if (e.wheel.which != SDL_TOUCH_MOUSEID && e.wheel.y != 0)
                Input::Scroll(
                    lastPointer_,
                    static_cast<float>(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // A finger is adopted only while no other finger or mouse button holds the pointer.
            // Further fingers fail the id check below and are ignored until this one lifts.
            if (e.type == SDL_FINGERDOWN && !finger_ && !pointerHeld_) finger_ = e.tfinger.fingerId;
            if (!finger_ || *finger_ != e.tfinger.fingerId) break;
            // SDL gives finger positions as fractions of the window, so they are scaled to window
            // units first: x = 0.5 in a window 720 wide becomes 360.
            Vec2 p = layout_.WindowToTarget({e.tfinger.x * static_cast<float>(layout_.windowWidth),
                                             e.tfinger.y * static_cast<float>(layout_.windowHeight)});
            if (e.type == SDL_FINGERDOWN)
                Press(p);
            else if (e.type == SDL_FINGERMOTION)
                Move(p);
            else {
                Release(p);
                finger_.reset();
            }
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            Key(e.key, e.type == SDL_KEYDOWN);
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                    // Each window event changes one of the two flags and passes the other on as it
                    // stands, so a restored window without focus stays paused.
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
    // Stays false for every later event too, since closed_ is never cleared.
    return !closed_;
}

void WindowEvents::Flush() {
    if (!pendingMove_) return;
    Input::Pointer(PointerPhase::Move, *pendingMove_);
    pendingMove_.reset();
}

void WindowEvents::Move(Vec2 target) {
    lastPointer_ = target;
    pendingMove_ = target;
}

void WindowEvents::Press(Vec2 target) {
    // The waiting move goes out before the press, so the game sees the pointer arrive and then go
    // down. Moves to 10 and 20 followed by a press at 20 give Move 20, Down 20.
    Flush();
    lastPointer_ = target;
    pointerHeld_ = true;
    Input::Pointer(PointerPhase::Down, target);
}

void WindowEvents::Release(Vec2 target) {
    // Drops an up with no matching down, such as the real button release that follows a LetGo.
    if (!pointerHeld_) return;
    Flush();
    lastPointer_ = target;
    pointerHeld_ = false;
    Input::Pointer(PointerPhase::Up, target);
}

void WindowEvents::Key(const SDL_KeyboardEvent& key, bool down) {
    SDL_Keycode k = key.keysym.sym;
    bool alt = (key.keysym.mod & KMOD_ALT) != 0;
    // Auto-repeat is excluded so that holding the keys toggles once. F11 carries on below and also
    // reaches the game as a key.
    if (down && !key.repeat && (k == SDLK_F11 || ((k == SDLK_RETURN || k == SDLK_KP_ENTER) && alt))) {
        if (onToggleFullscreen) onToggleFullscreen();
        if (k != SDLK_F11) return;  // Alt+Enter belongs to the window, not to the game
    }
    std::optional<KeyCode> game = GameKey(k);
    if (!game) return;
    if (!down)
        Input::ReleaseKey(*game);
    else if (!key.repeat)
        Input::PressKey(*game);
}

// Compares the new state with the stored one and sends only what changed. Losing focus and then
// being minimized gives Focus(false), Pause(true) and nothing more, because the second event finds
// the window already paused.
void WindowEvents::SetState(bool minimized, bool focused) {
    minimized_ = minimized;
    bool focusChanged = focused != focused_;
    bool paused = minimized || !focused;
    bool pauseChanged = paused != paused_;
    focused_ = focused;
    paused_ = paused;
    // Comes before the world check, so held input is released even when there is no current world.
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
    finger_.reset();
    for (KeyCode k : {KeyCode::Escape, KeyCode::Space, KeyCode::A, KeyCode::Return, KeyCode::F11})
        if (Input::GetKey(k)) Input::ReleaseKey(k);
}

void WindowEvents::Close() {
    if (closed_) return;
    // Set before the quit hooks run, so a second close event or a nested call cannot send them
    // again.
    closed_ = true;
    if (World* world = World::Current()) world->SendApplicationQuit();
    Application::Quit();
}

}  // namespace eng
