// The window's events as the game sees them, fed as SDL events without opening a window.
#include "engine/render/WindowEvents.h"

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/services/Application.h"

using namespace eng;

namespace {

// Keeps the callbacks as words in the order they arrive, so a test can compare the whole list and
// a repeated or misplaced call fails as surely as a lost one.
struct Recorder : Component {
    std::vector<std::string> calls;
    void OnApplicationPause(bool paused) override { calls.push_back(paused ? "pause" : "resume"); }
    void OnApplicationFocus(bool focused) override { calls.push_back(focused ? "focus" : "blur"); }
    void OnApplicationQuit() override { calls.push_back("quit"); }
};

SDL_Event Window(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}
// SDL_Event is a union, so the coordinates must go into the member that matches the type: motion
// for moves, button for presses and releases. `which` is 0 for a plain mouse; SDL_TOUCH_MOUSEID
// marks a mouse event that SDL made from a touch.
SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
        e.motion.which = which;
    } else {
        e.button.x = x;
        e.button.y = y;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.which = which;
    }
    return e;
}
// Here x and y are fractions of the window from 0 to 1, as SDL reports touches, not the window
// points that Mouse takes.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}
SDL_Event Key(Uint32 type, SDL_Keycode key, Uint16 mod = 0, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    e.key.keysym.mod = mod;
    e.key.repeat = repeat;
    return e;
}

// The members are built in the order they are declared: recorder is made from world, so world must
// stay above it. The world owns the recorder and the fixture only points to it.
struct WindowEventsTest : ::testing::Test {
    World world;
    Recorder* recorder = world.CreateGameObject("r")->AddComponent<Recorder>();
    WindowEvents events;
    void SetUp() override {
        // Input and the quit request are static state that outlives a test, so they are cleared
        // before and after each one; a key left down or an earlier quit would otherwise show up in
        // the next test.
        Input::Reset();
        Application::ResetQuit();
        world.Frame(1.0f / 60.0f);  // the recorder starts
        // A wide high-DPI window: 1200 x 960 points, twice as many pixels, bars left and right.
        events.SetLayout(Letterbox::Fit(1200, 960, 2400, 1920));
    }
    void TearDown() override {
        Input::Reset();
        Application::ResetQuit();
    }
    // Ends the frame by hand. Flush comes first so that a move still held back is among the
    // samples, and the list is copied before EndFrame closes the frame it belongs to.
    std::vector<PointerSample> Samples() {
        events.Flush();
        auto s = Input::PointerSamples();
        Input::EndFrame();
        return s;
    }
};

}  // namespace

TEST(Letterbox, KeepsNineBySixteenInWideWindowsAndUsesTallOnesWhole) {
    // The window's size in points, its output's size in pixels, then the expected picture, which
    // is in output pixels.
    struct Case {
        int ww, wh, ow, oh;
        int x, y, w, h;
    };
    // 1000 x 960 is too wide: 960 * 9 / 16 = 540, with (1000 - 540) / 2 = 230 on the left. 400 x
    // 1000 is too tall even for the whole-window rule: the height stops at 933, 7/3 of the width,
    // and the odd 67 left over puts y at 33. 540 x 1200 is below that ratio and is used whole.
    const Case cases[] = {
        {540, 960, 540, 960, 0, 0, 540, 960},        {1000, 960, 1000, 960, 230, 0, 540, 960},
        {540, 1200, 540, 1200, 0, 0, 540, 1200},     {540, 960, 1080, 1920, 0, 0, 1080, 1920},
        {1920, 1080, 1920, 1080, 656, 0, 608, 1080}, {390, 844, 1170, 2532, 0, 0, 1170, 2532},
        {844, 390, 844, 390, 312, 0, 219, 390},      {400, 1000, 400, 1000, 0, 33, 400, 933},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ww << "x" << c.wh);
        Letterbox b = Letterbox::Fit(c.ww, c.wh, c.ow, c.oh);
        EXPECT_EQ(b.x, c.x);
        EXPECT_EQ(b.y, c.y);
        EXPECT_EQ(b.width, c.w);
        EXPECT_EQ(b.height, c.h);
    }
    Letterbox hiDpi = Letterbox::Fit(1200, 960, 2400, 1920);  // picture 1080 wide at x = 660 pixels
    // Points are first scaled to pixels, then moved by the bar: 330 * 2 - 660 = 0, and 600 * 2 -
    // 660 = 540.
    EXPECT_EQ(hiDpi.WindowToTarget({330, 0}), (Vec2{0, 0}));
    EXPECT_EQ(hiDpi.WindowToTarget({600, 480}), (Vec2{540, 960}));
}

TEST_F(WindowEventsTest, MouseBecomesThePointerInPicturePixels) {
    events.Handle(Mouse(SDL_MOUSEMOTION, 400, 100));
    events.Handle(Mouse(SDL_MOUSEMOTION, 600, 480));
    events.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 600, 480));
    // This move is not merged with the earlier ones, because the press lies between them. Its
    // place in the picture is 610 * 2 - 660 = 560 and 500 * 2 = 1000, the same as the release.
    events.Handle(Mouse(SDL_MOUSEMOTION, 610, 500));
    events.Handle(Mouse(SDL_MOUSEBUTTONUP, 610, 500));
    auto s = Samples();
    ASSERT_EQ(s.size(), 4u);  // the two moves before the press reach the game as one
    EXPECT_EQ(s[0].phase, PointerPhase::Move);
    EXPECT_EQ(s[1].phase, PointerPhase::Down);
    EXPECT_EQ(s[1].screen, (Vec2{540, 960}));
    EXPECT_EQ(s[2].phase, PointerPhase::Move);
    EXPECT_EQ(s[3].phase, PointerPhase::Up);
    EXPECT_EQ(s[3].screen, (Vec2{560, 1000}));
}

TEST_F(WindowEventsTest, OnlyTheFirstFingerIsThePointerAndMouseCopiesOfTouchesAreSkipped) {
    events.Handle(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f));
    // SDL can send a mouse press along with a touch. Taking this one as well would give a second
    // Down for the same finger.
    events.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 600, 480, SDL_TOUCH_MOUSEID));
    events.Handle(Finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f));
    events.Handle(Finger(SDL_FINGERMOTION, 8, 0.2f, 0.2f));
    events.Handle(Finger(SDL_FINGERUP, 8, 0.2f, 0.2f));
    // Finger 7 is still the pointer after finger 8 has come and gone. Its release is at 0.25 *
    // 1920 = 480 pixels down, while x stays at 0.5 * 2400 - 660 = 540.
    events.Handle(Finger(SDL_FINGERUP, 7, 0.5f, 0.25f));
    auto s = Samples();
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0].phase, PointerPhase::Down);
    EXPECT_EQ(s[0].screen, (Vec2{540, 960}));
    EXPECT_EQ(s[1].phase, PointerPhase::Up);
    EXPECT_EQ(s[1].screen, (Vec2{540, 480}));
}

TEST_F(WindowEventsTest, GameKeysAndTheFullScreenShortcuts) {
    int toggles = 0;
    events.onToggleFullscreen = [&] { ++toggles; };
    events.Handle(Key(SDL_KEYDOWN, SDLK_ESCAPE));
    // A repeat in the same frame as the press must not take the press away; the one after EndFrame
    // must not make a new one.
    events.Handle(Key(SDL_KEYDOWN, SDLK_ESCAPE, 0, true));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    Input::EndFrame();
    events.Handle(Key(SDL_KEYDOWN, SDLK_ESCAPE, 0, true));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));  // held key repeats are not new presses
    events.Handle(Key(SDL_KEYUP, SDLK_ESCAPE));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));

    events.Handle(Key(SDL_KEYDOWN, SDLK_RETURN, KMOD_LALT));
    EXPECT_EQ(toggles, 1);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Return));  // Alt+Enter is the window's
    // Unlike Alt+Enter, F11 both toggles full screen and reaches the game as a key.
    events.Handle(Key(SDL_KEYDOWN, SDLK_F11));
    EXPECT_EQ(toggles, 2);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::F11));
    events.Handle(Key(SDL_KEYDOWN, SDLK_a));
    events.Handle(Key(SDL_KEYDOWN, SDLK_SPACE));
    // Nothing is expected of this key itself; A and Space must still read as pressed after it.
    events.Handle(Key(SDL_KEYDOWN, SDLK_b));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::A));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
}

// The keys of play without a pointer, and the game controller's buttons and left stick (y up).
TEST_F(WindowEventsTest, PlayKeysAndControllerReachTheGame) {
    // Several SDL keys may share one KeyCode: both Shift keys give Shift, and the keypad's 4 and
    // Enter give Alpha4 and Return.
    const struct {
        SDL_Keycode sdl;
        KeyCode key;
    } keys[] = {
        {SDLK_LEFT, KeyCode::Left},    {SDLK_RIGHT, KeyCode::Right},
        {SDLK_UP, KeyCode::Up},        {SDLK_DOWN, KeyCode::Down},
        {SDLK_d, KeyCode::D},          {SDLK_r, KeyCode::R},
        {SDLK_LSHIFT, KeyCode::Shift}, {SDLK_RSHIFT, KeyCode::Shift},
        {SDLK_TAB, KeyCode::Tab},      {SDLK_1, KeyCode::Alpha1},
        {SDLK_2, KeyCode::Alpha2},     {SDLK_3, KeyCode::Alpha3},
        {SDLK_KP_4, KeyCode::Alpha4},  {SDLK_KP_ENTER, KeyCode::Return},
    };
    for (const auto& k : keys) {
        SCOPED_TRACE(SDL_GetKeyName(k.sdl));
        events.Handle(Key(SDL_KEYDOWN, k.sdl));
        EXPECT_TRUE(Input::GetKeyDown(k.key));
        events.Handle(Key(SDL_KEYUP, k.sdl));
        EXPECT_FALSE(Input::GetKey(k.key));
        // Closes the frame so that its presses are forgotten. Otherwise the left Shift's press
        // could still answer for the right Shift in the next row.
        Input::EndFrame();
    }

    auto button = [&](Uint32 type, Uint8 which) {
        SDL_Event e{};
        e.type = type;
        e.cbutton.button = which;
        events.Handle(e);
    };
    const struct {
        Uint8 sdl;
        PadButton button;
    } buttons[] = {{SDL_CONTROLLER_BUTTON_A, PadButton::A},
                   {SDL_CONTROLLER_BUTTON_B, PadButton::B},
                   {SDL_CONTROLLER_BUTTON_Y, PadButton::Y},
                   {SDL_CONTROLLER_BUTTON_START, PadButton::Start},
                   {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadButton::DPadLeft}};
    for (const auto& b : buttons) {
        button(SDL_CONTROLLERBUTTONDOWN, b.sdl);
        EXPECT_TRUE(Input::GetPadButtonDown(b.button));
        button(SDL_CONTROLLERBUTTONUP, b.sdl);
        EXPECT_FALSE(Input::GetPadButton(b.button));
        Input::EndFrame();
    }

    auto axis = [&](Uint8 which, Sint16 value) {
        SDL_Event e{};
        e.type = SDL_CONTROLLERAXISMOTION;
        e.caxis.axis = which;
        e.caxis.value = value;
        events.Handle(e);
    };
    // The two ends of the axis range differ by one, yet both must come out as exactly 1. SDL
    // counts y downwards, so -32768 on the left stick becomes +1. The right stick is sent last,
    // where taking it for the aim would turn x into -1.
    axis(SDL_CONTROLLER_AXIS_LEFTX, 32767);
    axis(SDL_CONTROLLER_AXIS_LEFTY, -32768);   // pushed up
    axis(SDL_CONTROLLER_AXIS_RIGHTX, -32768);  // the right stick is not the aim
    EXPECT_EQ(Input::padStick(), (Vec2{1, 1}));

    // Releases made while another window has the focus never arrive.
    events.Handle(Key(SDL_KEYDOWN, SDLK_LEFT));
    events.Handle(Window(SDL_WINDOWEVENT_FOCUS_LOST));
    EXPECT_FALSE(Input::GetKey(KeyCode::Left));
}

// The pause holds while the window is minimised or without focus, so it ends only when both
// reasons are gone. The first three events give one blur and one pause, and the return gives
// resume before focus, the mirror of that order. The last pair pauses and resumes without touching
// the focus.
TEST_F(WindowEventsTest, PauseAndFocusAreSentOnceEachWay) {
    events.Handle(Window(SDL_WINDOWEVENT_FOCUS_LOST));
    events.Handle(Window(SDL_WINDOWEVENT_FOCUS_LOST));
    events.Handle(Window(SDL_WINDOWEVENT_MINIMIZED));
    EXPECT_TRUE(events.paused());
    events.Handle(Window(SDL_WINDOWEVENT_RESTORED));
    EXPECT_TRUE(events.paused());  // restored but still without focus
    events.Handle(Window(SDL_WINDOWEVENT_FOCUS_GAINED));
    events.Handle(Window(SDL_WINDOWEVENT_FOCUS_GAINED));
    EXPECT_FALSE(events.paused());
    events.Handle(Window(SDL_WINDOWEVENT_MINIMIZED));
    events.Handle(Window(SDL_WINDOWEVENT_RESTORED));
    EXPECT_EQ(recorder->calls,
              (std::vector<std::string>{"blur", "pause", "resume", "focus", "pause", "resume"}));
}

TEST_F(WindowEventsTest, LosingFocusLetsGoOfThePointerAndKeys) {
    events.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 600, 480));
    events.Handle(Key(SDL_KEYDOWN, SDLK_SPACE));
    events.Handle(Window(SDL_WINDOWEVENT_FOCUS_LOST));
    // Read before Samples calls Flush: the button and the key are let go while the focus event is
    // being handled. The pointer also gets an Up sample, though no button release was ever sent.
    EXPECT_FALSE(Input::GetMouseButton());
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    auto s = Samples();
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[1].phase, PointerPhase::Up);
}

// Handle returns false once the program should end. SDL follows the closing of the last window
// with SDL_QUIT, so both arrive for one click, and the game must still hear of the quit once.
TEST_F(WindowEventsTest, ClosingTheWindowQuitsOnce) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_TRUE(events.Handle(Window(SDL_WINDOWEVENT_MOVED)));
    EXPECT_FALSE(events.Handle(Window(SDL_WINDOWEVENT_CLOSE)));
    EXPECT_FALSE(events.Handle(quit));
    EXPECT_TRUE(Application::quitRequested());
    EXPECT_EQ(recorder->calls, std::vector<std::string>{"quit"});
}
