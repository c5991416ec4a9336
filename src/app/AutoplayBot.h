#pragma once
// The built-in player of --autoplay. Whenever the game lets the player shoot, it looks at the board:
// it draws candidate aim points (the blocks of the lowest row, the stars, random points of the field,
// all jittered), follows each shot's volley with circle casts the way the aim line does (ball after
// ball, each breaking what it can for the next), and takes the one that deals the most damage, most
// of all to the blocks near the bottom line, and meets item containers. Before a shot it spends the
// power-ups it holds when they pay: the row destroyer when a row nears the bottom line, the obstacle
// destroyer when obstacles stand in its best line, extra balls on a full board and the super ball
// when its first hit is a dense cluster. It shoots the way a finger does: a press on the launcher's
// area, a short drag to the aim point, a release. It taps through reward popups, takes the continue a game
// over offers and goes on to the next level. It feeds only the pointer, in screen pixels, before each
// frame like the test driver; it never calls the game.
//
// It plays at one of three skills. The strong player weighs many aim points as above; the casual
// player draws three directions at random in the arc a shot may take and takes the best of them by
// the same look-ahead; the random player fires in one direction drawn at random in that arc. All
// three spend power-ups by the same rules, and press Recall once a volley has run for
// kRecallAfterSeconds of game time, as a player tired of waiting would.
//
// Its choices come from a random source of its own, seeded from the run's seed: the game's own
// stream (hit-point doubling, obstacle rolls, Endless draws) is the same whoever plays.
#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <string_view>

#include "engine/core/Math.h"
#include "powerups/PowerUpType.h"

namespace eng {
class Button;
}

namespace sv {

class BallLauncher;
class PowerUpHandler;

enum class BotSkill { Strong, Casual, Random };

/// "strong", "casual" or "random"; null for another name.
std::optional<BotSkill> BotSkillFromName(std::string_view name);

class AutoplayBot {
  public:
    /// Game seconds of a volley after which the bot presses Recall.
    static constexpr double kRecallAfterSeconds = 30;
    /// Aim points the casual player draws and weighs for each shot.
    static constexpr int kCasualCandidates = 3;

    /// `usePowerUps` false keeps the bot's hands off the power-up buttons (calibration plays
    /// the levels as they are).
    explicit AutoplayBot(uint64_t seed = 1, bool usePowerUps = true, BotSkill skill = BotSkill::Strong);

    /// Frames of the drag from the press to the aim point.
    int dragFrames = 6;
    /// Frames the bot waits, once play allows a shot, before it presses (a look at the board).
    int thinkFrames = 3;
    /// Aim points the strong player weighs for each shot.
    int candidates = 160;
    /// False makes a careless player, who always shoots straight up without looking at the board
    /// (the memory session uses one to reach game overs).
    bool weighsShots = true;

    /// Reads the game and feeds this frame's pointer sample, if any. Call before every frame.
    void BeforeFrame();

  private:
    struct Shot {
        eng::Vec2 aim{};
        float score = -1;
    };
    /// The best shot over the board's blocks; obstacles count as walls unless `throughObstacles`.
    std::optional<Shot> ChooseShot(const BallLauncher& launcher, bool throughObstacles);
    /// An aim point for a direction drawn uniformly in the arc a shot may take.
    eng::Vec2 RandomAimInArc(const BallLauncher& launcher);
    /// Presses Recall when the volley in flight has run too long; true when it did.
    bool RecallLongVolley(const BallLauncher& launcher);
    /// The power-up worth its use before this shot, or null.
    PowerUpHandler* ChoosePowerUp(const BallLauncher& launcher);
    /// The power-up of that type when a finger could press it now and it was not pressed in this
    /// volley yet.
    PowerUpHandler* Pressable(PowerUpType type) const;
    float Range(float from, float to);
    void Feed(int phase, eng::Vec2 world);
    /// Taps through a reward popup while one is open; true when it was.
    bool AnswerRewardPopup();
    /// Takes the continue a game over offers, as a player who wants to finish would; true when one
    /// was offered.
    bool AcceptContinue();
    /// Presses next on the level complete screen; true while the screen is open.
    bool GoToNextLevel();
    /// Taps a button's centre once the bot has looked at it for thinkFrames frames.
    void TapButton(const eng::Button* button);
    /// A finger's tap on a button's centre, now.
    static void Tap(const eng::Button* button);

    std::mt19937_64 random;
    bool usePowerUps;
    BotSkill skill;
    int recalledTurn = -1;  ///< the volley in which Recall was last pressed
    int waited = 0;
    int step = -1;  // frame of the gesture under way; -1 when none
    eng::Vec2 pressAt{}, target{};
    int levelSeen = -1;           // completed levels of the run when the current level's state began
    bool extraBallsUsed = false;  // the extra balls stay for the rest of the level
    std::array<int, 5> pressedAtTurn{-1, -1, -1, -1, -1};  // by power-up type: the volley of its last press
};

}  // namespace sv
