/*
 * Checks scene loading through the loader component in small worlds whose scenes are registered as
 * builder functions. LoadScene changes the reported scene at once, while the world switches only
 * as frames run. The log is used to count how many loads were really carried out.
 */
#include "core/LoadSceneManager.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace {

using Scenes = sv::LoadSceneManager::Scenes;

TEST(LoadSceneManager, SecondLoadReplacesTheFirstAndIsReportedAtOnce) {
    eng::World world;
    world.RegisterScene("MainMenu", [](eng::World& w) {
        w.CreateGameObject("loader")->AddComponent<sv::LoadSceneManager>();
        w.CreateGameObject("menuContent");
    });
    world.RegisterScene("Gameplay", [](eng::World& w) { w.CreateGameObject("gameplayContent"); });
    world.BuildNow("MainMenu");
    auto* loader = sv::LoadSceneManager::Instance();
    ASSERT_NE(loader, nullptr);
    EXPECT_EQ(loader->CurrentScene(), Scenes::MainMenu);
    // Drops the entries written while the first menu was built, so the count below covers only the
    // two requests.
    eng::logcapture::Clear();

    loader->LoadScene(Scenes::Gameplay);
    loader->LoadScene(Scenes::MainMenu);
    // Read before a frame has run, so this is the requested scene.
    EXPECT_EQ(loader->CurrentScene(), Scenes::MainMenu);
    for (int i = 0; i < 3; ++i) world.Frame(1.0f / 60.0f);

    EXPECT_EQ(world.activeScene(), "MainMenu");
    EXPECT_EQ(world.Find("gameplayContent"), nullptr);
    EXPECT_EQ(sv::LoadSceneManager::Instance(), loader) << "the loader survives the load";
    int loaded = 0;
    for (const auto& e : eng::logcapture::Entries())
        if (e.text.find("cargada!") != std::string::npos) ++loaded;
    // Two requests but one message: the Gameplay load was replaced before it happened.
    EXPECT_EQ(loaded, 1);
    EXPECT_TRUE(eng::logcapture::Contains("Scenea: <b>MainMenu</b> cargada!", eng::LogLevel::Info));
}

TEST(LoadSceneManager, RunStartedInGameplayReportsGameplay) {
    eng::World world;
    world.RegisterScene("Gameplay", [](eng::World& w) {
        w.CreateGameObject("loader")->AddComponent<sv::LoadSceneManager>();
    });
    world.BuildNow("Gameplay");
    EXPECT_EQ(sv::LoadSceneManager::Instance()->CurrentScene(), Scenes::Gameplay);
}

}  // namespace
