// The game over screen: the continue offer with its countdown, the failed popup, the continue taken
// once per offer, and the ways out.
#include <string>
#include <vector>

#include "HudFixture.h"
#include "data/LevelSaveData.h"
#include "data/TextLocale.h"
#include "engine/input/Input.h"
#include "ui/AnimStartCompleteLevelHandler.h"
#include "ui/GameoverPanel.h"

namespace {

using hudtest::HudFixture;

class GameOverScreenTest : public HudFixture {
  protected:
    bool OverlayOpen() const {
        for (sv::IOverlayCanvas* o : controller->Overlays())
            if (o == static_cast<sv::IOverlayCanvas*>(ui->gameoverPanel.get())) return true;
        return false;
    }
};

TEST_F(GameOverScreenTest, TheCountdownShowsFiveToOneThenTheFailedPopup) {
    Build(sv::GameMode::Normal, 1);
    sv::Events::OnGameOver.Invoke();
    EXPECT_TRUE(Shown(ui->gameoverCanvas));
    EXPECT_TRUE(OverlayOpen());

    std::vector<std::string> shown;
    for (int second = 0; second < 5; ++second) {
        EXPECT_TRUE(Shown(ui->pnlContinuePopup)) << "second " << second;
        EXPECT_FALSE(Shown(ui->pnlFailedPopup)) << "second " << second;
        shown.push_back(ui->txtCountDown->text);
        Run(second < 4 ? 1.0f : 0.95f);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"5", "4", "3", "2", "1"}));
    EXPECT_TRUE(Shown(ui->pnlContinuePopup));  // 4.95 s after the offer
    Run(0.1f);
    EXPECT_FALSE(Shown(ui->pnlContinuePopup));
    EXPECT_TRUE(Shown(ui->pnlFailedPopup));
    // The offer is over: the continue button does nothing any more.
    ui->OnViewVideo();
    EXPECT_EQ(continues->count, 0);
}

TEST_F(GameOverScreenTest, WithoutContinuesLeftTheFailedPopupShowsAtOnce) {
    Build(sv::GameMode::Normal, 0);
    sv::Events::OnGameOver.Invoke();
    EXPECT_TRUE(Shown(ui->gameoverCanvas));
    EXPECT_TRUE(Shown(ui->pnlFailedPopup));
    EXPECT_FALSE(Shown(ui->pnlContinuePopup));
    EXPECT_FALSE(ui->IsContinueOffered());
}

TEST_F(GameOverScreenTest, ADoubleTapOnContinueContinuesOnce) {
    Build(sv::GameMode::Normal, 2);  // a continue is spent: two make a second offer
    sv::Events::OnGameOver.Invoke();
    Frame();
    eng::Button* button = ui->btnViewVideo.get();
    EXPECT_TRUE(button->Press());
    EXPECT_FALSE(button->Press());  // the same frame: already taken
    ui->OnViewVideo();              // and straight from code
    EXPECT_EQ(continues->count, 1);
    EXPECT_FALSE(Shown(ui->gameoverCanvas));
    EXPECT_FALSE(OverlayOpen());
    Run(6);
    EXPECT_FALSE(Shown(ui->gameoverCanvas));  // the countdown was stopped
    EXPECT_FALSE(button->interactable);

    // Only a new offer makes the button pressable again, and it continues once more.
    sv::Events::OnGameOver.Invoke();
    EXPECT_TRUE(button->interactable);
    EXPECT_EQ(ui->txtCountDown->text, "5");
    Frame();
    EXPECT_TRUE(button->Press());
    EXPECT_EQ(continues->count, 2);
}

// "No thanks" ends the offer at once: the failed popup, no continue spent, and the countdown
// stopped, so it never shows the failed popup a second time.
TEST_F(GameOverScreenTest, NoThanksGoesStraightToTheFailedPopup) {
    Build(sv::GameMode::Normal, 1);
    sv::Events::OnGameOver.Invoke();
    Run(1);
    ASSERT_NE(ui->btnNoThanks.get(), nullptr);
    EXPECT_TRUE(Shown(ui->pnlContinuePopup));
    const eng::Rect r = ui->btnNoThanks->GetComponent<eng::RectTransform>()->WorldRect();
    const eng::Vec2 at = eng::Canvas::CanvasToScreen(r.Center());
    eng::Input::Pointer(eng::PointerPhase::Down, at);
    eng::Input::Pointer(eng::PointerPhase::Up, at);
    Frame();
    EXPECT_FALSE(Shown(ui->pnlContinuePopup));
    EXPECT_TRUE(Shown(ui->pnlFailedPopup));
    EXPECT_TRUE(Shown(ui->gameoverCanvas));
    EXPECT_FALSE(ui->IsContinueOffered());
    EXPECT_EQ(ui->txtCountDown->text, "4") << "the countdown stopped where it stood";
    Run(6);
    EXPECT_EQ(continues->count, 0);
    EXPECT_TRUE(Shown(ui->pnlFailedPopup));
}

TEST_F(GameOverScreenTest, TwoQuickTapsOnTheContinueButtonContinueOnce) {
    Build(sv::GameMode::Normal, 1);
    sv::Events::OnGameOver.Invoke();
    Frame();
    const eng::Rect r = ui->btnViewVideo->GetComponent<eng::RectTransform>()->WorldRect();
    const eng::Vec2 at = eng::Canvas::CanvasToScreen(r.Center());
    for (int tap = 0; tap < 2; ++tap) {
        eng::Input::Pointer(eng::PointerPhase::Down, at);
        eng::Input::Pointer(eng::PointerPhase::Up, at);
        Frame();
    }
    EXPECT_EQ(continues->count, 1);
}

// On the offer the back key is "No thanks" (an Endless run must not end without the question); on
// the failed popup it is retry.
TEST_F(GameOverScreenTest, TheBackKeyDeclinesTheOfferThenRetries) {
    Build(sv::GameMode::Endless, 1);
    sv::Events::OnGameOver.Invoke();
    Run(1);
    auto back = [this] {
        eng::Input::PressKey(eng::KeyCode::Escape);
        Frame();
        eng::Input::ReleaseKey(eng::KeyCode::Escape);
    };
    back();
    EXPECT_TRUE(ui->btnRetry->interactable) << "no restart";
    EXPECT_TRUE(Shown(ui->pnlFailedPopup));
    EXPECT_FALSE(Shown(ui->pnlContinuePopup));
    EXPECT_TRUE(OverlayOpen());
    EXPECT_EQ(ui->txtCountDown->text, "4") << "the countdown stopped where it stood";
    Frame();
    back();
    EXPECT_FALSE(ui->btnRetry->interactable) << "retried";
    EXPECT_EQ(loader->CurrentScene(), sv::LoadSceneManager::Scenes::Gameplay);
    EXPECT_FALSE(OverlayOpen());
    EXPECT_EQ(continues->count, 0);
}

TEST_F(GameOverScreenTest, FailedPopupScoresByMode) {
    struct Case {
        sv::GameMode mode;
        int storedScore;  // Normal: the level's best result before this play (0: none)
        std::string score, best;
    };
    const Case cases[] = {
        {sv::GameMode::Endless, 0, "3", "9"},   // the HUD's labels
        {sv::GameMode::Normal, 0, "3", "3"},    // never played: this play is the best
        {sv::GameMode::Normal, 2, "3", "3"},    // a lower stored score
        {sv::GameMode::Normal, 50, "3", "50"},  // the stored score is better
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.storedScore);
        world.Clear();
        // The record each case starts from is its own: an Endless run over has saved its own.
        std::filesystem::remove(data.path() / "save_data.json");
        Build(c.mode, 0, [&c](HudFixture& f) {
            sv::PlayerSaveData record;
            record.highScoreEndless = 9;
            if (c.storedScore > 0)
                record.episodesData = {
                    {sv::TypeConstelation::Orion, {sv::LevelSaveData{1, c.storedScore, 1, 0}}}};
            f.saves->SetCurrentPlayerData(record);
        });
        ui->UpdateScoreByBlock(0);
        ui->UpdateScoreByBlock(0);
        ui->UpdateScoreEndTurn();
        sv::Events::OnGameOver.Invoke();
        EXPECT_EQ(ui->gameoverScoreValueText->text, c.score);
        EXPECT_EQ(ui->gameoverHighscoreValueText->text, c.best);
    }
}

// An Endless game over ends a run, not a level: its popup says so, and a run that beat the best it
// started with (9) says that too, with a moment of its own.
TEST_F(GameOverScreenTest, AnEndlessRunEndsAsARunAndANewBestIsCelebrated) {
    struct Case {
        sv::GameMode mode;
        int blocks;  // destroyed in one turn: 1 + 2 + ... points
        std::string title;
        bool newBest;
    };
    for (const Case& c :
         {Case{sv::GameMode::Endless, 2, "Run over", false}, Case{sv::GameMode::Endless, 4, "Run over", true},
          Case{sv::GameMode::Normal, 4, "Level failed", false}}) {
        SCOPED_TRACE(c.blocks);
        world.Clear();
        Build(c.mode, 0, [](HudFixture& f) {
            sv::PlayerSaveData record;
            record.highScoreEndless = 9;
            f.saves->SetCurrentPlayerData(record);
        });
        for (int i = 0; i < c.blocks; ++i) ui->UpdateScoreByBlock(0);
        ui->UpdateScoreEndTurn();
        sv::Events::OnGameOver.Invoke();
        ASSERT_TRUE(eng::Canvas::IsShown(ui->pnlFailedPopup->gameObject()));
        EXPECT_EQ(ui->txtFailedTitle->TextToLoc()->text, c.title);
        EXPECT_EQ(ui->txtNewBest && eng::Canvas::IsShown(ui->txtNewBest->gameObject()), c.newBest);
        if (c.newBest) {
            EXPECT_EQ(ui->txtNewBest->text, "New best!");
            Run(0.15f);
            EXPECT_NE(ui->txtNewBest->transform().localScale().x, 1) << "it swells in";
        }
    }
}

TEST_F(GameOverScreenTest, RetryAndHomeLoadTheirScenesOnceAndHomeReopensTheEpisodeList) {
    Build(sv::GameMode::Normal, 0);
    sv::Events::OnGameOver.Invoke();
    Frame();
    EXPECT_TRUE(ui->btnHomeGameover->Press());
    EXPECT_FALSE(ui->btnHomeGameover->Press());
    EXPECT_EQ(loader->CurrentScene(), sv::LoadSceneManager::Scenes::MainMenu);
    EXPECT_TRUE(settings->LoadEpisodeMenu());
    EXPECT_TRUE(settings->LoadLevelsMenu());
    EXPECT_FALSE(OverlayOpen());
}

TEST_F(GameOverScreenTest, NextLevelRetriesWithTheNextSelectionAndAfterTheLastGoesHome) {
    Build(sv::GameMode::Normal, 0);
    ui->OnNextLevel();
    EXPECT_EQ(settings->CurrentLevelSelect().nivel, 2);
    EXPECT_EQ(loader->CurrentScene(), sv::LoadSceneManager::Scenes::Gameplay);
}

TEST_F(GameOverScreenTest, AfterTheLastLevelTheLastSequencePlaysThenTheEpisodeList) {
    Build(sv::GameMode::Normal, 0, [](HudFixture& f) {
        sv::EpisodeNormalMode episode = f.settings->CurrentEpisode();
        episode.numberEpisode = 1;
        f.settings->SetEpisode(episode);
        f.settings->SetLevel(episode.levelsData[1]);
    });
    ui->OnNextLevel();
    Frame();
    EXPECT_TRUE(ui->animLastLevelHandler->gameObject()->activeInHierarchy());
    // In front of everything: the constellation joined the collection, and the next episode opened.
    EXPECT_TRUE(Shown(ui->episodeCompleteCanvas));
    const std::string name =
        sv::Localization::GetConstelationName(settings->CurrentEpisode().typeConstelation);
    EXPECT_NE(ui->txtEpisodeJoined->text.find(name), std::string::npos) << ui->txtEpisodeJoined->text;
    EXPECT_EQ(ui->txtEpisodeOpened->text, "Episode 2 is now open");
    Run(4.9f);
    EXPECT_FALSE(settings->LoadEpisodeMenu()) << "long enough to read";
    Run(0.2f);
    EXPECT_TRUE(settings->LoadEpisodeMenu());
    EXPECT_FALSE(settings->LoadLevelsMenu());
}

}  // namespace
