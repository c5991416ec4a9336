/*
 * Steps a World by hand at 60 frames per second and checks routines, delayed calls and tweens
 * against the game time that passes, so no test waits on a real clock. Waiter supplies the
 * routines and counters, while TimeTest owns the world and turns seconds into frames. Many tests
 * run some time, read a counter, then stop, cancel or destroy something and run on to see that
 * nothing more happens. The easing test calls the curves directly and needs no world.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/World.h"

namespace {

class Waiter : public eng::Component {
public:
    // Stays negative until WaitOneSecond gets past its wait.
    double finishedAtUnscaled = -1;
    int steps = 0;
    int fired = 0;
    eng::Routine WaitOneSecond() {
        co_await eng::WaitForSeconds{1.0f};
        finishedAtUnscaled = eng::Time::unscaledTime();
    }
    eng::Routine CountFrames() {
        // The loop has no exit of its own, so the routine has to be ended from outside, by
        // StopCoroutine or by deactivating the object.
        while (true) {
            ++steps;
            co_await eng::NextFrame{};
        }
    }
    eng::Routine Inner() { co_await eng::WaitForSeconds{0.5f}; ++steps; }
    // Resumes after Inner has run to its end: steps becomes 1 in Inner, 2 here, and 12 once fired
    // is above zero.
    eng::Routine Outer() {
        co_await Inner();
        ++steps;
        co_await eng::WaitUntil{[this] { return fired > 0; }};
        steps += 10;
    }
};

class TimeTest : public ::testing::Test {
protected:
    // Must be declared before waiter, whose initialiser already uses the world.
    eng::World world;
    Waiter* waiter = world.CreateGameObject("w")->AddComponent<Waiter>();
    // Rounds to whole frames: 0.49 s gives 29 and 0.02 s gives 1, so the two together make 30
    // frames, or 0.5 s.
    void RunSeconds(double s) {
        for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i) world.Frame(1 / 60.0f);
    }
};

TEST_F(TimeTest, OneSecondWaitUnderTimeScaleTwoEndsAfterHalfASecondOfRealTime) {
    // After 29 frames scaled time is about 0.97 s, still short of the wait; the 30th frame brings
    // it to 1 s while unscaled time is at 0.5 s.
    world.clock().timeScale = 2;
    waiter->StartCoroutine(waiter->WaitOneSecond());
    RunSeconds(0.49);
    EXPECT_LT(waiter->finishedAtUnscaled, 0);
    RunSeconds(0.02);
    EXPECT_NEAR(waiter->finishedAtUnscaled, 0.5, 1.0 / 60 + 1e-6);
}

TEST_F(TimeTest, DeactivationStopsRoutinesButInvokeStillFires) {
    waiter->StartCoroutine(waiter->CountFrames());
    // Falls due at 0.2 s, when the object has already been inactive since 0.05 s.
    waiter->Invoke([w = waiter] { ++w->fired; }, 0.2f);
    RunSeconds(0.05);
    int stepsBefore = waiter->steps;
    waiter->gameObject()->SetActive(false);
    RunSeconds(0.3);
    EXPECT_EQ(waiter->steps, stepsBefore);
    EXPECT_EQ(waiter->fired, 1);
    waiter->gameObject()->SetActive(true);
    RunSeconds(0.1);
    EXPECT_EQ(waiter->steps, stepsBefore);  // a stopped routine stays stopped
}

TEST_F(TimeTest, NestedRoutineAndConditionWait) {
    waiter->StartCoroutine(waiter->Outer());
    RunSeconds(0.6);
    EXPECT_EQ(waiter->steps, 2);
    waiter->fired = 1;
    RunSeconds(0.05);
    EXPECT_EQ(waiter->steps, 12);
    // Both the finished outer routine and the nested one must be gone from the world's list.
    EXPECT_EQ(world.routines().Count(), 0u);
}

TEST_F(TimeTest, StoppedRoutineHandleReadsFinished) {
    auto handle = waiter->StartCoroutine(waiter->CountFrames());
    EXPECT_TRUE(handle.IsRunning());
    waiter->StopCoroutine(handle);
    EXPECT_FALSE(handle.IsRunning());
    int steps = waiter->steps;
    RunSeconds(0.1);
    EXPECT_EQ(waiter->steps, steps);
}

TEST_F(TimeTest, RepeatingInvokeAndCancel) {
    waiter->InvokeRepeating([w = waiter] { ++w->fired; }, 0.1f, 0.1f, "tick");
    // 21 frames reach 0.35 s, past the calls at 0.1, 0.2 and 0.3 s but before the one at 0.4 s.
    RunSeconds(0.35);
    EXPECT_EQ(waiter->fired, 3);
    EXPECT_TRUE(waiter->IsInvoking("tick"));
    waiter->CancelInvoke("tick");
    RunSeconds(0.3);
    EXPECT_EQ(waiter->fired, 3);
    EXPECT_FALSE(waiter->IsInvoking());
}

TEST_F(TimeTest, TimersEndWithTheirOwner) {
    // The lambda holds a raw pointer to the component, so the timer has to go with its owner. For
    // the same reason the test reads no counter after the destruction.
    waiter->Invoke([w = waiter] { ++w->fired; }, 0.1f);
    world.Destroy(waiter->gameObject());
    RunSeconds(0.3);  // must not touch the destroyed component
    SUCCEED();
}

TEST(Easing, EveryKindStartsAtZeroAndEndsAtOne) {
    // Counts on the enum values running from 0 without gaps and on OutBounce being the last; a
    // kind placed after it would go unchecked.
    for (int e = 0; e <= static_cast<int>(eng::Ease::OutBounce); ++e) {
        auto ease = static_cast<eng::Ease>(e);
        EXPECT_NEAR(eng::Evaluate(ease, 0), 0, 1e-5) << e;
        EXPECT_NEAR(eng::Evaluate(ease, 1), 1, 1e-5) << e;
    }
    EXPECT_GT(eng::Evaluate(eng::Ease::OutBack, 0.7f), 1.0f);  // overshoots
}

TEST_F(TimeTest, TweenReachesItsEndValueAndCompletesOnce) {
    float value = -1;
    int completed = 0;
    auto& tweens = world.tweens();
    int id = tweens.Value(waiter->gameObject(), 2, 8, 0.5f)
                 .Ease(eng::Ease::OutQuad)
                 .OnUpdate([&](float v) { value = v; })
                 .OnComplete([&] { ++completed; })
                 .id();
    EXPECT_TRUE(tweens.IsTweening(id));
    RunSeconds(0.25);
    EXPECT_GT(value, 2);
    EXPECT_LT(value, 8);
    // Makes 33 frames in all, or 0.55 s, so the tween has run past its end and a second completion
    // would show.
    RunSeconds(0.3);
    EXPECT_FLOAT_EQ(value, 8);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(tweens.IsTweening(id));
}

TEST_F(TimeTest, MoveTweenWithDelayAndCancel) {
    auto* go = waiter->gameObject();
    auto& tweens = world.tweens();
    // Delay and move end together at 0.3 s: the check at 0.05 s falls inside the delay, the one at
    // 0.35 s after the end.
    int id = tweens.Move(go, {4, 0, 0}, 0.2f).Delay(0.1f).id();
    RunSeconds(0.05);
    EXPECT_EQ(go->transform().position().x, 0);
    RunSeconds(0.3);
    EXPECT_FLOAT_EQ(go->transform().position().x, 4);
    bool completed = false;
    id = tweens.Move(go, {0, 0, 0}, 1).OnComplete([&] { completed = true; }).id();
    RunSeconds(0.2);
    // Cancelling leaves the object where it is, with no jump to the end value and no OnComplete
    // call.
    tweens.Cancel(id);
    float x = go->transform().position().x;
    RunSeconds(1);
    EXPECT_FLOAT_EQ(go->transform().position().x, x);
    EXPECT_FALSE(completed);
}

TEST_F(TimeTest, TweenEndsWithItsTarget) {
    auto* other = world.CreateGameObject("target");
    int updates = 0;
    int id = world.tweens().Value(other, 0, 1, 1).OnUpdate([&](float) { ++updates; }).id();
    RunSeconds(0.1);
    world.Destroy(other);
    // The count is taken one frame after the destruction. The tween lasts 1 s, so without its
    // target's end it would still be updating through the next 0.5 s.
    world.Frame(1 / 60.0f);
    int seen = updates;
    RunSeconds(0.5);
    EXPECT_EQ(updates, seen);
    EXPECT_FALSE(world.tweens().IsTweening(id));
}

}  // namespace
