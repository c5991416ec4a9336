#include <gtest/gtest.h>

#include "MenuSceneFixture.h"
#include "data/GameSettingManager.h"
#include "menus/LoadArtConstelationManager.h"
#include "menus/PanelConstelationCollection.h"
#include "menus/ScrollViewConstelationCollection.h"
#include "scenes/MenuPrefabs.h"

namespace svtest {
namespace {

using sv::TypeConstelation;

class ConstelationCollectionTest : public MenuSceneFixture {
  protected:
    static std::vector<std::string> Entries(const sv::PanelConstelationCollection* panel) {
        std::vector<std::string> names;
        for (eng::Transform* child : panel->scrollViewConstelation->Content()->transform().children())
            names.push_back(child->gameObject()->name());
        return names;
    }
    static sv::StateLevel Record(TypeConstelation type) {
        sv::StateLevel level;
        level.typeConstelation = type;
        return level;
    }
};

TEST_F(ConstelationCollectionTest, FreshSaveListsEveryConstellationOnceAndLocked) {
    BuildMenu();
    auto* panel = Find<sv::PanelConstelationCollection>();
    const std::vector<std::string> names = Entries(panel);
    ASSERT_EQ(names.size(), 49u) << "the Endless file holds three levels of each constellation";
    for (const std::string& n : names) EXPECT_EQ(n, "block_[???]");
    EXPECT_EQ(panel->txtUnlocks->text, "0/49");
    EXPECT_EQ(panel->UnLockConstelations(), 0u);
}

TEST_F(ConstelationCollectionTest, ShortFilesSortByEpisodeWithOrphansFirstAndCountAgainstShowOnly) {
    WriteSave(
        R"({"episodesData":[{"epi":24,"lvlComplete":[{"lvlNum":1,"stars":1},{"lvlNum":2,"stars":1},)"
        R"({"lvlNum":3,"stars":1},{"lvlNum":4,"stars":1},{"lvlNum":5,"stars":1},{"lvlNum":6,"stars":1}]}],)"
        R"("episodesCompleted":1})");
    BuildMenu();
    sv::PanelConstelationCollection* panel = sv::MenuPrefabs::BuildCollectionPanel();
    panel->showOnly = 12;
    const auto* settings = sv::GameSettingManager::Instance();
    ASSERT_LT(settings->GetOrderEpisode(TypeConstelation::CanisMinor),
              settings->GetOrderEpisode(TypeConstelation::Tauro));
    panel->Load(sv::CollectionLeves{{Record(TypeConstelation::Tauro), Record(TypeConstelation::CanisMinor),
                                     Record(TypeConstelation::NINGUNO), Record(TypeConstelation::Tauro)}});
    EXPECT_EQ(Entries(panel),
              (std::vector<std::string>{"block_[???]", "block_[Canis Minor]", "block_[???]"}));
    EXPECT_EQ(panel->txtUnlocks->text, "1/12");
}

TEST_F(ConstelationCollectionTest, OneArtworkIsHeldAndAskingAgainMakesNoNewOne) {
    BuildMenu();
    auto* art = sv::LoadArtConstelationManager::Instance();
    ASSERT_NE(art, nullptr);
    EXPECT_NE(art->GetThumbConstelation(TypeConstelation::Orion), nullptr);
    eng::SpriteRef first = art->LoadArtConstelation(TypeConstelation::CanisMinor);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(art->LoadArtConstelation(TypeConstelation::CanisMinor), first);
    EXPECT_EQ(art->LoadCount(), 1);
    EXPECT_TRUE(eng::logcapture::Contains("Cargando Arte Path de CanisMinor es : [CanisMinor]: drawn"));
    std::weak_ptr<const eng::Sprite> released = first;
    first.reset();
    art->LoadArtConstelation(TypeConstelation::Equuleus);
    EXPECT_EQ(art->LoadCount(), 2);
    EXPECT_EQ(art->CurrentLoadType(), TypeConstelation::Equuleus);
    EXPECT_TRUE(released.expired()) << "the artwork held before is let go";
    EXPECT_EQ(art->LoadArtConstelation(TypeConstelation::NINGUNO), nullptr);
    EXPECT_EQ(art->GetThumbConstelation(TypeConstelation::NINGUNO), nullptr);
}

}  // namespace
}  // namespace svtest
