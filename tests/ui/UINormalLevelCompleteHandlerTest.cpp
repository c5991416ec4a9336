/*
 * Checks the level complete screen from Show to the player's choice. The fixture builds the screen
 * and hooks a counting component to its three events, so a test can see which choice was raised
 * and how often. Show sets the texts, works out the stars from the score and compares them with
 * the saved result in the shared settings, which must therefore be set beforehand. Running frames
 * then takes the screen through its fade, the stars and the buttons.
 */
#include "ui/UINormalLevelCompleteHandler.h"

#include <gtest/gtest.h>

#include "core/SceneController.h"
#include "engine/ui/UI.h"
#include "scenes/LevelCompletePrefabs.h"
#include "ui/LevelEndUITest.h"

namespace {

struct Choices : eng::Component {
    int retry = 0, home = 0, next = 0;
    void Retry() { ++retry; }
    void Home() { ++home; }
    void Next() { ++next; }
};

class LevelCompleteTest : public svtest::LevelEndUITest {
  protected:
    void SetUp() override {
        Build([this](eng::World& w) {
            screen = sv::LevelCompletePrefabs::BuildLevelCompleteScreen(nullptr);
            choices = w.CreateGameObject("hud")->AddComponent<Choices>();
        });
        // Hooked up after Build, when both the screen and the counting component exist.
        screen->OnRetry.Add(choices, &Choices::Retry);
        screen->OnHome.Add(choices, &Choices::Home);
        screen->OnNext.Add(choices, &Choices::Next);
    }
    sv::LevelSaveData Saved(int score, int stars) {
        sv::LevelSaveData save;
        save.lvlNum = 1;
        save.score = score;
        save.stars = stars;
        return save;
    }
    bool Shown() const { return eng::Canvas::IsShown(screen->gameObject()); }

    sv::UINormalLevelCompleteHandler* screen = nullptr;
    Choices* choices = nullptr;
};

TEST_F(LevelCompleteTest, HiddenUntilShownThenTextsStarsOneAfterAnotherAndButtonsLast) {
    EXPECT_FALSE(Shown());
    // The fixture's ten-block level has star targets of 28 and 44, so 30 points give two stars.
    screen->Show(30, "Orion", "Level 1");
    EXPECT_TRUE(Shown());
    EXPECT_EQ(screen->txtTitle->text, "Orion");
    EXPECT_EQ(screen->txtSubTitle->text, "Level 1");
    EXPECT_EQ(screen->txtScore->text, "30");
    EXPECT_EQ(screen->StarCount(), 2);
    EXPECT_EQ(screen->StarsGain(), 2) << "no saved result: every star is new";
    EXPECT_EQ(sv::SceneController::Instance()->Overlays().size(), 1u);
    EXPECT_FALSE(screen->btnNext->IsInteractable());

    Run(screen->timeFadeIn + 0.05f);
    EXPECT_EQ(screen->StarsShown(), 1) << "the stars start once the screen has faded in";
    Run(screen->timeBetweenStarAnim);
    EXPECT_EQ(screen->StarsShown(), 2);
    // Time enough for a third star to appear, if one were wrongly queued, and for the buttons to
    // fade in.
    Run(1);
    EXPECT_EQ(screen->StarsShown(), 2);
    EXPECT_TRUE(screen->btnNext->IsInteractable());
    EXPECT_FLOAT_EQ(screen->canvasGpButtons->alpha, 1.0f);
}

TEST_F(LevelCompleteTest, StarsGainedCountOnlyWhatImprovesTheSavedResult) {
    struct Case {
        std::optional<sv::LevelSaveData> saved;
        int score, stars, gain;
    };
    const Case cases[] = {
        {std::nullopt, 5, 1, 1},   // first completion with one star
        {Saved(50, 3), 55, 3, 0},  // replay of a three-star level
        {Saved(20, 1), 44, 3, 2},
    };
    // The gain is the new stars less the saved ones: 3 - 1 = 2, 3 - 3 = 0, and with nothing saved
    // the full count. One screen serves all cases, so Show must work the numbers out afresh on
    // each call.
    for (const Case& c : cases) {
        settings->SetCurrentSaveLevel(c.saved);
        screen->Show(c.score, "Orion", "Level 1");
        EXPECT_EQ(screen->StarCount(), c.stars) << c.score;
        EXPECT_EQ(screen->StarsGain(), c.gain) << c.score;
    }
}

TEST_F(LevelCompleteTest, ReplayOfAThreeStarLevelStillLightsTheThreeStars) {
    settings->SetCurrentSaveLevel(Saved(50, 3));
    screen->Show(55, "Orion", "Level 1");
    // The animation follows the stars earned, not the gain, which is 0 here.
    Run(2);
    EXPECT_EQ(screen->StarsGain(), 0);
    EXPECT_EQ(screen->StarsShown(), 3);
}

TEST_F(LevelCompleteTest, BackKeyActsAsNextEvenBeforeTheButtonsShowAndOnlyOnce) {
    screen->Show(30, "Orion", "Level 1");
    // No frame has run since Show, so the buttons cannot be pressed yet, but the key is already
    // accepted. The choice also takes the screen off the overlay list.
    BackKey();
    EXPECT_EQ(choices->next, 1);
    EXPECT_TRUE(sv::SceneController::Instance()->Overlays().empty());
    Run(1);
    BackKey();
    EXPECT_FALSE(screen->btnRetry->Press()) << "every button is out of play after the first choice";
    EXPECT_EQ(choices->next, 1);
    EXPECT_EQ(choices->retry + choices->home, 0);
}

TEST_F(LevelCompleteTest, PressedButtonRaisesItsOwnChoiceAndTakesTheOthersOutOfPlay) {
    screen->Show(30, "Orion", "Level 1");
    // Waits until the buttons are interactable; before that Press would be refused and raise
    // nothing.
    Run(1.5f);
    ASSERT_TRUE(screen->btnHome->Press());
    EXPECT_EQ(choices->home, 1);
    EXPECT_FALSE(screen->btnNext->Press());
    EXPECT_EQ(choices->retry + choices->next, 0);
}

}  // namespace
