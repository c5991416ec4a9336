// The star tier bar: which bar a total reaches, the rewards a play's stars grant (once, when the
// play's result is stored), the fill from bar to bar, which only shows them, and the one call at
// the end of the whole sequence.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "data/LoadSaveManager.h"
#include "data/LoadSaveManagerTempFolder.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"
#include "engine/services/Application.h"
#include "engine/services/Resources.h"
#include "engine/ui/UI.h"
#include "gameplay/GameManager.h"
#include "powerups/PowerUpHandler.h"
#include "powerups/PowerUpManager.h"
#include "scenes/PowerUpPrefabs.h"
#include "ui/PanelTierStarsProgressHandler.h"
#include "ui/StarsTiersConfigSO.h"
#include "ui/TierStarHandler.h"

namespace {

using sv::PowerUpType;
using sv::TierReward;

// The parameters put the reward before the amount so that the amount can default to 1, while the
// braces follow the order of the struct's fields. The text field stays empty.
sv::StarTierData Mark(int starsReq, TierReward reward, int amount = 1) {
    return {"", starsReq, amount, reward};
}

/// Bars of 10 and 20 stars.
sv::StarsTiersConfigSO TwoBars() {
    // A bar is as long as its last mark, so these two take 10 and 20 stars and a full round takes
    // 30. The totals, marks and widths expected throughout the tests below follow from these
    // numbers.
    sv::StarsTiersConfigSO config;
    config.tierLevelCollection = {
        {"first", {Mark(2, TierReward::PU_RowDestroy), Mark(10, TierReward::PU_AddBalls, 2)}},
        {"second",
         {Mark(5, TierReward::PU_SuperBall), Mark(10, TierReward::PU_SuperBall),
          Mark(16, TierReward::PU_RowDestroy, 3), Mark(20, TierReward::PU_AddBalls, 4)}}};
    return config;
}

TEST(StarsTiersConfigSO, ATotalWalksThroughTheBarsAndWrapsAround) {
    const sv::StarsTiersConfigSO config = TwoBars();
    struct Case {
        int total;
        const char* bar;
        int progress;
    };
    // A total equal to a bar's length already belongs to the next bar: 10 gives the second bar at
    // 0 and 30 the first at 0. For 41, a full round of 30 leaves 11, the first bar takes 10, and 1
    // is left in the second.
    for (const Case& c : {Case{0, "first", 0}, Case{9, "first", 9}, Case{10, "second", 0},
                          Case{25, "second", 15}, Case{30, "first", 0}, Case{41, "second", 1}}) {
        SCOPED_TRACE(c.total);
        // GetTierData lowers its argument to the progress within the bar it returns, so it gets a
        // copy, and the progress can be checked only after the call.
        int left = c.total;
        EXPECT_EQ(config.GetTierData(left).name, c.bar);
        EXPECT_EQ(left, c.progress);
    }
}

TEST(StarsTiersConfigSO, AGainPassesTheMarksOfEveryBarItCrossesEachTimeItComesRound) {
    const sv::StarsTiersConfigSO config = TwoBars();
    struct Case {
        int before, gain;
        std::vector<int> marks;  // starsReq of the marks passed, in order
    };
    // The mark at the starting total is left out and the one at the final total counts, so 7 + 3
    // passes 10. In 28 + 35 the walk starts 18 stars into the second bar, passes 20, goes through
    // both bars in full, and ends at 63, which is 3 stars into the first bar, past its mark at 2.
    for (const Case& c : {Case{25, 7, {16, 20, 2}}, Case{7, 3, {10}}, Case{17, 0, {}}, Case{0, 2, {2}},
                          Case{9, 12, {10, 5, 10}}, Case{28, 35, {20, 2, 10, 5, 10, 16, 20, 2}}}) {
        SCOPED_TRACE(testing::Message() << c.before << " + " << c.gain);
        std::vector<int> marks;
        for (const sv::StarTierData& tier : config.TiersReached(c.before, c.gain))
            marks.push_back(tier.starsReq);
        EXPECT_EQ(marks, c.marks);
    }
    EXPECT_TRUE(sv::StarsTiersConfigSO{}.TiersReached(0, 5).empty()) << "no bars, no marks";
}

// A bar without length would be passed over for ever; marks out of order would misplace its end.
TEST(StarsTiersConfigSO, UnusableBarsAreLeftOutAndMarksPutInOrder) {
    // Emptying the captured log first means the warning looked for below comes from this test and
    // not from an earlier one.
    eng::logcapture::Clear();
    sv::StarsTiersConfigSO config;
    config.tierLevelCollection = {
        {"empty", {}},
        {"zero", {Mark(0, TierReward::PU_SuperBall)}},
        {"shuffled", {Mark(8, TierReward::PU_AddBalls), Mark(3, TierReward::PU_RowDestroy)}}};
    config.Validate("test");
    // This one is an assertion because the lines after it index the first bar. Only the shuffled
    // bar is left, and once sorted its marks read 3, 8, which makes its length 8.
    ASSERT_EQ(config.tierLevelCollection.size(), 1u);
    EXPECT_EQ(config.tierLevelCollection[0].Length(), 8);
    EXPECT_EQ(config.tierLevelCollection[0].tiers[0].starsReq, 3);
    EXPECT_TRUE(config.IsUsable());
    EXPECT_TRUE(eng::logcapture::Contains("bar 0 has no mark above 0 stars", eng::LogLevel::Warning));

    // With its only bar dropped the configuration has nothing to walk through, which is what
    // IsUsable reports as false.
    config.tierLevelCollection = {{"zero", {Mark(0, TierReward::PU_SuperBall)}}};
    config.Validate("test");
    EXPECT_FALSE(config.IsUsable());
}

TEST(StarsTiersConfigSO, ShippedBarsAreUsable) {
    const std::string oldRoot = eng::Resources::Root();
    eng::Resources::SetRoot(STARVOLLEY_SOURCE_RESOURCES);
    eng::logcapture::Clear();
    sv::StarsTiersConfigSO config = sv::StarsTiersConfigSO::Load();
    // The root is put back as soon as the bars are loaded, so the tests that follow find their
    // own. The checks need only the loaded copy.
    eng::Resources::SetRoot(oldRoot);
    EXPECT_TRUE(config.IsUsable());
    // Being usable is not enough: as the test above shows, a configuration can stay usable after
    // bad bars were dropped with a warning.
    EXPECT_FALSE(eng::logcapture::Contains("star_tiers", eng::LogLevel::Warning));
}

// A world with the player's save (a number of stars already earned), the power-up panel and its
// inventory, and the tier bar on a canvas, as the level complete screen holds it.
class TierBarTest : public ::testing::Test {
  protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    // The old root and data path are read before they are replaced, for the destructor to restore.
    // Both must point to the test's folders before Build creates any object.
    TierBarTest() {
        eng::Screen::SetSize(540, 960);
        oldRoot = eng::Resources::Root();
        eng::Resources::SetRoot(STARVOLLEY_SOURCE_RESOURCES);
        oldDataPath = eng::Application::persistentDataPath();
        eng::Application::SetPersistentDataPath(data.str());
        eng::logcapture::Clear();
        world.AddSystem(std::make_unique<eng::UISystem>(world));
    }
    ~TierBarTest() override {
        // The world is cleared while the test's paths are still in place, so objects never see the
        // restored ones as they go.
        world.Clear();
        eng::Application::SetPersistentDataPath(oldDataPath);
        eng::Resources::SetRoot(oldRoot);
    }

    void Build(int starsBefore) {
        sv::PlayerSaveData save;
        sv::EpisodeSaveData episode;
        episode.epi = sv::TypeConstelation::Orion;
        // Spreads the stars over levels numbered from 1, at most 3 on each: 25 become eight levels
        // with 3 stars and a ninth with 1. With 0 the episode is saved without levels.
        for (int n = 1; starsBefore > 0; ++n) {
            int stars = std::min(3, starsBefore);
            episode.lvlComplete.push_back({n, 100, stars, 0});
            starsBefore -= stars;
        }
        save.episodesData.push_back(episode);
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the world that uses it is built.
        std::ofstream(data.path() / "save_data.json", std::ios::binary) << save.ToJsonText();
        world.Build([this](eng::World& w) {
            w.CreateGameObject("LoadSaveManager")->AddComponent<sv::LoadSaveManager>();
            eng::GameObject* scene = w.CreateGameObject("Gameplay");
            inventory = sv::PowerUpPrefabs::BuildPanel(&scene->transform(), nullptr, nullptr);
            eng::GameObject* canvas = eng::CreateUIObject("Screen", scene, {0, 0}, {1, 1});
            canvas->AddComponent<eng::Canvas>();
            bar = sv::PowerUpPrefabs::BuildTierBar(canvas, {540, 760}, 600);
            // Replaces whatever marks the prefab came with, so the expected numbers don't depend
            // on the shipped file. The 600 above is the full width that FillWidth is compared
            // with.
            bar->tierConfig = TwoBars();
        });
        world.Frame(kFrame);
    }
    void Run(float seconds) {
        // Adding 0.5 rounds to the nearest frame, so 0.1 s gives 6 frames even if the division
        // lands just under 6.
        for (int i = 0, n = static_cast<int>(seconds / kFrame + 0.5f); i < n; ++i) world.Frame(kFrame);
    }
    int Count(PowerUpType type) const { return inventory->GetPowerUp(type)->PowerUpCountLeft(); }
    float FillWidth() const { return bar->rectFillBar->RectSize().x; }
    /// The marks on screen, by their names ("Tier_16"), with their state.
    sv::TierStarHandler* MarkNamed(const std::string& name) const {
        // Inactive marks are spares kept from a longer bar and are skipped. The tests use the
        // result without a null check, so they must ask for a mark of the bar on screen.
        for (const auto& mark : bar->ListTiersHandlers())
            if (mark && mark->gameObject()->activeSelf() && mark->gameObject()->name() == name)
                return mark.get();
        return nullptr;
    }
    int MarksShown() const {
        int n = 0;
        for (const auto& mark : bar->ListTiersHandlers())
            n += mark && mark->gameObject()->activeSelf() ? 1 : 0;
        return n;
    }

    // Members are destroyed in reverse order, so the world goes before the temporary folder. The
    // two raw pointers below refer to components the world owns and are valid only between Build
    // and Clear.
    svtest::TempFolder data;
    std::string oldRoot, oldDataPath;
    eng::World world;
    sv::PowerUpManager* inventory = nullptr;
    sv::PanelTierStarsProgressHandler* bar = nullptr;
};

// 25 stars before the play and 7 gained: the marks at 16 and 20 of the second bar and at 2 of the
// first are granted when the result is stored; then the second bar at 15 fills to its end and the
// first bar comes round again and fills to 2, granting nothing more.
TEST_F(TierBarTest, GainOverrunningABarGrantsItsMarksThenFillsTheNextBar) {
    Build(25);
    ASSERT_EQ(bar->CurrentPlayerStars(), 25);
    // Crediting is a separate step from showing, as when a result is stored. The amounts of one
    // type add up: 3 from the mark at 16 and 1 from the mark at 2.
    sv::GameManager::CreditTierRewards(bar->tierConfig, 25, 7);
    EXPECT_EQ(Count(PowerUpType::RowDestroy), 3 + 1);
    EXPECT_EQ(Count(PowerUpType::AddBalls), 4);
    EXPECT_EQ(Count(PowerUpType::SuperBall), 0) << "marks 5 and 10 were passed before this play";
    int ended = 0;
    bar->Show(7, [&ended] { ++ended; });
    EXPECT_EQ(Count(PowerUpType::RowDestroy), 4) << "the bar only shows what was granted";
    EXPECT_EQ(MarksShown(), 4);
    EXPECT_TRUE(MarkNamed("Tier_5")->IsUnlock());
    EXPECT_TRUE(MarkNamed("Tier_10")->IsUnlock());
    EXPECT_FALSE(MarkNamed("Tier_16")->IsUnlock());
    // 25 stars less the first bar's 10 leave 15 of 20, so the fill starts at 450 of 600.
    EXPECT_FLOAT_EQ(FillWidth(), 600 * 15 / 20.0f);

    // The extra 0.1 s covers frame rounding and ends before the bar switches: the width is still
    // full and the callback has not run.
    Run(bar->delayFillBar + bar->timeFillBar + 0.1f);
    EXPECT_FLOAT_EQ(FillWidth(), 600);
    EXPECT_TRUE(MarkNamed("Tier_16")->IsUnlock()) << "reached during the fill";
    EXPECT_EQ(MarkNamed("Tier_16")->Anim()->currentClip(), "Unlock");
    EXPECT_EQ(MarkNamed("Tier_5")->Anim()->currentClip(), "Unlocked") << "shown unlocked, no animation";
    EXPECT_EQ(ended, 0);

    Run(bar->delayNewFillBar + bar->switchBarFadeOut + 0.05f);
    // The count moves on bar by bar: 5 of the 7 stars filled the second bar, giving 30, and the
    // other 2 are still to be shown.
    EXPECT_EQ(bar->CurrentPlayerStars(), 30);
    EXPECT_EQ(MarksShown(), 2) << "the first bar's marks, the spare ones hidden";
    EXPECT_EQ(Count(PowerUpType::RowDestroy), 4) << "its mark at 2 stars was granted before";
    EXPECT_EQ(Count(PowerUpType::AddBalls), 4);
    EXPECT_FALSE(MarkNamed("Tier_2")->IsUnlock());
    Run(bar->switchBarFadeIn + bar->delayFillBar + bar->timeFillBar + 0.1f);
    EXPECT_FLOAT_EQ(FillWidth(), 600 * 2 / 10.0f);
    EXPECT_TRUE(MarkNamed("Tier_2")->IsUnlock());
    EXPECT_FALSE(MarkNamed("Tier_10")->IsUnlock());
    EXPECT_EQ(ended, 1);
    // Three more seconds would reveal a timer left running that called back or granted a second
    // time.
    Run(3);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(Count(PowerUpType::RowDestroy), 4);
    EXPECT_EQ(Count(PowerUpType::AddBalls), 4);
}

TEST_F(TierBarTest, NoStarsGainedEndsAtOnceWithThePassedMarksUnlocked) {
    Build(17);  // 7 stars into the second bar
    int ended = 0;
    bar->Show(0, [&ended] { ++ended; });
    // The callback runs inside Show, before another frame, because there is nothing to fill.
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(Count(PowerUpType::SuperBall), 0);
    EXPECT_EQ(Count(PowerUpType::RowDestroy), 0);
    Run(0.1f);
    EXPECT_TRUE(MarkNamed("Tier_5")->IsUnlock());
    EXPECT_FALSE(MarkNamed("Tier_10")->IsUnlock());
    EXPECT_EQ(MarkNamed("Tier_5")->Anim()->currentClip(), "Unlocked");
    EXPECT_EQ(MarkNamed("Tier_10")->Anim()->currentClip(), "Locked");
}

TEST_F(TierBarTest, GainEndingExactlyAtABarsEndShowsTheNextBarEmptyThenEnds) {
    Build(7);
    // 7 + 3 lands exactly on the mark at 10, which counts as reached, while the mark at 2 was
    // passed earlier and gives nothing.
    sv::GameManager::CreditTierRewards(bar->tierConfig, 7, 3);
    EXPECT_EQ(Count(PowerUpType::AddBalls), 2);
    int ended = 0;
    bar->Show(3, [&ended] { ++ended; });
    Run(bar->delayFillBar + bar->timeFillBar + 0.1f);
    EXPECT_EQ(ended, 0) << "the next bar comes first";
    // No time is added for a fade in or a second fill: with no stars left the sequence ends once
    // the new bar is in place, at width 0.
    Run(bar->delayNewFillBar + bar->switchBarFadeOut + 0.1f);
    EXPECT_EQ(ended, 1);
    EXPECT_FLOAT_EQ(FillWidth(), 0);
    EXPECT_EQ(MarksShown(), 4);
    EXPECT_EQ(Count(PowerUpType::SuperBall), 0) << "nothing of the new bar is reached";
    EXPECT_EQ(Count(PowerUpType::AddBalls), 2);
}

TEST_F(TierBarTest, UnusableConfigurationEndsAtOnceAndGrantsNothing) {
    Build(3);
    // Emptied after Build, so that crediting and showing both meet a configuration without bars.
    // Show must still call back, or whoever waits for the end of the sequence would wait for ever.
    bar->tierConfig.tierLevelCollection.clear();
    int ended = 0;
    sv::GameManager::CreditTierRewards(bar->tierConfig, 3, 5);
    bar->Show(5, [&ended] { ++ended; });
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(MarksShown(), 0);
    for (PowerUpType type : {PowerUpType::SuperBall, PowerUpType::RowDestroy, PowerUpType::AddBalls})
        EXPECT_EQ(Count(type), 0);
}

}  // namespace
