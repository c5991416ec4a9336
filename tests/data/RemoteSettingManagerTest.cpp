/*
 * Checks the game settings handed out by RemoteSettingManager: their defaults, two key texts and
 * the floor put under some of them. The first test runs the manager as a component in a world,
 * where it also becomes the shared instance; the second uses a plain object and sets its fields
 * directly. A value that is too low stays in the field until its getter is called, which returns 1
 * and logs a warning.
 */
#include "data/RemoteSettingManager.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace {

TEST(RemoteSettingManager, DefaultsAndKeyTexts) {
    eng::World world;
    auto* remote = world.CreateGameObject("remote")->AddComponent<sv::RemoteSettingManager>();
    EXPECT_EQ(sv::RemoteSettingManager::Instance(), remote);
    EXPECT_EQ(remote->Gameplay_balls_start(), 4);
    EXPECT_EQ(remote->Gameplay_rows_start(), 6);
    EXPECT_EQ(remote->Gameplay_continue_limit(), 1);
    EXPECT_EQ(remote->Gameplay_rows_destroy_continue(), 2);
    EXPECT_EQ(remote->Gameplay_level_point_start(), 1);
    EXPECT_EQ(remote->Gameplay_level_point_plus(), 1);
    EXPECT_EQ(remote->ShowInterstitialCount(), 2);
    // The texts are spelled out, so a changed key fails here. Case counts: this one starts with a
    // capital, the next does not.
    EXPECT_STREQ(sv::RemoteSettingManager::INTERSTITIAL_SHOW_VALUE, "Interstitial_show_value");
    EXPECT_STREQ(sv::RemoteSettingManager::GAMEPLAY_ROWS_DESTROY_CONTINUE_KEY,
                 "gameplay_rows_destroy_continue");
}

TEST(RemoteSettingManager, ValuesThatWouldLockTheGameAreRaisedToOne) {
    sv::RemoteSettingManager remote;
    remote.gameplay_balls_start = 0;
    remote.gameplay_rows_destroy_continue = -3;
    remote.gameplay_level_point_start = 0;
    remote.gameplay_continue_limit = 0;  // no continue is a fair setting, not a lock
    // The fields are already set, so the warnings checked below can only come from the getters.
    eng::logcapture::Clear();
    EXPECT_EQ(remote.Gameplay_balls_start(), 1);
    EXPECT_EQ(remote.Gameplay_rows_destroy_continue(), 1);
    EXPECT_EQ(remote.Gameplay_level_point_start(), 1);
    EXPECT_EQ(remote.Gameplay_continue_limit(), 0);
    // The warning names the configured value, 0 or -3, not the 1 that was returned.
    EXPECT_TRUE(eng::logcapture::Contains("gameplay_balls_start = 0", eng::LogLevel::Warning));
    EXPECT_TRUE(eng::logcapture::Contains("gameplay_rows_destroy_continue = -3", eng::LogLevel::Warning));
    EXPECT_TRUE(eng::logcapture::Contains("gameplay_level_point_start = 0", eng::LogLevel::Warning));
}

}  // namespace
