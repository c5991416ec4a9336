/*
 * Checks how a callback list behaves when handlers come and go, including while it is being
 * raised, and how numbered text patterns are filled. Handlers are either lambdas, removed by
 * token, or methods of a component, removed by owner and method and dropped when the owner is
 * destroyed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/CallbackList.h"
#include "engine/core/Format.h"
#include "engine/scene/World.h"

namespace {

struct Listener : eng::Component {
    // Not owned. It must be set before OnceThenLeave is raised, which uses it unchecked; OnValue
    // does not need it.
    eng::CallbackList<int>* list = nullptr;
    std::vector<int> got;
    void OnValue(int v) { got.push_back(v); }
    void OnceThenLeave(int v) {
        got.push_back(v);
        // Runs while the list is still being raised, so the list changes under its own Invoke.
        list->Remove(this, &Listener::OnceThenLeave);
    }
};

TEST(CallbackList, RaisedInSubscriptionOrderAndRemovedByIdentity) {
    eng::CallbackList<int> list;
    std::vector<std::string> order;
    list.Add([&](int) { order.push_back("first"); });
    auto token = list.Add([&](int) { order.push_back("second"); });
    list.Add([&](int) { order.push_back("third"); });
    list.Invoke(1);
    list.Remove(token);
    list.Invoke(2);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "third", "first", "third"}));
}

TEST(CallbackList, HandlerRemovingItselfDuringARaiseRunsOnceAndOthersStillRun) {
    eng::World world;
    eng::CallbackList<int> list;
    auto* a = world.CreateGameObject("a")->AddComponent<Listener>();
    auto* b = world.CreateGameObject("b")->AddComponent<Listener>();
    a->list = &list;
    // Subscribed before b on purpose: the removal happens before b's turn, and b must not be
    // skipped because of it.
    list.Add(a, &Listener::OnceThenLeave);
    list.Add(b, &Listener::OnValue);
    list.Invoke(1);
    list.Invoke(2);
    EXPECT_EQ(a->got, std::vector<int>{1});
    EXPECT_EQ(b->got, (std::vector<int>{1, 2}));
}

TEST(CallbackList, HandlersAddedDuringARaiseWaitForTheNextOne) {
    eng::CallbackList<> list;
    int late = 0;
    list.Add([&] { list.Add([&] { ++late; }); });
    list.Invoke();
    EXPECT_EQ(late, 0);
    // This raise runs the handler added by the first one and adds another, which waits in turn, so
    // late is 1 and not 2.
    list.Invoke();
    EXPECT_EQ(late, 1);
}

TEST(CallbackList, SubscriptionEndsWithItsOwner) {
    eng::World world;
    eng::CallbackList<int> list;
    auto* a = world.CreateGameObject("a")->AddComponent<Listener>();
    list.Add(a, &Listener::OnValue);
    world.Destroy(a->gameObject());
    world.Frame(1 / 60.0f);
    list.Invoke(5);  // must not reach the destroyed listener
    // Read after Invoke, so this does not tell whether the entry goes at the destruction or at the
    // next raise.
    EXPECT_EQ(list.Count(), 0u);
}

TEST(CallbackList, NoOpListIsNeverEmpty) {
    auto list = eng::CallbackList<>::WithNoOp();
    EXPECT_EQ(list.Count(), 1u);
    list.Invoke();
}

TEST(Format, FillsNumberedPlaceholdersAndLeavesEverythingElse) {
    struct Case {
        const char* pattern;
        const char* expected;
    } cases[] = {
        {"X {0}", "X 4"},
        {"+{0} {1}", "+4 balls"},
        {"{1} then {0}", "balls then 4"},
        {"stray { brace", "stray { brace"},
        {"missing {2}", "missing {2}"},
        {"{x} {}", "{x} {}"},
        {"close } only", "close } only"},
    };
    // Each pattern gets the same two arguments, so {2} has no value and stays as written.
    for (const auto& c : cases) EXPECT_EQ(eng::Format(c.pattern, 4, "balls"), c.expected) << c.pattern;
    EXPECT_EQ(eng::Format("{0}", 1.5f), "1.5");
}

}  // namespace
