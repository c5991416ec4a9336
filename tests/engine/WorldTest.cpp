/*
 * Checks that an object newly created in a world starts out active.
 */
#include <gtest/gtest.h>

#include "engine/scene/World.h"

TEST(World, Smoke) {
    eng::World w;
    auto* go = w.CreateGameObject("a");
    EXPECT_TRUE(go->activeInHierarchy());
}
