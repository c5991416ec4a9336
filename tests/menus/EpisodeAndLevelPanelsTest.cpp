/*
 * Checks the menu's episode list and level list: what is open, which stars and markers show, and
 * how a choice leads to play and back. A test writes a save, or none for a new player, before
 * BuildMenu, then presses objects by name and runs frames so that fades and scene changes can
 * happen. GameSettingManager links the steps: it keeps the chosen episode, level and mode across
 * scenes, together with the requests that reopen lists on the way home. Some tests change a
 * panel's settings after it is built and must then call its build method again for them to take
 * effect.
 */
#include <gtest/gtest.h>

#include "MenuSceneFixture.h"
#include "data/GameSettingManager.h"
#include "menus/BlockEpisodeHandler.h"
#include "menus/BlockNivelHandler.h"
#include "menus/PanelEpisodesCollection.h"
#include "menus/PanelLevelsCollection.h"

namespace svtest {
namespace {

using sv::BlockNivelHandler;
using sv::GameSettingManager;

// The shipped episodes open with CanisMinor (1), Equuleus (2), Triangulum (3) and CruzDelSur (4,
// levels with rewards at 2 and 4, six levels).
constexpr const char* kThreeEpisodesAndAHalf =
    R"({"highScoreEndless":4321,"powerUpsRemaining":[],"episodesData":[)"
    R"({"epi":24,"lvlComplete":[{"lvlNum":1,"score":9,"stars":3},{"lvlNum":2,"score":9,"stars":3},)"
    R"({"lvlNum":3,"score":9,"stars":3},{"lvlNum":4,"score":9,"stars":3},{"lvlNum":5,"score":9,"stars":3},)"
    R"({"lvlNum":6,"score":9,"stars":3}]},)"
    R"({"epi":16,"lvlComplete":[{"lvlNum":3,"score":9,"stars":1},{"lvlNum":1,"score":9,"stars":3},)"
    R"({"lvlNum":2,"score":9,"stars":2}]}],"episodesCompleted":3})";

// The helpers search the world on each call instead of keeping pointers, so they still work after
// a scene change has built new panels.
class EpisodeAndLevelPanelsTest : public MenuSceneFixture {
  protected:
    sv::PanelEpisodesCollection* Episodes() const { return Find<sv::PanelEpisodesCollection>(); }
    sv::PanelLevelsCollection* Levels() const { return Find<sv::PanelLevelsCollection>(); }
    // The name carries the state of an entry: "Episode-n-[type]" is open, "unlock [n]" is locked,
    // and "ListEnd" closes the list.
    std::vector<std::string> ListNames() const {
        std::vector<std::string> names;
        for (eng::Transform* child : Episodes()->contentBlockEpisodes->transform().children())
            names.push_back(child->gameObject()->name());
        return names;
    }
    BlockNivelHandler* Level(int nivel) const { return Levels()->Block(nivel); }
    // A missing image counts as not shown, so entries without that part can be asked too.
    static bool Enabled(const eng::Ref<eng::Image>& image) { return image && image->enabled(); }
    // Counts the full-star images that are enabled, giving 0 to 3; it does not tell which of the
    // three they are.
    static int StarsShown(const BlockNivelHandler* entry) {
        int full = 0;
        for (const auto* pair : {&entry->star1, &entry->star2, &entry->star3})
            full += Enabled(pair->full) ? 1 : 0;
        return full;
    }
};

TEST_F(EpisodeAndLevelPanelsTest, FreshSaveOpensOnlyTheFirstEpisodeAndItsFirstLevel) {
    BuildMenu();
    // The logged line confirms that no save was found, so what follows is the state of a new
    // player.
    EXPECT_TRUE(eng::logcapture::Contains("Archivo no encontrado de save: ", eng::LogLevel::Info));
    ASSERT_TRUE(Press("BtnPlay"));
    Seconds(0.5f);
    EXPECT_TRUE(Shown("PanelEpisodes"));

    const std::vector<std::string> names = ListNames();
    const size_t episodes = GameSettingManager::Instance()->CollectionEpisodes().size();
    ASSERT_EQ(names.size(), episodes + 1) << "every episode, then the final block";
    EXPECT_EQ(names.front(), "Episode-1-[CanisMinor]");
    EXPECT_EQ(names[1], "unlock [2]");
    // Names count from 1 and the vector from 0, so the last lock, numbered with the episode count,
    // sits just before "ListEnd".
    EXPECT_EQ(names[episodes - 1], "unlock [" + std::to_string(episodes) + "]");
    EXPECT_EQ(names.back(), "ListEnd");
    EXPECT_FLOAT_EQ(Episodes()->ScrollTarget(), 1) << "one open episode fits at the top";

    auto* entry = Get<sv::BlockEpisodeHandler>("Episode-1-[CanisMinor]");
    // Six levels of three stars each make the 18.
    EXPECT_EQ(entry->txtStarsProgress->text, "0<color=#8F96CC>/18</color>");
    EXPECT_EQ(entry->txtPercentProgress->text, "0%");
    EXPECT_TRUE(entry->currentEpisodeAnim->activeSelf());

    ASSERT_TRUE(Press("Episode-1-[CanisMinor]"));
    Seconds(0.5f);
    EXPECT_TRUE(Levels()->IsShown());
    EXPECT_EQ(Levels()->txtTitle->text, "Canis Minor");
    EXPECT_TRUE(Level(1)->BtnRef()->interactable);
    EXPECT_TRUE(Level(1)->currentAnimSelect->activeSelf());
    for (int nivel = 2; nivel <= 6; ++nivel) EXPECT_FALSE(Level(nivel)->BtnRef()->interactable) << nivel;
    EXPECT_FALSE(Press("block_nvl - 2"));
}

// A level whose records hold no block could never be played: it is dimmed and cannot be chosen,
// even when the save (or the test switch) would open it.
TEST_F(EpisodeAndLevelPanelsTest, ALevelWithoutBlocksIsDimmedAndCannotBeChosen) {
    BuildMenu();
    ASSERT_TRUE(Press("BtnPlay"));
    Seconds(0.5f);
    ASSERT_TRUE(Press("Episode-1-[CanisMinor]"));
    Seconds(0.5f);
    // A copy, so emptying levels here leaves the episode held by the settings as it was.
    sv::EpisodeNormalMode episode = GameSettingManager::Instance()->CurrentEpisode();
    ASSERT_GE(episode.levelsData.size(), 2u);
    for (sv::LevelNormalMode& level : episode.levelsData)
        if (level.nivel <= 2) level.stateLevel.blockData.clear();
    // With this switch on, every level would open, so only the missing blocks can explain why
    // levels 1 and 2 stay closed. Level 3 keeps its blocks and serves as the comparison.
    Levels()->testAllLevels = true;
    Levels()->BuildBlockLevels(episode, sv::EpisodeSaveData{});
    for (int nivel : {1, 2}) {
        EXPECT_FALSE(Level(nivel)->BtnRef()->interactable) << nivel;
        EXPECT_FLOAT_EQ(Level(nivel)->txtLevelNumber->color.a, 0.5f) << nivel;
        EXPECT_FALSE(Level(nivel)->currentAnimSelect->activeSelf()) << nivel;
    }
    EXPECT_TRUE(Level(3)->BtnRef()->interactable);
    EXPECT_FALSE(Press("block_nvl - 1"));
    // Gives a scene change time to happen if the refused press had started one after all.
    Seconds(0.5f);
    EXPECT_EQ(world.activeScene(), "MainMenu");
}

// A tap on a level not open yet says which level to win first, then the words fade away.
TEST_F(EpisodeAndLevelPanelsTest, ATapOnALockedLevelSaysWhy) {
    BuildMenu();
    ASSERT_TRUE(Press("BtnPlay"));
    Seconds(0.5f);
    ASSERT_TRUE(Press("Episode-1-[CanisMinor]"));
    Seconds(0.5f);
    eng::Text* hint = Levels()->txtLockedHint.get();
    ASSERT_NE(hint, nullptr);
    EXPECT_FALSE(hint->enabled());
    // TapOn sends a pointer down and up through the event system, whereas Press calls the button
    // directly and is refused on a locked level. Only the tap can reach what shows the hint.
    TapOn("block_nvl - 3");
    EXPECT_TRUE(hint->enabled());
    // The level named is the one before the level tapped: 3 - 1 = 2.
    EXPECT_EQ(hint->text, "Win level 2 to open this one");
    EXPECT_FLOAT_EQ(hint->color.a, 1);
    EXPECT_FALSE(GameSettingManager::Instance()->LoadLevelsMenu()) << "nothing else happens";
    // Long enough for the words to stay readable for a while and then fade out completely.
    Seconds(3.2f);
    EXPECT_FLOAT_EQ(hint->color.a, 0);
}

// The mouse wheel scrolls the episode list: up shows what is above, down what is below.
TEST_F(EpisodeAndLevelPanelsTest, TheMouseWheelScrollsTheEpisodeList) {
    BuildMenu();
    ASSERT_TRUE(Press("BtnPlay"));
    Seconds(0.5f);
    eng::ScrollRect* scroll = Episodes()->scrollRect.get();
    ASSERT_NE(scroll, nullptr);
    // The wheel acts on what lies under the pointer, so the middle of the list is converted from
    // canvas to screen coordinates.
    const eng::Vec2 over =
        eng::Canvas::CanvasToScreen(scroll->GetComponent<eng::RectTransform>()->WorldRect().Center());
    // The normalized position is 1 at the top of the list and falls towards 0 at the bottom, so
    // scrolling down lowers it.
    const float top = scroll->verticalNormalizedPosition();
    eng::Input::Scroll(over, -3);
    Frames(1);
    const float down = scroll->verticalNormalizedPosition();
    EXPECT_LT(down, top);
    eng::Input::Scroll(over, 2);
    Frames(1);
    EXPECT_GT(scroll->verticalNormalizedPosition(), down);
    // If this third scroll counted, the sum would be -3 + 2 - 3 = -4, which is below the first
    // stop at -3. Staying above that stop shows it was ignored.
    eng::Input::Scroll({5, 5}, -3);  // a corner of the screen, away from the list
    Frames(1);
    EXPECT_GT(scroll->verticalNormalizedPosition(), down);
}

TEST_F(EpisodeAndLevelPanelsTest, LocksStarsAndTheNextLevelComeFromTheSave) {
    WriteSave(kThreeEpisodesAndAHalf);
    BuildMenu();
    ASSERT_TRUE(Press("BtnPlay"));
    Seconds(0.5f);
    const std::vector<std::string> names = ListNames();
    // Three completed episodes open the first four. Episodes 2 and 3 have no level records in the
    // save, so the completed count decides this and not the stars.
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 5),
              (std::vector<std::string>{"Episode-1-[CanisMinor]", "Episode-2-[Equuleus]",
                                        "Episode-3-[Triangulum]", "Episode-4-[CruzDelSur]", "unlock [5]"}));

    auto* first = Get<sv::BlockEpisodeHandler>("Episode-1-[CanisMinor]");
    EXPECT_EQ(first->txtStarsProgress->text, "18<color=#8F96CC>/18</color>");
    EXPECT_EQ(first->txtPercentProgress->text, "100%");
    EXPECT_FALSE(first->currentEpisodeAnim->activeSelf()) << "its last level is done";
    auto* current = Get<sv::BlockEpisodeHandler>("Episode-4-[CruzDelSur]");
    // The save holds 1 + 3 + 2 = 6 stars for this episode, and 6 of 18 is 33 percent once rounded.
    EXPECT_EQ(current->txtStarsProgress->text, "6<color=#8F96CC>/18</color>");
    EXPECT_EQ(current->txtPercentProgress->text, "33%");
    // The fill follows the rounded percentage, 0.33, and not the exact third.
    EXPECT_FLOAT_EQ(current->imgProgressStar->fillAmount, 0.33f);
    EXPECT_TRUE(current->currentEpisodeAnim->activeSelf());

    ASSERT_TRUE(Press("Episode-4-[CruzDelSur]"));
    Seconds(0.5f);
    EXPECT_EQ(GameSettingManager::Instance()->CurrentEpisode().typeConstelation,
              sv::TypeConstelation::CruzDelSur);
    struct Case {
        int nivel;
        bool playable, marker, reward;
        int stars;
    };
    // The save lists levels 3, 1 and 2 in that order with 1, 3 and 2 stars, so these rows also
    // show that stars are matched by level number and not by position. Level 4 is next to play,
    // hence its marker and reward. Level 2 has a reward too, but it is already won and shows none.
    // Level 5 waits for level 4.
    for (const Case& c :
         {Case{1, true, false, false, 3}, Case{2, true, false, false, 2}, Case{3, true, false, false, 1},
          Case{4, true, true, true, 0}, Case{5, false, false, false, 0}}) {
        BlockNivelHandler* entry = Level(c.nivel);
        EXPECT_EQ(entry->BtnRef()->interactable, c.playable) << c.nivel;
        EXPECT_EQ(entry->currentAnimSelect->activeSelf(), c.marker) << c.nivel;
        EXPECT_EQ(Enabled(entry->imgReward), c.reward) << c.nivel;
        EXPECT_EQ(StarsShown(entry), c.stars) << c.nivel;
        EXPECT_TRUE(entry->txtLevelNumber->enabled()) << c.nivel;
        EXPECT_FLOAT_EQ(entry->txtLevelNumber->color.a, c.playable ? 1.0f : 0.5f) << c.nivel;
    }
    // The last level shows the constellation instead of its number, dimmed while it is locked.
    BlockNivelHandler* last = Level(6);
    EXPECT_FALSE(last->txtLevelNumber->enabled());
    ASSERT_TRUE(Enabled(last->imgConstellation));
    EXPECT_NE(last->imgConstellation->sprite, nullptr);
    EXPECT_FLOAT_EQ(last->imgConstellation->color.a, 0.5f);
}

TEST_F(EpisodeAndLevelPanelsTest, ChoosingALevelStoresTheChoiceAndLoadsPlayOnce) {
    WriteSave(kThreeEpisodesAndAHalf);
    BuildMenu();
    ASSERT_TRUE(Press("BtnPlay"));
    Seconds(0.3f);
    ASSERT_TRUE(Press("Episode-4-[CruzDelSur]"));
    Seconds(0.3f);
    ASSERT_TRUE(Press("block_nvl - 2"));
    // A second press before the scene changes must not replace the first choice or load the scene
    // again.
    EXPECT_FALSE(Press("block_nvl - 3")) << "the list leaves the screen at the first choice";
    GameSettingManager* settings = GameSettingManager::Instance();
    EXPECT_EQ(settings->CurrentMode(), sv::GameMode::Normal);
    EXPECT_EQ(settings->CurrentLevelSelect().nivel, 2);
    // A level played before brings its saved record along; level 2 has 2 stars in the save.
    ASSERT_TRUE(settings->CurrentSaveLevel().has_value());
    EXPECT_EQ(settings->CurrentSaveLevel()->stars, 2);
    EXPECT_EQ(sv::LoadSceneManager::Instance()->CurrentScene(), sv::LoadSceneManager::Scenes::Gameplay);
    // The scene is requested at the press but changes only as frames run.
    Frames(2);
    EXPECT_EQ(world.activeScene(), "Gameplay");
}

// Leaving a Normal-mode level from the pause menu comes back to the episode list and that
// episode's level list at once; the complete screen's home (skipping the level list) only to the
// episode list; leaving Endless play to the bare menu.
TEST_F(EpisodeAndLevelPanelsTest, HomeFromPlayReopensTheListsThePlayerCameFrom) {
    WriteSave(kThreeEpisodesAndAHalf);
    BuildMenu();
    ASSERT_TRUE(Press("BtnPlay"));
    Seconds(0.3f);
    ASSERT_TRUE(Press("Episode-4-[CruzDelSur]"));
    Seconds(0.3f);
    ASSERT_TRUE(Press("block_nvl - 4"));
    Frames(2);
    ASSERT_EQ(world.activeScene(), "Gameplay");

    struct Case {
        bool skipLevelMenu;
        bool levelsShown;
    };
    // The first round starts in the level entered above. The second starts from the menu the first
    // one left, so the order of the cases matters.
    for (const Case& c : {Case{false, true}, Case{true, false}}) {
        if (world.activeScene() != "Gameplay") {
            // After a round that reopened the level list one press is enough. Otherwise the
            // right-hand side walks there from the main button; the comma operators drop the
            // results of the steps between, and only the final press decides.
            ASSERT_TRUE(Press("block_nvl - 4") ||
                        (Press("BtnPlay"), Seconds(0.3f), Press("Episode-4-[CruzDelSur]"), Seconds(0.3f),
                         Press("block_nvl - 4")));
            Frames(2);
        }
        sv::Setting::Instance()->Open(true);
        sv::Setting::Instance()->OnHome(c.skipLevelMenu);
        Frames(3);
        ASSERT_EQ(world.activeScene(), "MainMenu");
        // At once, without fading.
        EXPECT_TRUE(Shown("PanelEpisodes"));
        // The episode list keeps its canvas enabled under the level list but is faded out, so
        // Shown holds in both cases and only the alpha differs.
        EXPECT_FLOAT_EQ(Episodes()->canvasGp->alpha, c.levelsShown ? 0.0f : 1.0f);
        EXPECT_EQ(Levels()->IsShown(), c.levelsShown);
        if (c.levelsShown) {
            EXPECT_FLOAT_EQ(Levels()->GetComponent<eng::CanvasGroup>()->alpha, 1);
            EXPECT_EQ(Levels()->txtTitle->text, "Crux");
        }
        // The menu clears both requests once it has acted on them; left set, they would reopen the
        // lists on a later visit.
        EXPECT_FALSE(GameSettingManager::Instance()->LoadEpisodeMenu());
        EXPECT_FALSE(GameSettingManager::Instance()->LoadLevelsMenu());
    }

    // The mode is switched before the scene loads, because going home depends on the mode that was
    // played.
    GameSettingManager::Instance()->SwitchMode(sv::GameMode::Endless);
    sv::LoadSceneManager::Instance()->LoadScene(sv::LoadSceneManager::Scenes::Gameplay);
    Frames(2);
    sv::Setting::Instance()->OnHome(false);
    Frames(3);
    EXPECT_FALSE(Shown("PanelEpisodes"));
}

// The open count is the completed episodes plus one, or the test override when that is set. The
// target is 1 - open / (positions + 1), the extra one being the final block: three open of twelve
// give 1 - 3/13, about 0.77, and ten of 49 give 1 - 10/50 = 0.8. With no more open than the ignore
// count, the target stays 1. A showOnly of 0 lists everything.
TEST_F(EpisodeAndLevelPanelsTest, ListLengthOpenEpisodesAndScrollTargetFollowTheSceneSettings) {
    struct Case {
        const char* name;
        int showOnly, testUnlockEpisode, ignore, completed;
        size_t positions;  // entries and locks
        int open;
        float target;
    };
    for (const Case& c : {
             Case{"first twelve, three open", 12, 0, 0, 2, 12, 3, 1 - 3.0f / 13},
             Case{"test override", 12, 3, 0, 0, 12, 3, 1 - 3.0f / 13},
             Case{"few open stay at the top", 12, 0, 5, 2, 12, 3, 1},
             Case{"whole list, scrolled as if one more followed", 0, 0, 0, 9, 49, 10, 1 - 10.0f / 50},
         }) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty world, so the panel found afterwards belongs to this
        // case's save.
        world.Clear();
        WriteSave(std::string(R"({"episodesData":[],"episodesCompleted":)") + std::to_string(c.completed) +
                  "}");
        BuildMenu();
        sv::PanelEpisodesCollection* panel = Episodes();
        panel->showOnly = c.showOnly;
        panel->testUnlockEpisode = c.testUnlockEpisode;
        panel->episodeScrollCountIgnore = c.ignore;
        // The menu has already built its list with its own settings, so it is built again with
        // these. The size check below also shows that the old entries are replaced and not added
        // to.
        panel->BuildEpisodeButtons();
        const std::vector<std::string> names = ListNames();
        ASSERT_EQ(names.size(), c.positions + 1);
        int open = 0;
        // Searching backwards from position 0 can match only at the start, which makes this a test
        // for the prefix.
        for (const std::string& n : names) open += n.rfind("Episode-", 0) == 0 ? 1 : 0;
        EXPECT_EQ(open, c.open);
        EXPECT_NEAR(panel->ScrollTarget(), c.target, 1e-6);
    }
}

TEST_F(EpisodeAndLevelPanelsTest, EpisodeLabelsAndPercentages) {
    EXPECT_EQ(sv::BlockEpisodeHandler::StarsLabel(7, 30, eng::Color{1, 0, 0}), "7<color=#FF0000>/30</color>");
    struct Case {
        int stars, max, percent;
    };
    // Halves round to the even neighbour: 1/8 is 12.5 and gives 12, while 3/8 is 37.5 and gives
    // 38. A maximum of 0 gives 0 instead of dividing by it.
    for (const Case& c : {Case{7, 30, 23}, Case{1, 8, 12}, Case{3, 8, 38}, Case{30, 30, 100}, Case{0, 0, 0}})
        EXPECT_EQ(sv::BlockEpisodeHandler::Percent(c.stars, c.max), c.percent) << c.stars << "/" << c.max;
}

}  // namespace
}  // namespace svtest
