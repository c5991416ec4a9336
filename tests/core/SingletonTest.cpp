/*
 * Checks which copy of a singleton component stays in charge when several are created. Within a
 * scene the first copy wins and a later one destroys its own object. A copy on a root object is
 * carried across scene loads, while one under a parent goes with its scene and is replaced. Each
 * test writes a number into value to tell the old copy from a new one.
 */
#include "core/Singleton.h"

#include <gtest/gtest.h>

#include "engine/scene/World.h"

namespace {

// Records which hooks ran: OnAwake is counted to catch a repeated set-up, and OnEnable leaves a
// flag.
struct Service : sv::Singleton<Service> {
    int value = 0;
    int setUps = 0;
    bool enabled = false;
    void OnAwake() override { ++setUps; }
    void OnEnable() override { enabled = true; }
};

constexpr float kFrame = 1.0f / 60.0f;

TEST(Singleton, LaterCopyGivesWayAndFirstKeepsItsState) {
    eng::World world;
    auto* first = world.CreateGameObject("first")->AddComponent<Service>();
    first->value = 7;
    auto* secondObject = world.CreateGameObject("second");
    auto* second = secondObject->AddComponent<Service>();

    EXPECT_EQ(Service::Instance(), first);
    EXPECT_EQ(first->setUps, 1);
    // The newcomer is inspected before the frame below, which destroys it and leaves the raw
    // pointer dangling.
    EXPECT_EQ(second->setUps, 0) << "the copy that gives way runs no set-up of its own";
    EXPECT_FALSE(second->enabled);
    // A Ref turns false once its object is gone, so it can be tested after the frame.
    eng::Ref<eng::GameObject> secondRef(secondObject);
    world.Frame(kFrame);
    EXPECT_FALSE(secondRef) << "the newcomer destroys its own object";
    EXPECT_EQ(Service::Instance()->value, 7);
}

TEST(Singleton, RootSurvivesSceneLoadsAndNextCopyGivesWay) {
    eng::World world;
    world.RegisterScene("Menu",
                        [](eng::World& w) { w.CreateGameObject("service")->AddComponent<Service>(); });
    world.BuildNow("Menu");
    Service* kept = Service::Instance();
    ASSERT_NE(kept, nullptr);
    kept->value = 3;

    world.LoadScene("Menu");
    world.Frame(kFrame);
    world.Frame(kFrame);
    EXPECT_EQ(Service::Instance(), kept);
    EXPECT_EQ(kept->value, 3);
    // The reloaded scene's builder makes another Service, so a count of 1 shows that the extra
    // copy was removed.
    EXPECT_EQ(world.FindObjectsOfType<Service>().size(), 1u);
}

TEST(Singleton, CopyUnderAParentIsReplacedByTheNextScenesCopy) {
    eng::World world;
    world.RegisterScene("Gameplay", [](eng::World& w) {
        // The parent is what keeps the controller from being made persistent.
        auto* root = w.CreateGameObject("root");
        w.CreateGameObject("controller", root)->AddComponent<Service>();
    });
    world.BuildNow("Gameplay");
    Service* old = Service::Instance();
    ASSERT_NE(old, nullptr);
    EXPECT_FALSE(world.IsPersistent(old->gameObject()));
    old->value = 5;

    world.LoadScene("Gameplay");
    world.Frame(kFrame);
    Service* fresh = Service::Instance();
    ASSERT_NE(fresh, nullptr);
    // Judged by value, 0 against 5, because a new object could be given the old one's address.
    EXPECT_EQ(fresh->value, 0) << "the new scene's copy, not the old one";
    EXPECT_EQ(fresh->setUps, 1);
}

TEST(Singleton, DestroyedInstanceReadsAsAbsent) {
    eng::World world;
    auto* go = world.CreateGameObject("s");
    go->AddComponent<Service>();
    world.Destroy(go);
    EXPECT_EQ(Service::Instance(), nullptr) << "marked for destruction already counts as absent";
    world.Frame(kFrame);
    EXPECT_EQ(Service::Instance(), nullptr);
}

}  // namespace
