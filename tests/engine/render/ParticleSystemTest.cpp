/*
 * Checks particle bursts and trails by stepping a world at 60 frames a second and reading what the
 * render system drew. Make prepares an effect without playing it; the tests then play, emit or
 * stop it and compare particle counts with the commands of the last frame. Counts change as soon
 * as Play, Emit or Stop(true) is called, while drawn results need a frame first. Ages are given in
 * seconds, so the loops' frame counts are chosen to fall on one side of a lifetime.
 */
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TrailRenderer.h"

using namespace eng;

namespace {
constexpr float kFrame = 1.0f / 60.0f;

struct ParticleTest : ::testing::Test {
    World world;
    // Built from world, so it must be declared after it. The world owns the system; this is only a
    // pointer for reading frames.
    RenderSystem* render = world.AddSystem(std::make_unique<RenderSystem>(RenderOptions{}));
    // Settings are written before the one frame run here, and Play is left to the test, so the
    // effect comes back idle.
    ParticleSystem* Make(int burst, float lifetime) {
        GameObject* go = world.CreateGameObject("fx");
        go->transform().SetPosition({1, 2});
        auto* ps = go->AddComponent<ParticleSystem>();
        ps->burstCount = burst;
        ps->main.startLifetime = lifetime;
        ps->main.duration = 0.2f;
        world.Frame(kFrame);
        return ps;
    }
    // Takes the sprite centre of every command in draw order, which makes sense only while
    // particles are all that is drawn.
    std::vector<Vec2> Drawn() {
        std::vector<Vec2> out;
        for (const DrawCommand& c : render->lastFrame().commands()) out.push_back(c.sprite.center);
        return out;
    }
};
}  // namespace

TEST_F(ParticleTest, BurstEmitsItsCountAndPlayingEndsWithTheLastParticle) {
    ParticleSystem* ps = Make(25, 0.5f);
    EXPECT_FALSE(ps->isPlaying());
    ps->Play();
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_EQ(ps->particleCount(), 25u);
    world.Frame(kFrame);
    EXPECT_EQ(render->lastFrame().size(), 25u);

    // Still playing after the emission time while particles live; over once they have died.
    for (int i = 0; i < 20; ++i) world.Frame(kFrame);
    // 21 frames are 0.35 s: past the 0.2 s of emission but short of the 0.5 s lifetime. The next
    // 15 bring it to 0.6 s, when all particles have died.
    EXPECT_TRUE(ps->isPlaying());
    for (int i = 0; i < 15; ++i) world.Frame(kFrame);
    EXPECT_EQ(ps->particleCount(), 0u);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_EQ(render->lastFrame().size(), 0u);
}

TEST_F(ParticleTest, EmissionIsCappedAndStopClears) {
    ParticleSystem* ps = Make(10, 5);
    ps->main.maxParticles = 15;
    ps->Play();
    ps->Emit(10);
    // The burst of 10 and the 10 emitted ask for 20, and the cap cuts the second batch to 5.
    EXPECT_EQ(ps->particleCount(), 15u);
    ps->Stop();
    EXPECT_FALSE(ps->isPlaying());
    world.Frame(kFrame);
    EXPECT_EQ(ps->particleCount(), 15u);  // stopped: the particles alive finish their lives
    ps->Stop(true);
    EXPECT_EQ(ps->particleCount(), 0u);
    ps->Play();
    ps->gameObject()->SetActive(false);  // a pooled effect put away starts clean
    EXPECT_EQ(ps->particleCount(), 0u);
    EXPECT_FALSE(ps->isPlaying());
}

TEST_F(ParticleTest, ParticlesMoveInScaledTimeAndRepeatWithTheSameSeed) {
    ParticleSystem* ps = Make(8, 1);
    ps->main.gravity = 9.8f;
    // Without a start speed, gravity alone moves the particles, so the paused frame must show them
    // all exactly at the object's place.
    ps->main.startSpeedMin = ps->main.startSpeedMax = 0;
    Random::InitState(99);
    ps->Play();
    Time::SetTimeScale(0);
    world.Frame(kFrame);
    EXPECT_EQ(Drawn(), std::vector<Vec2>(8, Vec2{1, 2}));  // paused: nothing moves
    Time::SetTimeScale(1);
    for (int i = 0; i < 30; ++i) world.Frame(kFrame);
    std::vector<Vec2> first = Drawn();
    ASSERT_EQ(first.size(), 8u);
    // The fall is 0.5 * 9.8 * 0.5² = 1.225. Asking for 80% of it, a y below 1.02, leaves room for
    // stepwise integration.
    EXPECT_LT(first[0].y, 2 - 0.5f * 9.8f * 0.25f * 0.8f);  // half a second of gravity pulls them down

    ps->main.startSpeedMin = 1;
    ps->main.startSpeedMax = 3;
    auto run = [&] {
        // Seeding has to come before Play, which emits the burst, and Stop(true) removes what the
        // previous run left, so both runs start alike.
        Random::InitState(5);
        ps->Stop(true);
        ps->Play();
        for (int i = 0; i < 10; ++i) world.Frame(kFrame);
        return Drawn();
    };
    EXPECT_EQ(run(), run());
}

// How many particles a window emits depends on its frames; the game's draws must not.
TEST_F(ParticleTest, ParticlesDrawNothingFromTheGameStream) {
    ParticleSystem* ps = Make(12, 0.5f);
    // Read after Make, so only Play and Emit are measured.
    const uint64_t draws = Random::DrawCount();
    ps->Play();
    ps->Emit(5);
    EXPECT_EQ(ps->particleCount(), 17u);
    EXPECT_EQ(Random::DrawCount(), draws);
}

TEST_F(ParticleTest, TrailPointsAgeOutAndWidthGoesFromHeadToTail) {
    GameObject* go = world.CreateGameObject("ball");
    auto* trail = go->AddComponent<TrailRenderer>();
    trail->time = 0.2f;
    trail->startWidth = 0.1f;
    trail->endWidth = 0;
    for (int i = 0; i < 6; ++i) {
        go->transform().SetPosition({0.1f * i, 0});
        world.Frame(kFrame);
    }
    ASSERT_EQ(render->lastFrame().size(), 1u);
    const DrawLine& line = render->lastFrame().commands()[0].line;
    // Points run from the oldest to the newest, so back() is the head, at the object's last place,
    // and has startWidth.
    EXPECT_EQ(line.points.back(), (Vec2{0.5f, 0}));
    EXPECT_FLOAT_EQ(line.widths.back(), 0.1f);
    EXPECT_LT(line.widths.front(), line.widths.back());

    // 20 frames are 0.33 s, longer than the trail's 0.2 s. The point at the object itself stays.
    for (int i = 0; i < 20; ++i) world.Frame(kFrame);  // standing still: the old points die
    EXPECT_EQ(trail->pointCount(), 1u);

    go->SetActive(false);  // moved while away: no streak from the old place
    go->transform().SetPosition({3, 3});
    go->SetActive(true);
    world.Frame(kFrame);
    EXPECT_EQ(trail->pointCount(), 1u);
    // One point makes no line, so nothing is queued.
    EXPECT_EQ(render->lastFrame().size(), 0u);
}
