/*
 * Checks a block's life on the board: hit points and look, damage from balls, destruction, the
 * freed star that buffs passing balls, and the reset for reuse. BoardFixture supplies the board,
 * pool, game manager and balls; a test builds records, starts the level and then finds blocks by
 * cell name. Some tests call the collision handlers directly to control the exact order of events,
 * others launch balls and let physics make the contacts. Destruction must take effect once however
 * many contacts arrive, and a pooled block must come back without traces of its last use.
 */
#include "gameplay/Block.h"

#include <gtest/gtest.h>

#include "audio/FxManager.h"
#include "core/Events.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Renderers.h"
#include "engine/render/SpriteFactory.h"
#include "engine/render/TextMesh.h"
#include "gameplay/BoardFixture.h"
#include "gameplay/BuffStar.h"
#include "scenes/FxPrefabs.h"
#include "scenes/HudPrefabs.h"
#include "ui/txtDamage.h"

namespace {

using sv::CellType;
using svtest::Record;
namespace board = sv::board;

class BlockTest : public ::testing::Test {
  protected:
    svtest::BoardFixture f;

    /// A level of one row: an ordinary block "15A" and a star "15B", with hit points 9.
    void BuildRow() {
        // 14A lies one row step away from the other two, so destroying 15A or 15B does not leave
        // the level without blocks.
        f.Build({Record("15A", 0, 0), Record("15B", 1, 0, CellType::BlockStart),
                 Record("14A", 0, board::kRowStep)});
        f.StartLevel();
    }
    // Hands the block a contact made for this ball, so a hit needs no flight and no physics step
    // and happens exactly once per call.
    void Hit(sv::Block* block, sv::Ball* ball) {
        block->OnCollisionEnter2D(svtest::BoardFixture::ContactWith(ball));
    }
};

TEST_F(BlockTest, SpritesCycleWithHitPointsAndTheNumberIsAlwaysShown) {
    f.Build({Record("15A", 0, 0)});
    auto config = std::make_shared<sv::Block_SO>();
    for (int i = 0; i < 3; ++i) config->blocksSprites.push_back(eng::SpriteFactory::Circle(0.1f + i * 0.1f));
    sv::Block* block = f.pool->GetBlock(CellType::Block);
    // The sprites have to be in place before SetHits, which picks one by hit points modulo their
    // number: 5 mod 3 gives index 2, and 12 mod 3 gives index 0.
    block->blockSO = config;
    block->SetHits(5, 0, false);
    EXPECT_EQ(block->colorIni(), config->blocksSprites[2]) << "5 mod 3";
    EXPECT_EQ(block->text->text, "5");
    block->SetHits(4, 2, true);
    EXPECT_EQ(block->HealthPoints(), 12);
    EXPECT_EQ(block->colorIni(), config->blocksSprites[0]);
    // Multiplied like the 4 that became 12 above, this base would overflow an int, so the result
    // has to stop at the largest value.
    block->SetHits(2147483647, 3, true);
    EXPECT_EQ(block->HealthPoints(), 2147483647) << "the largest hit-point base saturates";
}

// A freed star parks where it belongs in the figure, often over a live block: it draws under that
// block, so the block's number stays readable; back in the pool the star block draws as before.
TEST_F(BlockTest, AFreedStarDrawsUnderLiveBlocks) {
    BuildRow();
    sv::Block* live = f.BlockAt("15A");
    sv::Block* star = f.BlockAt("15B");
    ASSERT_TRUE(live && star && star->starSprite);
    // Saved while the star is live: freeing it changes the order, and ResetBlock must restore
    // exactly this value.
    const int liveStarOrder = star->starSprite->sortingOrder;
    EXPECT_GT(liveStarOrder, live->SpriteRenderer()->sortingOrder) << "a star block shows its star";
    // One hit point left, so a single hit from an ordinary ball frees the star.
    star->SetHealthPoints(1);
    Hit(star, f.MakeBall());
    ASSERT_TRUE(star->IsDestroy());
    EXPECT_LT(star->starSprite->sortingOrder, live->SpriteRenderer()->sortingOrder);
    EXPECT_LT(star->starSprite->sortingOrder, live->text->sortingOrder);
    star->ResetBlock();
    EXPECT_EQ(star->starSprite->sortingOrder, liveStarOrder);
}

TEST_F(BlockTest, BlocksFillTheirCellsWhateverTheirKind) {
    // After the board's scale every kind covers most of its 0.455 x 0.45 cell and stays inside it.
    f.Build({Record("15A", 0, 0), Record("15B", 1, 0, CellType::BlockRectangle),
             Record("15C", 2, 0, CellType::BlockRectangle90), Record("15D", 3, 0, CellType::BlockStart),
             Record("15E", 4, 0, CellType::Triangle0), Record("15F", 5, 0, CellType::Triangle90),
             Record("15G", 6, 0, CellType::Triangle180), Record("15H", 7, 0, CellType::Triangle270)});
    f.StartLevel();
    for (const auto& [cell, block] : f.board->DicBlockPosCell()) {
        eng::Rect r = block->BlockCollider()->bounds();
        float longSide = std::max(r.width, r.height);
        // Staying within one column and row step keeps neighbouring colliders from overlapping.
        // The lower limit below applies to the longer side because the rectangle kinds are narrow
        // in the other direction.
        EXPECT_LE(r.width, board::kColumnStep) << cell;
        EXPECT_LE(r.height, board::kRowStep) << cell;
        EXPECT_GE(longSide, 0.4f) << cell;
    }
    EXPECT_NEAR(f.BlockAt("15E")->transform().localScale().x, 0.45f + 0.13f, 1e-5f)
        << "triangles drawn larger";
    EXPECT_NEAR(f.BlockAt("15A")->transform().localScale().x, 0.7f, 1e-5f) << "LevelData.distance";
}

TEST_F(BlockTest, HitTakesTheBallsDamageAndDestroysAtZero) {
    BuildRow();
    sv::Block* block = f.BlockAt("15A");
    sv::Ball* ball = f.MakeBall();
    Hit(block, ball);
    EXPECT_EQ(block->HealthPoints(), 8);
    EXPECT_EQ(block->text->text, "8");
    block->SetHealthPoints(1);
    // Damage is not cut off at the remaining hit points: 1 - 2 leaves -1, so destruction has to
    // trigger at zero or below, not at exactly zero.
    ball->BuffBall();
    Hit(block, ball);
    EXPECT_EQ(block->HealthPoints(), -1) << "a buffed ball takes 2";
    EXPECT_TRUE(block->IsDestroy());
    EXPECT_FALSE(block->gameObject()->activeSelf()) << "back to the pool";
}

TEST_F(BlockTest, TwoBallsOnADyingBlockCountScoreAndFreeItOnce) {
    for (CellType kind : {CellType::Block, CellType::BlockStart}) {
        // Each kind gets a board of its own with a single block, so that destroying the block
        // completes the level and fires the event used below.
        svtest::BoardFixture s;
        s.Build({Record("15A", 0, 0, kind)});
        s.StartLevel();
        sv::Block* block = s.BlockAt("15A");
        block->SetHealthPoints(1);
        sv::Ball* first = s.MakeBall();
        sv::Ball* second = s.MakeBall();
        // The second ball's contact of the same step reaches the block while its destruction is
        // still under way: here the level completes inside it and a handler passes the hit on.
        auto token = sv::Events::OnCompleteLevel.Add(
            [&] { block->OnCollisionEnter2D(svtest::BoardFixture::ContactWith(second)); });
        block->OnCollisionEnter2D(svtest::BoardFixture::ContactWith(first));
        // The handler refers to locals of this loop pass, while the event outlives them, so it
        // must be removed before they go out of scope.
        sv::Events::OnCompleteLevel.Remove(token);
        block->OnCollisionEnter2D(svtest::BoardFixture::ContactWith(second));
        block->DestroyBlock();
        EXPECT_EQ(s.gm->BlockLeft(), 0) << static_cast<int>(kind);
        // From 1 hit point the first hit leaves 0; a second hit that was counted would show as a
        // negative number.
        EXPECT_EQ(block->HealthPoints(), 0) << static_cast<int>(kind) << ": hit once";
        EXPECT_TRUE(block->IsDestroy());
    }
}

TEST_F(BlockTest, RealContactsOfTwoBallsInOneStepDestroyTheBlockOnce) {
    BuildRow();
    sv::Block* block = f.BlockAt("15A");
    block->SetHealthPoints(1);
    eng::Vec3 at = block->transform().position();
    int left = f.gm->BlockLeft();
    // Both balls start equally far from the block's centre line and rise at the same speed, so
    // they arrive in the same step. In 0.1 s they could travel 1 unit, twice the distance to the
    // block's centre.
    f.MakeBall({at.x - 0.1f, at.y - 0.5f}, {0, 10});
    f.MakeBall({at.x + 0.1f, at.y - 0.5f}, {0, 10});
    f.Run(0.1f);
    EXPECT_TRUE(block->IsDestroy());
    EXPECT_EQ(f.gm->BlockLeft(), left - 1);
}

TEST_F(BlockTest, BallStuckOnABlockIsPushedOffAndCountsAHit) {
    BuildRow();
    sv::Block* block = f.BlockAt("15A");
    sv::Ball* ball = f.MakeBall();
    // Clears earlier log lines, so that the warning looked for below can come only from this
    // contact.
    eng::logcapture::Clear();
    block->OnCollisionStay2D(svtest::BoardFixture::ContactWith(ball));
    EXPECT_EQ(block->HealthPoints(), 8);
    EXPECT_TRUE(
        eng::logcapture::Contains("force ball stuck: Ball, collider enable: True", eng::LogLevel::Warning));
    // The push shows as velocity after a frame has run.
    f.Frame();
    EXPECT_GT(ball->Rb2D()->velocity().Length(), 0.0f);

    // Two contacts that must not count follow: first a ball that moves, then one at rest inside a
    // worm hole. A mistake in either would bring the hit points below 8.
    ball->Rb2D()->SetVelocity({0, 5});
    block->OnCollisionStay2D(svtest::BoardFixture::ContactWith(ball));
    ball->Rb2D()->SetVelocity({});
    ball->isInWormHole = true;
    block->OnCollisionStay2D(svtest::BoardFixture::ContactWith(ball));
    EXPECT_EQ(block->HealthPoints(), 8) << "a moving ball or one in a worm hole is not stuck";
}

TEST_F(BlockTest, DestroyedStarBecomesAFreedStarThatFliesHomeAndResetsForReuse) {
    BuildRow();
    sv::Block* star = f.BlockAt("15B");
    // Gives the list an entry, so that the check after ResetBlock proves it was emptied.
    star->ListTarget().push_back("15A");
    star->DestroyBlock();
    EXPECT_TRUE(star->gameObject()->activeSelf()) << "a freed star stays on the board";
    EXPECT_FALSE(star->BlockCollider()->enabled()) << "balls pass through it";
    EXPECT_FALSE(star->text->enabled());
    // The body is hidden through its alpha, not by deactivating the object, because the star and
    // its bubble still have to show.
    EXPECT_EQ(star->SpriteRenderer()->color.a, 0.0f);
    EXPECT_TRUE(star->starBrightness->gameObject()->activeSelf());
    EXPECT_TRUE(star->buffStarHandler->burbuja->activeSelf());
    EXPECT_TRUE(star->IsStarMoving());
    // Waits out the pause before the flight and the flight itself, plus 0.05 s so that the end
    // does not depend on how the frames fall.
    f.Run(f.gm->timePreMoveStar + f.gm->timeMoveStar + 0.05f);
    EXPECT_FALSE(star->IsStarMoving());
    EXPECT_EQ(star->transform().parent(), &f.gm->transform());
    EXPECT_NEAR(star->transform().localPosition().x, -5 * board::kColumnStep, 1e-4f);

    // Undoes all that freeing changed: collider, number, colour, glow, bubble and targets.
    // Anything left over would appear on the next block that the pool hands out.
    star->ResetBlock();
    EXPECT_FALSE(star->gameObject()->activeSelf());
    EXPECT_FALSE(star->IsDestroy());
    EXPECT_TRUE(star->ListTarget().empty());
    EXPECT_TRUE(star->BlockCollider()->enabled());
    EXPECT_TRUE(star->text->enabled());
    EXPECT_EQ(star->SpriteRenderer()->color, eng::Color::White());
    EXPECT_FALSE(star->starBrightness->gameObject()->activeSelf());
    EXPECT_FALSE(star->buffStarHandler->burbuja->activeSelf());
}

TEST_F(BlockTest, FreedStarBuffsAPassingBallOnce) {
    BuildRow();
    sv::Block* star = f.BlockAt("15B");
    star->DestroyBlock();
    sv::BuffStar* buff = star->buffStarHandler.get();
    sv::Ball* ball = f.MakeBall();
    buff->OnTriggerEnter2D(ball->BallCollider());
    EXPECT_TRUE(ball->IsBuff());
    EXPECT_EQ(ball->Damage(), 2);
    EXPECT_TRUE(star->particuleBuff->isPlaying()) << "the burst for a ball it buffs";
    // The burst is stopped by hand; otherwise it could still be playing from the first contact and
    // hide whether the second one started it again.
    star->particuleBuff->Stop(true);
    buff->OnTriggerEnter2D(ball->BallCollider());
    EXPECT_FALSE(star->particuleBuff->isPlaying()) << "nothing for a ball already buffed";
    EXPECT_EQ(ball->Damage(), 2) << "never more than double";
}

TEST_F(BlockTest, RealBallThroughAFreedStarIsBuffedButBouncesOffALiveOne) {
    BuildRow();
    sv::Block* star = f.BlockAt("15B");
    eng::Vec3 at = star->transform().position();
    // Starts 0.6 below the star at speed 8, enough to cover 1.2 units in the 0.15 s run: up to the
    // star and back off it.
    sv::Ball* bouncer = f.MakeBall({at.x, at.y - 0.6f}, {0, 8});
    f.Run(0.15f);
    EXPECT_FALSE(bouncer->IsBuff()) << "the bonus star sits inside the live star's collider";
    EXPECT_LT(bouncer->Rb2D()->velocity().y, 0.0f) << "bounced";
    EXPECT_TRUE(star->IsDestroy()) << "and the hit freed the star (1 hit point)";

    // Uses the position read while the star was live, since a freed star later leaves its cell.
    // The same launch now goes through, because the collider is off and the buff's trigger is what
    // the ball meets.
    sv::Ball* passer = f.MakeBall({at.x, at.y - 0.6f}, {0, 8});
    f.Run(0.2f);
    EXPECT_TRUE(passer->IsBuff());
}

/// The row of BuildRow in a scene that also has the effects service and the floating-text pool.
class BlockFeedbackTest : public ::testing::Test {
  protected:
    using TypeFx = sv::FxManager::TypeFx;
    svtest::BoardFixture f;
    sv::FxManager* fx = nullptr;

    void SetUp() override {
        // The callback adds the effects service and the text prefab while the board is being
        // built, so both are there before the level starts.
        f.Build({Record("15A", 0, 0), Record("15B", 1, 0, CellType::BlockStart),
                 Record("14A", 0, board::kRowStep)},
                9, [this](svtest::BoardFixture& s) {
                    fx = sv::FxPrefabs::BuildFxManager(nullptr);
                    s.pool->textDamagePrefab = [](eng::Transform* parent) -> eng::Component* {
                        return sv::HudPrefabs::BuildDamageText(parent);
                    };
                });
        f.StartLevel();
    }
    /// The floating texts showing now.
    std::vector<sv::txtDamage*> Shown() const {
        std::vector<sv::txtDamage*> out;
        // Finished texts stay under the pool as inactive objects, so the active ones have to be
        // picked out.
        for (auto* t : f.pool->gameObject()->GetComponentsInChildren<sv::txtDamage>(true))
            if (t->gameObject()->activeSelf()) out.push_back(t);
        return out;
    }
    /// The effects of a type playing now, with where they play.
    std::vector<eng::Vec3> Playing(TypeFx type) const {
        std::vector<eng::Vec3> out;
        for (auto* p : fx->Pool(type))
            if (p->isPlaying()) out.push_back(p->transform().position());
        return out;
    }
};

TEST_F(BlockFeedbackTest, EachHitFloatsItsDamageInTheBallsColour) {
    sv::Block* block = f.BlockAt("15A");
    const eng::Vec3 at = block->transform().position();
    sv::Ball* ball = f.MakeBall();
    block->OnCollisionEnter2D(svtest::BoardFixture::ContactWith(ball));
    auto shown = Shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->txt_damage->text, "1");
    EXPECT_EQ(shown[0]->txt_damage->color, eng::Color::White()) << "an ordinary ball";
    EXPECT_EQ(shown[0]->typeinfoText, sv::TypeInfoText::damage);
    // The text takes the block's x and y but has z 0.
    EXPECT_EQ(shown[0]->transform().position(), (eng::Vec3{at.x, at.y, 0}));

    ball->BuffBall();
    block->OnCollisionEnter2D(svtest::BoardFixture::ContactWith(ball));
    shown = Shown();
    ASSERT_EQ(shown.size(), 2u) << "a second text while the first still rises";
    // The newer text is expected second in the list, after the one that is still rising.
    EXPECT_EQ(shown[1]->txt_damage->text, "2");
    EXPECT_EQ(shown[1]->txt_damage->color, ball->TrailColorBuff().Evaluate(0)) << "a buffed ball";

    // Two seconds are enough for both texts to finish and become inactive again.
    f.Run(2);
    EXPECT_TRUE(Shown().empty()) << "the texts went back to the pool";
    EXPECT_TRUE(Playing(TypeFx::BLOCK_DESTROY).empty()) << "no block was destroyed";
}

TEST_F(BlockFeedbackTest, DestroyedBlocksBurstAndFreedStarsAlsoShine) {
    sv::Block* block = f.BlockAt("15A");
    sv::Block* star = f.BlockAt("15B");
    // Read before the star is destroyed, because a freed star moves away while its effect must
    // stay where it was freed.
    const eng::Vec3 starAt = star->transform().position();
    block->DestroyBlock();
    ASSERT_EQ(Playing(TypeFx::BLOCK_DESTROY).size(), 1u);
    EXPECT_TRUE(Playing(TypeFx::STAR_FREE).empty());
    star->DestroyBlock();
    // No time passes between the two calls, so the first block's burst is still playing and the
    // count goes to 2.
    ASSERT_EQ(Playing(TypeFx::BLOCK_DESTROY).size(), 2u);
    ASSERT_EQ(Playing(TypeFx::STAR_FREE).size(), 1u);
    EXPECT_EQ(Playing(TypeFx::STAR_FREE)[0], starAt) << "where the star was freed";
    star->DestroyBlock();
    EXPECT_EQ(Playing(TypeFx::STAR_FREE).size(), 1u) << "a star is freed once";
}

TEST_F(BlockFeedbackTest, BonusStarShowsX2OnlyForABallItBuffs) {
    sv::Block* star = f.BlockAt("15B");
    star->DestroyBlock();
    sv::BuffStar* buff = star->buffStarHandler.get();
    sv::Ball* ball = f.MakeBall();
    buff->OnTriggerEnter2D(ball->BallCollider());
    auto shown = Shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->txt_damage->text, "x2");
    EXPECT_EQ(shown[0]->typeinfoText, sv::TypeInfoText::buff);
    EXPECT_EQ(shown[0]->txt_damage->color, ball->TrailColorBuff().Evaluate(0));
    EXPECT_EQ(shown[0]->transform().position(), buff->transform().position());
    buff->OnTriggerEnter2D(ball->BallCollider());
    EXPECT_EQ(Shown().size(), 1u) << "nothing for a ball already buffed";
}

TEST_F(BlockTest, SuperBallDestroysTheBlockAfterTheExplosionDelayWithoutTakingHitPoints) {
    BuildRow();
    sv::Block* block = f.BlockAt("15A");
    sv::Ball* ball = f.MakeBall();
    ball->PowerUp(true, 1);
    Hit(block, ball);
    // The contact only starts the delay: the hit points stay at 9, and the block goes when the
    // explosion comes.
    EXPECT_EQ(block->HealthPoints(), 9);
    EXPECT_FALSE(block->IsDestroy());
    f.Run(ball->ExplodeDelayRocket() + 0.05f);
    EXPECT_TRUE(block->IsDestroy());
}

TEST_F(BlockTest, NewBlocksFadeIn) {
    std::vector<sv::BlockData> rows;
    // The names count down as the rows go up: row 0 is 15A and row 6 is 9A, the one that
    // PushDownCells brings in.
    for (int r = 0; r < 7; ++r) rows.push_back(Record(std::to_string(15 - r) + "A", 0, r * board::kRowStep));
    f.Build(rows);
    f.StartLevel();
    f.board->PushDownCells(1);  // the seventh row enters, fading in
    sv::Block* block = f.BlockAt("9A");
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->SpriteRenderer()->color.a, 0.0f);
    f.Run(f.board->blockRowDelayStart / 2);
    float half = block->SpriteRenderer()->color.a;
    EXPECT_GT(half, 0.0f);
    EXPECT_LT(half, 1.0f);
    // Together with the half above this makes one and a half fade times, so the fade has ended and
    // alpha must be exactly 1.
    f.Run(f.board->blockRowDelayStart);
    EXPECT_EQ(block->SpriteRenderer()->color.a, 1.0f);
    EXPECT_EQ(block->text->color.a, 1.0f);
}

TEST_F(BlockTest, AimedAtStarSwellsUntilTheAimMovesOn) {
    BuildRow();
    sv::Block* star = f.BlockAt("15B");
    eng::Transform& image = star->starSprite->transform();
    star->SetStartAnimAim(true);
    // Half a period is the middle of the pulse, where the star is well above its normal size.
    f.Run(sv::board::kAimPulsePeriod / 2);
    EXPECT_GT(image.localScale().x, 1.1f);
    star->SetStartAnimAim(false);
    // Once the aim moves on, the scale has to return to exactly 1 within 0.2 s, not stay at
    // whatever the pulse had reached.
    f.Run(0.2f);
    EXPECT_EQ(image.localScale().x, 1.0f);
}

}  // namespace
