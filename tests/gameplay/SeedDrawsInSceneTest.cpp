// One seed gives one game whoever plays it: the rows of the shipped level 1 of episode 1 come out
// the same in a headless run (even frames, no sound) as in a window (uneven frames, sound effects
// on, a button's click and a burst of particles between turns).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "audio/Setting.h"
#include "audio/SoundManager.h"
#include "engine/audio/AudioSystem.h"
#include "engine/render/ParticleSystem.h"
#include "engine/services/Preferences.h"
#include "gameplay/Block.h"
#include "gameplay/Constelation.h"
#include "scenes/GameplaySceneFixture.h"

namespace {

class SeedDrawsInScene : public svtest::GameplaySceneFixture {
  protected:
    SeedDrawsInScene() : GameplaySceneFixture(1) {
        world.AddSystem(std::make_unique<eng::AudioSystem>(true));
    }

    struct Play {
        bool sound;
        std::vector<float> frames;  ///< frame lengths, played in turn
    };

    /// Every block's cell and hit points after each of `turns` push-downs.
    std::vector<std::pair<std::string, int>> Rows(const Play& play, int turns) {
        world.Clear();
        eng::Random::InitState(1);
        eng::PlayerPrefs::DeleteAll();
        eng::PlayerPrefs::SetFloat(sv::Setting::SFX_PREF, play.sound ? 1 : 0);
        sv::GameplayScene::SetStartSelection(sv::StartSelection{sv::GameMode::Normal, 1, 1});
        world.BuildNow("Gameplay");
        gm = sv::GameManager::Instance();
        sv::Constelation* board = gm->constelation.get();
        size_t next = 0;
        auto frame = [&] {
            world.Frame(play.frames[next++ % play.frames.size()]);
            eng::Input::EndFrame();
        };
        std::vector<std::pair<std::string, int>> seen;
        for (int turn = 0; turn < turns; ++turn) {
            for (int i = 0; i < 600 && !gm->CheckValidPlay(); ++i) frame();
            EXPECT_TRUE(gm->CheckValidPlay()) << "turn " << turn;
            if (play.sound) {
                sv::SoundManager::Instance()->PlaySfx(sv::SoundType::PRESS_BUTTON);
                eng::GameObject* fx = world.CreateGameObject("click fx");
                fx->AddComponent<eng::ParticleSystem>()->Play();
            }
            board->PushDownCells(1);
            frame();
            for (const auto& [row, blocks] : board->ListBlockActive())
                for (const eng::Ref<sv::Block>& ref : blocks)
                    if (const sv::Block* block = ref.get())
                        seen.emplace_back(block->posCell, block->HealthPoints());
        }
        return seen;
    }
};

TEST_F(SeedDrawsInScene, AWindowWithSoundDrawsTheSameRowsAsAHeadlessRun) {
    constexpr int kTurns = 10;
    const auto headless = Rows({false, {1.0f / 60}}, kTurns);
    const auto window = Rows({true, {1.0f / 144, 1.0f / 40, 1.0f / 75, 1.0f / 20}}, kTurns);
    ASSERT_FALSE(headless.empty());
    EXPECT_EQ(window, headless);
}

}  // namespace
