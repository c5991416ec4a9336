#pragma once
// The built-in player of --autoplay. Whenever the game lets the player shoot, it looks at the board:
// it draws candidate aim points (the blocks of the lowest row, the stars, random points of the field,
// all jittered by the game's seeded random source), follows each shot's path with circle casts the
// way the aim line does, and takes the one whose path meets blocks most often. It shoots the way a
// finger does: a press on the launcher's area, a short drag to the aim point, a release. It taps
// through reward popups and takes the continue a game over offers. It feeds only the pointer, in
// screen pixels, before each frame like the test driver; it never calls the game.
#include <optional>

#include "engine/core/Math.h"

namespace eng {
class Button;
}

namespace sv {

class BallLauncher;

class AutoplayBot {
  public:
    /// Frames of the drag from the press to the aim point.
    int dragFrames = 6;
    /// Frames the bot waits, once play allows a shot, before it presses (a look at the board).
    int thinkFrames = 3;
    /// Aim points weighed for each shot.
    int candidates = 160;

    /// Reads the game and feeds this frame's pointer sample, if any. Call before every frame.
    void BeforeFrame();

  private:
    /// The aim point of the next shot, or nothing when there is no board to read.
    std::optional<eng::Vec2> ChooseTarget(const BallLauncher& launcher) const;
    void Feed(int phase, eng::Vec2 world);
    /// Taps through a reward popup while one is open; true when it was.
    bool AnswerRewardPopup();
    /// Takes the continue a game over offers, as a player who wants to finish would; true when one
    /// was offered.
    bool AcceptContinue();
    /// Taps a button's centre once the bot has looked at it for thinkFrames frames.
    void TapButton(const eng::Button* button);

    int waited = 0;
    int step = -1;  // frame of the gesture under way; -1 when none
    eng::Vec2 pressAt{}, target{};
};

}  // namespace sv
