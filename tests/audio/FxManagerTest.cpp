/*
 * Plays particle effects through FxManager and checks which pooled instance each play uses and
 * when it falls idle. The fixture fills the manager's fxList, PlayFx looks a type up there and
 * returns its duration, and the tests step the world at 60 frames a second and read Pool to see
 * what happened. The pool keeps its instances between plays, so the order of plays and frames
 * decides whether one is reused or added. The last test does the same with the effects built by
 * FxPrefabs.
 */
#include "audio/FxManager.h"

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/scene/World.h"
#include "scenes/FxPrefabs.h"

namespace {

using sv::FxManager;
using TypeFx = FxManager::TypeFx;

// Six particles at once that live 0.2 s, so the effect is over after about 12 frames at 60 a
// second.
eng::ParticleSystem* ShortBurst(eng::Transform* parent) {
    auto* fx = eng::CreateGameObject("Burst", parent)->AddComponent<eng::ParticleSystem>();
    fx->main.duration = 0;
    fx->main.startLifetime = 0.2f;
    fx->burstCount = 6;
    return fx;
}

// Left alone this would emit for ever, so an end to it has to come from the manager.
eng::ParticleSystem* Looping(eng::Transform* parent) {
    eng::ParticleSystem* fx = ShortBurst(parent);
    fx->main.loop = true;
    fx->ratePerSecond = 30;
    return fx;
}

class FxManagerTest : public ::testing::Test {
  protected:
    FxManagerTest() {
        // A fixed seed keeps the particles the same from run to run.
        eng::Random::InitState(3);
        manager = world.CreateGameObject("FxManager")->AddComponent<FxManager>();
        // The second entry has a duration but no template, for the test of a type that cannot show
        // anything.
        manager->fxList = {{"Block", TypeFx::BLOCK_DESTROY, ShortBurst, 0.4f},
                           {"Row", TypeFx::PU_DESTROY_ROW, {}, 0.7f}};
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Frame(1.0f / 60.0f);
    }
    std::vector<std::string> Names(TypeFx type) const {
        std::vector<std::string> out;
        for (auto* fx : manager->Pool(type)) out.push_back(fx->gameObject()->name());
        return out;
    }
    eng::World world;
    // Belongs to a game object in world and is not deleted here.
    FxManager* manager;
};

// A looping template plays for its entry's duration, then its instance is idle again and reused.
TEST_F(FxManagerTest, ALoopingTemplateEndsAfterItsDurationAndIsReused) {
    manager->fxList.push_back({"Rocket", TypeFx::PU_ROCKET_BOMB, Looping, 0.5f});
    EXPECT_FLOAT_EQ(manager->PlayFx(TypeFx::PU_ROCKET_BOMB, {}), 0.5f);
    eng::ParticleSystem* first = manager->Pool(TypeFx::PU_ROCKET_BOMB).at(0);
    // 20 frames are 0.33 s, inside the 0.5 s duration. The 40 that follow make 1 s, past the 0.5 s
    // plus the 0.2 s the last particles live.
    Frames(20);
    EXPECT_TRUE(first->isPlaying()) << "still within its duration";
    Frames(40);  // the duration and the last particles' lives are over
    EXPECT_FALSE(first->isPlaying());
    manager->PlayFx(TypeFx::PU_ROCKET_BOMB, {});
    EXPECT_EQ(manager->Pool(TypeFx::PU_ROCKET_BOMB).size(), 1u);
}

TEST_F(FxManagerTest, EffectsAtOnceGetTheirOwnInstancesAndAFinishedOneIsReused) {
    EXPECT_FLOAT_EQ(manager->PlayFx(TypeFx::BLOCK_DESTROY, {1, 2, 0}), 0.4f);
    EXPECT_FLOAT_EQ(manager->PlayFx(TypeFx::BLOCK_DESTROY, {-1, 0, 0}), 0.4f);
    EXPECT_EQ(Names(TypeFx::BLOCK_DESTROY),
              (std::vector<std::string>{"Fx_BLOCK_DESTROY_1", "Fx_BLOCK_DESTROY_2"}));
    // A copy of the list, so the indexes below keep meaning the same two instances after further
    // plays.
    std::vector<eng::ParticleSystem*> pool = manager->Pool(TypeFx::BLOCK_DESTROY);
    EXPECT_EQ(pool[0]->transform().position(), eng::Vec3(1, 2, 0));
    EXPECT_EQ(pool[0]->transform().parent(), &manager->transform());
    EXPECT_TRUE(pool[0]->isPlaying() && pool[1]->isPlaying());

    // 20 frames are 0.33 s, longer than the 0.2 s the particles live.
    Frames(20);  // both bursts have died out
    ASSERT_FALSE(pool[0]->isPlaying());
    manager->PlayFx(TypeFx::BLOCK_DESTROY, {0, -3, 0});
    EXPECT_EQ(manager->Pool(TypeFx::BLOCK_DESTROY).size(), 2u);
    EXPECT_TRUE(pool[0]->isPlaying());
    EXPECT_EQ(pool[0]->transform().position(), eng::Vec3(0, -3, 0));
    // The first instance is busy again, so this play has to take the second idle one rather than
    // add a third.
    manager->PlayFx(TypeFx::BLOCK_DESTROY, {0, 0, 0});
    EXPECT_TRUE(pool[1]->isPlaying());
    EXPECT_EQ(manager->Pool(TypeFx::BLOCK_DESTROY).size(), 2u);
}

TEST_F(FxManagerTest, ATypeWithoutAnEffectShowsNothingAndLastsNothing) {
    EXPECT_FLOAT_EQ(manager->PlayFx(TypeFx::PU_DESTROY_OBSTACULE, {}), 0) << "no entry";
    EXPECT_FLOAT_EQ(manager->PlayFx(TypeFx::PU_DESTROY_ROW, {}), 0) << "an entry without a template";
    EXPECT_TRUE(manager->Pool(TypeFx::PU_DESTROY_ROW).empty());
    // Neither play may leave an empty instance under the manager.
    EXPECT_TRUE(manager->transform().children().empty());
    // Asking for a type that is not listed yields an entry of zero duration instead of failing.
    EXPECT_EQ(manager->GetType(TypeFx::STAR_FREE).duration, 0);
}

}  // namespace

namespace {

TEST(FxPrefabs, EveryShippedEffectEndsWithinTheDurationItReports) {
    // BuildFxManager is given no world, so this one has to exist before the call.
    eng::World world;
    eng::Random::InitState(5);
    sv::FxManager* manager = sv::FxPrefabs::BuildFxManager();
    // Walks the types by number, so a type numbered above 6 is not covered until this bound is
    // raised.
    for (int type = 1; type <= 6; ++type) {
        const auto fx = static_cast<TypeFx>(type);
        const float duration = manager->PlayFx(fx, {0, 0, 0});
        ASSERT_GT(duration, 0) << FxManager::ToString(fx);
        eng::ParticleSystem* instance = manager->Pool(fx).at(0);
        EXPECT_TRUE(instance->isPlaying());
        // The cast drops a part frame and the 2 makes up for it: 0.51 s is 30.6 frames, cut to 30,
        // so 32 are run.
        const int frames = static_cast<int>(duration * 60) + 2;
        for (int i = 0; i < frames; ++i) world.Frame(1.0f / 60.0f);
        EXPECT_FALSE(instance->isPlaying()) << FxManager::ToString(fx);
    }
}

}  // namespace
