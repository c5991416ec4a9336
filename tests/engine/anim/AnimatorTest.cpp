/*
 * Drives an animator through the frames of a world and checks which clip plays, what its track
 * writes and when its events fire. Clips made by the fixture write into one float, `value`, and
 * most handlers add a word to `calls`, so the effect of a frame can be read straight from the
 * fixture. Triggers and bools are set first and taken up by the next frame, while Play acts at
 * once. The last test evaluates a track alone, without a world.
 */
#include "engine/anim/Animator.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace {

struct AnimatorFixture : ::testing::Test {
    AnimatorFixture() {
        animator = world.CreateGameObject("Hud")->AddComponent<eng::Animator>();
        world.Frame(kFrame);  // past Start
    }
    /// A clip whose one track goes 0 -> `to` over its length, with events at the given times.
    eng::AnimationClip Clip(const std::string& name, float length, float to, bool loop = false) {
        eng::AnimationClip clip{name, length, loop};
        // The setter captures `this`, so a clip must not be played after its fixture is gone. The
        // two keys make `value` grow evenly with clip time: with length 1 and `to` 2, it is 0.5
        // after 0.25 s.
        clip.tracks.push_back({[this](float v) { value = v; }, {{0, 0}, {length, to}}});
        return clip;
    }
    void Frames(int n, float seconds) {
        for (int i = 0; i < n; ++i) world.Frame(seconds);
    }
    static constexpr float kFrame = 1.0f / 60.0f;
    eng::World world;
    // Created inside `world`, so it is usable only while that world lives.
    eng::Animator* animator;
    // No clip here writes a negative number, so -1 means that no track has run yet.
    float value = -1;
    std::vector<std::string> calls;
};

TEST_F(AnimatorFixture, TriggerPlaysClipWhoseEndEventFiresOncePerPlay) {
    auto clip = Clip("Start", 0.9f, 1.0f);
    clip.events.push_back({0.9f, "OnStartAnimEnd"});
    animator->AddClip(clip);
    animator->AddTriggerTransition("StartLevelTrigger", "Start");
    float valueAtEvent = -1;
    // Copying `value` inside the handler shows the order within a frame: tracks are written first,
    // then events fire.
    animator->SetEventHandler("OnStartAnimEnd", [&] {
        calls.push_back("end");
        valueAtEvent = value;
    });

    animator->SetTrigger("StartLevelTrigger");
    animator->SetTrigger("StartLevelTrigger");  // set twice before it is taken: still one play
    world.Frame(kFrame);
    EXPECT_EQ(animator->currentClip(), "Start");
    // The frame that takes the trigger starts the clip at time 0 without advancing it; a step of
    // 1/60 s would already give about 0.019.
    EXPECT_FLOAT_EQ(value, 0.0f);
    // Frames of 0.25 s jump from 0.75 straight past the end at 0.9.
    Frames(6, 0.25f);
    // Clip time runs 0.25, 0.5, 0.75 and is then held at 0.9 in the fourth frame. The two frames
    // after that must not fire the event again.
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_FLOAT_EQ(valueAtEvent, 1.0f) << "the handler sees the clip's end values";
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 1.0f);

    value = 5;  // something else moves the property: a finished clip no longer writes it
    world.Frame(kFrame);
    EXPECT_FLOAT_EQ(value, 5.0f);

    animator->SetTrigger("StartLevelTrigger");
    Frames(10, 0.25f);
    EXPECT_EQ(calls.size(), 2u) << "a second play fires the end event again, once";
}

TEST_F(AnimatorFixture, FollowsScaledGameTimeAndSpeed) {
    auto clip = Clip("Pulse", 1.0f, 2.0f);
    animator->AddClip(clip);
    animator->Play("Pulse");
    world.clock().timeScale = 2;
    animator->speed = 0.5f;
    Frames(15, 1.0f / 60.0f);  // 0.25 s of real time, 0.5 s of game time, 0.25 s of clip time
    // Pulse climbs from 0 to 2 in one second, so 0.25 s of clip time gives 0.5. The tolerance
    // takes up the rounding summed over 15 frames.
    EXPECT_NEAR(value, 0.5f, 0.01f);
    world.clock().timeScale = 0;
    Frames(10, kFrame);
    EXPECT_NEAR(value, 0.5f, 0.01f) << "a paused game holds the animation";
}

TEST_F(AnimatorFixture, BoolParametersSwitchClipsAndTriggersPlayUntilABoolChanges) {
    animator->AddClip(Clip("Idle", 1.0f, 0.0f, true));
    animator->AddClip(Clip("Aim", 0.5f, 1.0f, true));
    animator->AddClip(Clip("Pop", 0.2f, 3.0f));
    animator->AddBoolState("isAim", false, "Idle");
    animator->AddBoolState("isAim", true, "Aim");
    animator->AddTriggerTransition("pop", "Pop");

    world.Frame(kFrame);
    EXPECT_EQ(animator->currentClip(), "Idle") << "a missing bool reads false";
    animator->SetBool("isAim", true);
    world.Frame(kFrame);
    EXPECT_EQ(animator->currentClip(), "Aim");
    EXPECT_TRUE(animator->GetBool("isAim"));

    animator->SetTrigger("pop");
    // Thirty frames make 0.5 s, well past the 0.2 s of Pop, so a finished trigger clip does not go
    // back to the bool's clip by itself.
    Frames(30, kFrame);
    EXPECT_EQ(animator->currentClip(), "Pop") << "the trigger's clip holds while the bools stay put";
    EXPECT_FLOAT_EQ(value, 3.0f);
    animator->SetBool("isAim", true);  // no change: nothing happens
    world.Frame(kFrame);
    EXPECT_EQ(animator->currentClip(), "Pop");
    animator->SetBool("isAim", false);
    world.Frame(kFrame);
    EXPECT_EQ(animator->currentClip(), "Idle");

    // No frame runs between this and Rebind, so the new value has not been taken up yet and must
    // be dropped, or Aim would play.
    animator->SetBool("isAim", true);
    animator->Rebind();
    world.Frame(kFrame);
    EXPECT_EQ(animator->currentClip(), "Idle") << "back to the entry state, every bool false";
}

TEST_F(AnimatorFixture, LoopingClipFiresItsEventsOnEveryPassEvenWithinOneFrame) {
    auto clip = Clip("Blink", 0.1f, 1.0f, true);
    clip.events.push_back({0.0f, "OnLoopStart"});
    clip.events.push_back({0.05f, "OnMiddle"});
    animator->AddClip(clip);
    animator->SetEventHandler("OnLoopStart", [&] { calls.push_back("start"); });
    animator->SetEventHandler("OnMiddle", [&] { calls.push_back("middle"); });
    animator->Play("Blink");
    // Play itself fires an event placed at time 0, before any frame runs.
    EXPECT_EQ(calls, (std::vector<std::string>{"start"}));
    // The frame passes middle at 0.05, start at 0.1, middle at 0.15, start at 0.2 and middle at
    // 0.25. The last falls right on the end of the frame and still counts.
    world.Frame(0.25f);  // two whole passes and half of a third
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "middle", "start", "middle", "start", "middle"}));
    EXPECT_NEAR(animator->normalizedTime(), 0.5f, 1e-3f);
}

TEST_F(AnimatorFixture, HandlerThatSwitchesClipsEndsTheOldClipsEvents) {
    auto first = Clip("First", 0.5f, 1.0f);
    first.events.push_back({0.2f, "GoSecond"});
    first.events.push_back({0.3f, "Late"});
    animator->AddClip(first);
    animator->AddClip(Clip("Second", 1.0f, 7.0f));
    // Calls back into the animator while it is still going through the events of First.
    animator->SetEventHandler("GoSecond", [&] { animator->Play("Second"); });
    animator->SetEventHandler("Late", [&] { calls.push_back("late"); });
    animator->Play("First");
    // The step from 0 to 0.4 passes both events, 0.2 and 0.3. The first one switches clips, so
    // Late is dropped, and the rest of the frame is not spent on Second: 0.2 s of it would already
    // give 1.4.
    world.Frame(0.4f);
    EXPECT_EQ(animator->currentClip(), "Second");
    EXPECT_TRUE(calls.empty());
    EXPECT_FLOAT_EQ(value, 0.0f) << "the new clip starts at its beginning";
}

TEST_F(AnimatorFixture, MistakesWarnAndChangeNothing) {
    auto clip = Clip("Show", 0.1f, 1.0f);
    clip.events.push_back({0.1f, "NobodyListens"});
    animator->AddClip(clip);
    eng::logcapture::Clear();
    animator->SetTrigger("unknown");
    animator->Play("Missing");
    EXPECT_TRUE(animator->currentClip().empty());
    animator->Play("Show");
    Frames(3, 0.1f);
    animator->Play("Show");
    Frames(3, 0.1f);
    int handlerWarnings = 0;
    for (const auto& e : eng::logcapture::Entries())
        if (e.text.find("no handler for event NobodyListens") != std::string::npos) ++handlerWarnings;
    // Show runs to its end twice but the missing handler is reported once, so a clip played often
    // does not fill the log. The entries are counted by hand because one match alone would not
    // prove this.
    EXPECT_EQ(handlerWarnings, 1);
    EXPECT_TRUE(eng::logcapture::Contains("no clip for trigger unknown", eng::LogLevel::Warning));
    EXPECT_TRUE(eng::logcapture::Contains("no clip named Missing", eng::LogLevel::Warning));
}

TEST(AnimationTrack, EvaluatesBetweenKeysWithEasingAndHoldsOutside) {
    // The setter is null because Evaluate only computes a value and leaves writing it to others.
    eng::AnimationTrack track{nullptr, {{0.5f, 10}, {1.5f, 20}}, eng::Ease::Linear};
    struct Case {
        float t, expected;
    };
    // At t = 1 the track is half way between its keys, so 10 + 0.5 * 10 = 15. Outside the keys the
    // nearest one holds: 10 at t = 0 and 20 at t = 9.
    for (Case c : {Case{0, 10}, Case{0.5f, 10}, Case{1.0f, 15}, Case{1.5f, 20}, Case{9, 20}})
        EXPECT_FLOAT_EQ(track.Evaluate(c.t), c.expected) << "t = " << c.t;
    track.ease = eng::Ease::InQuad;
    // InQuad squares the fraction, so 0.5 becomes 0.25 and the value is 10 + 0.25 * 10 = 12.5.
    EXPECT_FLOAT_EQ(track.Evaluate(1.0f), 12.5f);
}

}  // namespace
