/*
 * Pins down when the world calls a component's hooks and when changes to objects and scenes take
 * effect. Probe components write their calls to one shared log, and the tests compare it after
 * running frames by hand. Activation, destruction and scene loading are checked on both sides of a
 * frame, since some of their effects wait for it. Other tests cover the transform when the parent
 * changes and the clock when a scene loads.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/World.h"

namespace {

// Global so that it outlives the components, which write to it up to their OnDestroy. SetUp
// empties it, as it would otherwise carry calls from one test into the next.
std::vector<std::string> gCalls;

// Leaves out the fixed and late update hooks on purpose of the mask check below, which expects the
// update bit alone for this class.
class Probe : public eng::Component {
public:
    Probe(std::string label, int order) : label_(std::move(label)), order_(order) {}
    // Lower numbers run first, so -11 comes before -5 and 0.
    int ExecutionOrder() const override { return order_; }
    void Awake() override { gCalls.push_back(label_ + ".Awake"); }
    void OnEnable() override { gCalls.push_back(label_ + ".OnEnable"); }
    void Start() override { gCalls.push_back(label_ + ".Start"); }
    void Update() override { gCalls.push_back(label_ + ".Update"); }
    void OnDisable() override { gCalls.push_back(label_ + ".OnDisable"); }
    void OnDestroy() override { gCalls.push_back(label_ + ".OnDestroy"); }

private:
    std::string label_;
    int order_;
};

// GoogleTest makes a new fixture for each test, so every test starts with its own empty world.
class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { gCalls.clear(); }
    eng::World world;
};

// The objects are created in the reverse of their execution order, so creation order can't pass by
// accident. Awake and OnEnable run as a pair for one component before the next one's turn, while
// Start waits until all the pairs are done. A component can thus rely in Start on what others set
// up in Awake.
TEST_F(LifecycleTest, SceneBuildRunsEveryAwakeInExecutionOrderBeforeAnyStart) {
    world.RegisterScene("S", [](eng::World& w) {
        w.CreateGameObject("plain")->AddComponent<Probe>("plain", 0);
        w.CreateGameObject("manager")->AddComponent<Probe>("manager", -5);
        w.CreateGameObject("save")->AddComponent<Probe>("save", -11);
    });
    world.BuildNow("S");
    world.Frame(1 / 60.0f);
    std::vector<std::string> expected = {
        "save.Awake",    "save.OnEnable",  "manager.Awake",  "manager.OnEnable", "plain.Awake",
        "plain.OnEnable", "save.Start",    "manager.Start",  "plain.Start",      "save.Update",
        "manager.Update", "plain.Update"};
    EXPECT_EQ(gCalls, expected);
}

// The world calls only the frame hooks a class overrides, whether the class itself or a base
// between it and Component does.
class FixedStepper : public eng::Component {
public:
    void FixedUpdate() override { gCalls.push_back("FixedUpdate"); }
};
// Overrides only the late hook itself and inherits the fixed one, so both must be found through
// the base class.
class LateStepper : public FixedStepper {
public:
    void LateUpdate() override { gCalls.push_back("LateUpdate"); }
};

TEST_F(LifecycleTest, FrameHooksReachTheClassesThatOverrideThem) {
    // The hooks are worked out at compile time as a bit mask, so a mistake here stops the build
    // instead of failing a test.
    static_assert(eng::Component::FrameHooksOf<eng::Component>() == 0);
    static_assert(eng::Component::FrameHooksOf<Probe>() == eng::Component::kUpdate);
    static_assert(eng::Component::FrameHooksOf<LateStepper>() ==
                  (eng::Component::kFixedUpdate | eng::Component::kLateUpdate));
    world.CreateGameObject("late")->AddComponent<LateStepper>();
    // A frame exactly as long as the fixed step makes one FixedUpdate run. A shorter one might run
    // none, and a longer one several.
    world.Frame(world.clock().fixedDeltaTime);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"FixedUpdate", "LateUpdate"}));
}

// The first frame uses up Awake and Start, and its calls are cleared. Switching the parent off
// then logs OnDisable, the frame spent inactive adds no Update, and switching it on again gives
// OnEnable and the next Update.
TEST_F(LifecycleTest, DeactivationDisablesChildrenAndReactivationDoesNotAwakeTwice) {
    auto* parent = world.CreateGameObject("parent");
    auto* child = world.CreateGameObject("child", parent);
    child->AddComponent<Probe>("c", 0);
    world.Frame(1 / 60.0f);
    gCalls.clear();
    parent->SetActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    // The child's own flag is untouched; only the state it gets from its parent has changed.
    EXPECT_TRUE(child->activeSelf());
    world.Frame(1 / 60.0f);
    parent->SetActive(true);
    world.Frame(1 / 60.0f);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"c.OnDisable", "c.OnEnable", "c.Update"}));
}

TEST_F(LifecycleTest, InactiveObjectAwakesOnlyWhenFirstActivated) {
    auto* go = world.CreateGameObject("late");
    // Switched off before the component is added, so Awake has had no chance to run.
    go->SetActive(false);
    go->AddComponent<Probe>("p", 0);
    world.Frame(1 / 60.0f);
    EXPECT_TRUE(gCalls.empty());
    go->SetActive(true);
    world.Frame(1 / 60.0f);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"p.Awake", "p.OnEnable", "p.Start", "p.Update"}));
}

TEST_F(LifecycleTest, DestroyTakesEffectAtTheEndOfTheFrameAndHandlesReadAbsent) {
    auto* go = world.CreateGameObject("doomed");
    auto* probe = go->AddComponent<Probe>("d", 0);
    auto* child = world.CreateGameObject("child", go);
    // Handles are taken on the object, its child and its component, because destroying the parent
    // must clear all of them. The raw pointers above must not be used after the frame that removes
    // the objects.
    eng::Ref<eng::GameObject> goRef(go), childRef(child);
    eng::Ref<Probe> probeRef(probe);
    world.Frame(1 / 60.0f);
    world.Destroy(go);
    EXPECT_TRUE(goRef);  // still there until the frame ends
    world.Frame(1 / 60.0f);
    EXPECT_FALSE(goRef);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(probeRef);
    EXPECT_EQ(probeRef.get(), nullptr);
    EXPECT_EQ(gCalls.back(), "d.OnDestroy");
    EXPECT_EQ(world.Find("child"), nullptr);
}

TEST_F(LifecycleTest, SetParentKeepsWorldPosition) {
    auto* a = world.CreateGameObject("a");
    a->transform().SetPosition({1, 2, 0});
    a->transform().SetLocalScale({2, 2, 1});
    auto* b = world.CreateGameObject("b");
    b->transform().SetPosition({3, 3, 0});
    // With true the world position is kept and the local values are worked out again. Under a
    // parent at (1, 2) with scale 2, x becomes (3 - 1) / 2 = 1, and the local scale must be halved
    // for the total scale to stay 1.
    b->transform().SetParent(&a->transform(), true);
    EXPECT_NEAR(b->transform().position().x, 3, 1e-5);
    EXPECT_NEAR(b->transform().position().y, 3, 1e-5);
    EXPECT_NEAR(b->transform().localPosition().x, 1, 1e-5);
    EXPECT_NEAR(b->transform().lossyScale().x, 1, 1e-5);
    // With false the local values are kept instead, so the local x of 1 becomes the world x and
    // the object moves from 3 to 1.
    b->transform().SetParent(nullptr, false);
    EXPECT_NEAR(b->transform().position().x, 1, 1e-5);
}

// LoadScene only asks for the change: scene A is still whole right after the call, and the next
// frame swaps it for B and marks the operation as done. The keeper belongs to neither builder and
// stays because it was marked before the load.
TEST_F(LifecycleTest, SceneLoadsOneFrameLaterAndPersistentObjectsSurvive) {
    world.RegisterScene("A", [](eng::World& w) { w.CreateGameObject("inA"); });
    world.RegisterScene("B", [](eng::World& w) { w.CreateGameObject("inB"); });
    world.BuildNow("A");
    auto* keeper = world.CreateGameObject("keeper");
    world.DontDestroyOnLoad(keeper);
    auto op = world.LoadScene("B");
    EXPECT_FALSE(op->isDone);
    EXPECT_NE(world.Find("inA"), nullptr);
    world.Frame(1 / 60.0f);
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(world.Find("inA"), nullptr);
    EXPECT_NE(world.Find("inB"), nullptr);
    EXPECT_NE(world.Find("keeper"), nullptr);
    EXPECT_EQ(world.activeScene(), "B");
}

TEST_F(LifecycleTest, SceneLoadResetsTheTimeScale) {
    world.RegisterScene("A", [](eng::World&) {});
    // A scene left while sped up must not hand its speed to the next one, so the load puts the
    // scale back to 1.
    world.clock().timeScale = 3;
    world.LoadScene("A");
    world.Frame(1 / 60.0f);
    EXPECT_EQ(world.clock().timeScale, 1);
}

}  // namespace
