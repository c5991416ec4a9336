// The four effects on the board and the volley: the row destroyer (and the continue through it), the
// extra balls, the super ball's volley and the obstacle destroyer.
#include <algorithm>

#include "PowerUpFixture.h"
#include "core/Events.h"
#include "launcher/Ball.h"
#include "obstacles/ObstaclesSpawner.h"
#include "obstacles/Obstacule.h"
#include "powerups/DestroyRowPU.h"
#include "powerups/ExplosiveBallPU.h"
#include "powerups/MoreBallsPU.h"
#include "scenes/ObstaclePrefabs.h"

namespace powerup_test {
namespace {

using sv::PowerUpType;

bool Destroyed(sv::Block* block) {
    return !block || block->IsDestroy() || !block->gameObject()->activeSelf();
}

// The lowest row goes block by block while the board is busy; the button comes back when it is gone.
TEST_F(PowerUpTest, RowDestroyerTakesTheLowestRowAndThenFreesItsButton) {
    Build(TwoRows());
    StartLevel();
    inventory->IncrementPowerUpsValue(PowerUpType::RowDestroy, 2);
    ASSERT_TRUE(PowerUp(PowerUpType::RowDestroy)->BtnActive()->Press());
    EXPECT_FALSE(Clickable(PowerUpType::RowDestroy)) << "until the row is gone";
    ASSERT_TRUE(FramesUntil([this] { return f.board->InInitialRows(); })) << "the board is busy meanwhile";
    EXPECT_FALSE(f.gm->CheckValidPlay());
    ASSERT_TRUE(FramesUntil([this] { return !f.board->InInitialRows(); }));
    for (const char* cell : {"15A", "15B", "15C"}) EXPECT_TRUE(Destroyed(f.BlockAt(cell))) << cell;
    for (const char* cell : {"14A", "14B"}) EXPECT_FALSE(Destroyed(f.BlockAt(cell))) << cell;
    EXPECT_TRUE(Clickable(PowerUpType::RowDestroy));
    EXPECT_EQ(Counter(PowerUpType::RowDestroy), "x1");
}

// The continue clears its rows through the row destroyer and always resumes play, however many rows
// there are to clear (none, fewer than asked, or a count of zero).
TEST_F(PowerUpTest, ContinueClearsRowsThroughTheRowDestroyerAndAlwaysResumes) {
    // A third row far above keeps the level going once the first two are gone.
    std::vector<sv::BlockData> blocks = TwoRows();
    blocks.push_back(svtest::Record("5A", 0, 6));
    Build(blocks);
    StartLevel();
    int resumed = 0;
    f.board->ContinueTurn([&resumed] { ++resumed; });  // two rows by default
    ASSERT_TRUE(FramesUntil([&resumed] { return resumed > 0; }));
    EXPECT_EQ(f.LiveBlockCount(), 0);

    inventory->RemoveRow(3, [&resumed] { ++resumed; });  // no row left to clear
    ASSERT_TRUE(FramesUntil([&resumed] { return resumed > 1; }));
    inventory->RemoveRow(0, [&resumed] { ++resumed; });
    EXPECT_EQ(resumed, 3) << "a count of zero resumes at once";
    Frames(30);
    EXPECT_EQ(resumed, 3) << "each continue resumes once";
}

// A press counts only when the player could shoot and no rows are being removed: not while a
// continue clears its rows (both removals would take the same lowest row), nor while the row
// destroyer's own removal runs.
TEST_F(PowerUpTest, NoPressCountsWhileRowsAreBeingRemoved) {
    std::vector<sv::BlockData> blocks = TwoRows();
    blocks.push_back(svtest::Record("13A", 0, 0.9f));
    blocks.push_back(svtest::Record("5A", 0, 6));
    Build(blocks);
    StartLevel();
    inventory->IncrementPowerUpsValue(PowerUpType::RowDestroy, 2);
    inventory->IncrementPowerUpsValue(PowerUpType::AddBalls, 1);

    f.gm->GameOverTrigger_OnTriggerBlock(f.BlockAt("15A"));
    sv::Events::OnContinue.Invoke();
    for (int frame = 0; frame < 40; ++frame) {
        PowerUp(PowerUpType::RowDestroy)->OnPressButton();
        PowerUp(PowerUpType::AddBalls)->OnPressButton();
        Frames(1);
    }
    EXPECT_EQ(Counter(PowerUpType::RowDestroy), "x2") << "during the continue";
    EXPECT_EQ(Counter(PowerUpType::AddBalls), "x1");
    ASSERT_TRUE(FramesUntil([this] { return !f.gm->IsGameOver(); }));
    for (const char* cell : {"15A", "15B", "15C", "14A", "14B"})
        EXPECT_TRUE(Destroyed(f.BlockAt(cell))) << cell;
    EXPECT_FALSE(Destroyed(f.BlockAt("13A"))) << "the continue's two rows only";

    ASSERT_TRUE(PowerUp(PowerUpType::RowDestroy)->BtnActive()->Press());
    PowerUp(PowerUpType::AddBalls)->OnPressButton();
    EXPECT_EQ(Counter(PowerUpType::AddBalls), "x1") << "while the row destroyer's effect plays";
    ASSERT_TRUE(FramesUntil([this] { return Destroyed(f.BlockAt("13A")); }));
    EXPECT_EQ(Counter(PowerUpType::RowDestroy), "x1");
    ASSERT_TRUE(FramesUntil([this] { return !inventory->IsRemovingRows() && f.gm->CheckValidPlay(); }));
    ASSERT_TRUE(PowerUp(PowerUpType::AddBalls)->BtnActive()->Press());
    EXPECT_EQ(Counter(PowerUpType::AddBalls), "x0") << "between volleys again";
}

TEST_F(PowerUpTest, TwoUsesOfExtraBallsGiveTenUntilTheLevelEnds) {
    Build(TwoRows());
    StartLevel();
    inventory->IncrementPowerUpsValue(PowerUpType::AddBalls, 2);
    auto* extra = static_cast<sv::MoreBallsPU*>(PowerUp(PowerUpType::AddBalls));
    ASSERT_TRUE(extra->BtnActive()->Press());
    EXPECT_EQ(launcher->Balls().size(), 4u) << "the balls come when the effect has played";
    ASSERT_TRUE(FramesUntil([this] { return launcher->Balls().size() == 9u; }));
    ASSERT_TRUE(Clickable(PowerUpType::AddBalls)) << "usable again at once: uses stack before a volley";
    ASSERT_TRUE(extra->BtnActive()->Press());
    ASSERT_TRUE(FramesUntil([this] { return launcher->Balls().size() == 14u; }));
    EXPECT_EQ(extra->ExtraBallsCreated(), 10);
    EXPECT_EQ(launcher->txtBallCounts->text, "X 14");

    sv::Events::OnCompleteLevel.Invoke();
    EXPECT_EQ(launcher->Balls().size(), 4u);
    EXPECT_EQ(extra->ExtraBallsCreated(), 0);
}

TEST_F(PowerUpTest, ExtraBallsStillOnTheirWayAtTheLevelsEndNeverArrive) {
    Build(TwoRows());
    StartLevel();
    inventory->ActivePowerUp(PowerUpType::AddBalls);  // a permanent-ball container: no use spent
    sv::Events::OnCompleteLevel.Invoke();
    Frames(60);
    EXPECT_EQ(launcher->Balls().size(), 4u);
}

class SuperBallTest : public PowerUpTest {
  protected:
    void SetUp() override {
        // One block straight above the launcher: the super ball flies up into it. The others keep
        // the level going.
        Build({svtest::Record("15G", 6, 0), svtest::Record("15A", 0, 0), svtest::Record("5A", 0, 6)});
        StartLevel();
        inventory->IncrementPowerUpsValue(PowerUpType::SuperBall, 2);
        superBall = static_cast<sv::ExplosiveBallPU*>(PowerUp(PowerUpType::SuperBall));
        rocket = superBall->rocketBall.get();
        ASSERT_TRUE(rocket);
    }
    sv::ExplosiveBallPU* superBall = nullptr;
    sv::Ball* rocket = nullptr;
};

TEST_F(SuperBallTest, PressPutsTheSuperBallInPlaceOfTheFirstBall) {
    sv::Ball* first = launcher->Balls()[0].get();
    const eng::Vec3 at = first->transform().position();
    ASSERT_TRUE(superBall->BtnActive()->Press());
    ASSERT_EQ(launcher->Balls().size(), 4u);
    EXPECT_EQ(launcher->Balls()[0].get(), rocket);
    EXPECT_EQ(superBall->ReserveBall(), first);
    EXPECT_TRUE(rocket->IsSuperBall());
    EXPECT_EQ(rocket->ExplosionCount(), 1);
    EXPECT_TRUE(rocket->gameObject()->activeSelf());
    EXPECT_TRUE(rocket->IsSpriteShown());
    EXPECT_FALSE(first->IsSpriteShown());
    EXPECT_EQ(rocket->transform().position(), at);
    EXPECT_FALSE(Clickable(PowerUpType::SuperBall)) << "until the volley has ended";
    sv::Events::TurnEnd.Invoke();
    EXPECT_TRUE(Clickable(PowerUpType::SuperBall));
}

// Between volleys nothing was launched: putting the reserve back counts nothing, so the next
// volley's first ball back still sets the next launch point.
TEST_F(SuperBallTest, ResetBetweenVolleysPutsTheReserveBackAndCountsNothing) {
    sv::Ball* first = launcher->Balls()[0].get();
    ASSERT_TRUE(superBall->BtnActive()->Press());
    const int ready = launcher->BallsReady();
    inventory->ResetPowerUp(PowerUpType::SuperBall);
    EXPECT_EQ(launcher->Balls()[0].get(), first);
    EXPECT_TRUE(first->IsSpriteShown());
    EXPECT_EQ(launcher->BallsReady(), ready);
    EXPECT_FALSE(rocket->gameObject()->activeSelf());
    EXPECT_EQ(rocket->transform().position(), superBall->OffScreenPosition());
}

// The super ball leaves first, explodes on the block (taking it), the reserve ball is back in the
// launcher, the other balls follow, and the volley ends when they are back.
TEST_F(SuperBallTest, VolleyWithTheSuperBallExplodesOnTheBlockAndEndsWithTheOtherBalls) {
    sv::Ball* first = launcher->Balls()[0].get();
    ASSERT_TRUE(superBall->BtnActive()->Press());
    int ended = 0;
    eng::CallbackToken token = sv::Events::TurnEnd.Add([&ended] { ++ended; });
    launcher->EndDrag();
    ASSERT_TRUE(launcher->IsVolleyInFlight());
    ASSERT_TRUE(FramesUntil([this] { return !rocket->gameObject()->activeSelf(); }, 600)) << "it exploded";
    EXPECT_EQ(launcher->Balls()[0].get(), first) << "the reserve ball is back in its place";
    EXPECT_TRUE(first->IsSpriteShown());
    EXPECT_TRUE(launcher->IsVolleyInFlight()) << "the other balls still have to fly";
    ASSERT_TRUE(
        FramesUntil([this] { return f.BlockAt("15G") == nullptr || Destroyed(f.BlockAt("15G")); }, 120));
    ASSERT_TRUE(FramesUntil([&ended] { return ended > 0; }, 3600));
    sv::Events::TurnEnd.Remove(token);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(launcher->Balls().size(), 4u);
    EXPECT_FALSE(first->isthrow) << "the reserve ball was never launched";

    // A second super ball volley: nothing above the launcher now, so it bounces off the top wall and
    // explodes on the floor; it never leaves the field.
    ASSERT_TRUE(FramesUntil([this] { return launcher->IsReadyToLaunch() && f.gm->CheckValidPlay(); }));
    ASSERT_TRUE(superBall->BtnActive()->Press());
    launcher->EndDrag();
    ASSERT_TRUE(launcher->IsVolleyInFlight());
    ASSERT_TRUE(FramesUntil([this] { return !rocket->gameObject()->activeSelf(); }, 600));
    EXPECT_FALSE(eng::logcapture::Contains("ball out of the field"));
    EXPECT_EQ(launcher->Balls()[0].get(), first);
}

TEST_F(PowerUpTest, ObstacleDestroyerIsUsableOnlyWhileObstaclesAreOnTheBoard) {
    Build(TwoRows(), sv::GameMode::Normal, false, [](PowerUpTest& t) {
        eng::Transform* scene = &t.f.gm->transform().parent()->gameObject()->transform();
        sv::ObstaclePrefabs::BuildSpawner(scene, t.f.gm, t.f.pool);
    });
    StartLevel();
    inventory->IncrementPowerUpsValue(PowerUpType::ObstacleDestroy, 2);
    sv::PowerUpHandler* destroyer = PowerUp(PowerUpType::ObstacleDestroy);
    sv::ObstaclesSpawner* spawner = f.gm->ObsSpawner();
    ASSERT_TRUE(spawner);
    ASSERT_EQ(spawner->GetObstacleActiveCount(), 0);
    sv::Events::PostTurnStart.Invoke();
    EXPECT_FALSE(Clickable(PowerUpType::ObstacleDestroy)) << "no obstacle, though uses are left";
    destroyer->UpdateButtonAndCounterText();
    destroyer->BtnActive()->Press();
    EXPECT_EQ(Counter(PowerUpType::ObstacleDestroy), "x2") << "nothing to destroy: nothing spent";

    spawner->StartCoroutine(spawner->CreateObstacule({sv::ObstaculeType::WanderingMeteor}));
    ASSERT_TRUE(FramesUntil([spawner] { return spawner->GetObstacleActiveCount() == 1; }));
    sv::Events::PostTurnStart.Invoke();
    ASSERT_TRUE(Clickable(PowerUpType::ObstacleDestroy));
    ASSERT_TRUE(destroyer->BtnActive()->Press());
    EXPECT_EQ(Counter(PowerUpType::ObstacleDestroy), "x1");
    ASSERT_TRUE(FramesUntil([spawner] { return spawner->GetObstacleActiveCount() == 0; }));
    EXPECT_FALSE(Clickable(PowerUpType::ObstacleDestroy)) << "until the next row push";
    sv::Events::PostTurnStart.Invoke();
    EXPECT_FALSE(Clickable(PowerUpType::ObstacleDestroy)) << "and then only with obstacles left";
}

}  // namespace
}  // namespace powerup_test
