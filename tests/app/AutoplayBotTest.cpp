// The bot in the gameplay scene as the game builds it (episode 1, level 1): a volley that has run
// too long is ended with Recall, as a player would end it.
#include <gtest/gtest.h>

#include "app/AutoplayBot.h"
#include "core/RunStats.h"
#include "engine/time/Time.h"
#include "launcher/BallLauncher.h"
#include "scenes/GameplaySceneFixture.h"

namespace {

class AutoplayBotInScene : public svtest::GameplaySceneFixture {
  protected:
    AutoplayBotInScene() : GameplaySceneFixture(3) {
        sv::RunStats::Reset();
        sv::GameplayScene::SetStartSelection(sv::StartSelection{sv::GameMode::Normal, 1, 1});
        world.BuildNow("Gameplay");
        gm = sv::GameManager::Instance();
        launcher = gm->BLauncher();
    }
    void BotFrames(int n) {
        for (int i = 0; i < n; ++i) {
            bot.BeforeFrame();
            Frames(1);
        }
    }
    ~AutoplayBotInScene() override { sv::RunStats::Reset(); }

    sv::AutoplayBot bot{1, false};
    sv::BallLauncher* launcher = nullptr;
};

TEST_F(AutoplayBotInScene, PressesRecallOnceAVolleyHasRunThirtySeconds) {
    // The level waits for its first shot; the game clock runs past the recall time meanwhile.
    FramesUntil([] { return eng::Time::time() > 2 * sv::AutoplayBot::kRecallAfterSeconds; }, 60 * 90);
    int frames = 0;
    const auto fired = [this] { return sv::RunStats::Current().turns == 1 && launcher->IsVolleyInFlight(); };
    for (; frames < 3000 && !fired(); ++frames) BotFrames(1);
    ASSERT_TRUE(fired());
    BotFrames(40);  // past the moment when the recall button ignores taps
    ASSERT_TRUE(launcher->IsVolleyInFlight());
    BotFrames(3);
    EXPECT_TRUE(launcher->IsVolleyInFlight()) << "not recalled before its time";

    // The same volley, as if it had been fired thirty seconds ago.
    sv::RunStats::Current().volleyStart = eng::Time::time() - sv::AutoplayBot::kRecallAfterSeconds - 1;
    BotFrames(3);
    EXPECT_FALSE(launcher->IsVolleyInFlight());
    EXPECT_GE(sv::RunStats::Current().longestVolley, sv::AutoplayBot::kRecallAfterSeconds);
}

}  // namespace
