/*
 * Checks the collection of constellations in the menu, from its list to the detail view and the
 * artwork behind it. A test writes its save and sets the resource root before BuildMenu, because
 * the menu reads both as it is built. Records handed to the panel become list entries, whose
 * object names tell locked ones from open ones, while a single record handed to the view lights a
 * star grid. The artwork comes from one shared service that holds a single full picture at a time,
 * so asking for another constellation replaces it.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include "MenuSceneFixture.h"

#include "data/GameSettingManager.h"
#include "data/LevelFileLoader.h"
#include "engine/render/OffscreenBackend.h"
#include "engine/render/Texture.h"
#include "engine/ui/UIPolyline.h"
#include "gameplay/StarGridController.h"
#include "menus/LoadArtConstelationManager.h"
#include "menus/PanelConstelationCollection.h"
#include "menus/ScrollViewConstelationCollection.h"
#include "scenes/ConstelationArt.h"
#include "scenes/MenuPrefabs.h"

namespace svtest {
namespace {

using sv::TypeConstelation;

class ConstelationCollectionTest : public MenuSceneFixture {
  protected:
    // Reads the names from the list's own children in order, so comparing the result checks
    // sorting as well as content.
    static std::vector<std::string> Entries(const sv::PanelConstelationCollection* panel) {
        std::vector<std::string> names;
        for (eng::Transform* child : panel->scrollViewConstelation->Content()->transform().children())
            names.push_back(child->gameObject()->name());
        return names;
    }
    // Sets the type alone and leaves the rest of the record at its defaults, which is enough for
    // listing, sorting and unlocking.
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
    // With three records for each of 49 constellations, a list that kept duplicates would hold 147
    // entries.
    ASSERT_EQ(names.size(), 49u) << "the Endless file holds three levels of each constellation";
    for (const std::string& n : names) EXPECT_EQ(n, "block_[???]");
    EXPECT_EQ(panel->txtUnlocks->text, "0/49");
    EXPECT_EQ(panel->UnLockConstelations(), 0u);
}

// Four records make three entries: the second Tauro is dropped, NINGUNO goes first for want of an
// episode, and Canis Minor precedes Tauro. The save finishes episode 24, which opens Canis Minor
// alone.
TEST_F(ConstelationCollectionTest, ShortFilesSortByEpisodeWithOrphansFirstAndCountAgainstShowOnly) {
    WriteSave(
        R"({"episodesData":[{"epi":24,"lvlComplete":[{"lvlNum":1,"stars":1},{"lvlNum":2,"stars":1},)"
        R"({"lvlNum":3,"stars":1},{"lvlNum":4,"stars":1},{"lvlNum":5,"stars":1},{"lvlNum":6,"stars":1}]}],)"
        R"("episodesCompleted":1})");
    BuildMenu();
    sv::PanelConstelationCollection* panel = sv::MenuPrefabs::BuildCollectionPanel();
    // Set before Load, which writes the label: the total is then 12 although the list has only
    // three entries.
    panel->showOnly = 12;
    const auto* settings = sv::GameSettingManager::Instance();
    // The order expected below holds only while the settings place Canis Minor before Tauro, so
    // this is checked first.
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
    // A drawing that keeps nothing of its own, so what the service lets go of is gone.
    art->drawArtwork = [](const sv::StateLevel& level) { return sv::ConstelationArt::Draw(level, 32); };
    // The thumbnail is asked for before any full artwork, and LoadCount is still 1 further down:
    // thumbnails do not count as loads.
    EXPECT_NE(art->GetThumbConstelation(TypeConstelation::Orion), nullptr);
    eng::SpriteRef first = art->LoadArtConstelation(TypeConstelation::CanisMinor);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(art->LoadArtConstelation(TypeConstelation::CanisMinor), first);
    EXPECT_EQ(art->LoadCount(), 1);
    EXPECT_TRUE(eng::logcapture::Contains(
        "Cargando Arte Path de CanisMinor es : [CanisMinor]: art/constellations/CanisMinor"));
    // The weak pointer watches the sprite without owning it. The test's own reference has to be
    // dropped as well, or the sprite would outlive its replacement and expired() would stay false.
    std::weak_ptr<const eng::Sprite> released = first;
    first.reset();
    art->LoadArtConstelation(TypeConstelation::Equuleus);
    EXPECT_EQ(art->LoadCount(), 2);
    EXPECT_EQ(art->CurrentLoadType(), TypeConstelation::Equuleus);
    EXPECT_TRUE(released.expired()) << "the artwork held before is let go";
    EXPECT_EQ(art->LoadArtConstelation(TypeConstelation::NINGUNO), nullptr);
    EXPECT_EQ(art->GetThumbConstelation(TypeConstelation::NINGUNO), nullptr);
}

// The service's records name each constellation's art file; a constellation without one has its
// artwork drawn, and a file put in the art folder is used instead.
TEST_F(ConstelationCollectionTest, ArtRecordsNameTheArtFilesAndAFileInPlaceIsUsed) {
    const std::filesystem::path resources = data.path() / "resources";
    // The whole folder is copied into the test's temporary folder, so that a picture can be added
    // there while everything else the menu loads is still found.
    std::filesystem::copy(STARVOLLEY_SOURCE_RESOURCES, resources, std::filesystem::copy_options::recursive);
    // The width of 4 is the marker: a drawn artwork is wider, so the width alone tells which
    // source was used.
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(picture, nullptr);
    // The result is kept rather than asserted at once, since a failed ASSERT leaves the test and
    // would skip freeing the surface.
    const bool saved = eng::SavePng(picture, (resources / "art/constellations/Orion.png").string());
    SDL_FreeSurface(picture);
    ASSERT_TRUE(saved);
    eng::Resources::SetRoot(resources.string());
    BuildMenu();
    auto* art = sv::LoadArtConstelationManager::Instance();
    ASSERT_NE(art, nullptr);
    const auto record = art->pathArtConfig.GetArtPath(TypeConstelation::CanisMinor);
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->artPath, "art/constellations/CanisMinor");
    EXPECT_EQ(record->name, "[CanisMinor]: art/constellations/CanisMinor");

    eng::SpriteRef drawn = art->LoadArtConstelation(TypeConstelation::CanisMinor);
    ASSERT_NE(drawn, nullptr);
    EXPECT_GT(drawn->texture->width(), 4);
    eng::SpriteRef file = art->LoadArtConstelation(TypeConstelation::Orion);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->texture->width(), 4) << "the art file, not a drawing";
    // The root is static state and the copy belongs to this test's temporary folder, so it is
    // pointed back to the shipped resources.
    eng::Resources::SetRoot(STARVOLLEY_SOURCE_RESOURCES);
}

// The detail view draws the constellation on its star grid: its stars lit, its lines drawn, the
// artwork behind; the view fades in once it is drawn and its canvas goes when it is closed.
TEST_F(ConstelationCollectionTest, TheViewDrawsTheConstellationOnItsStarGrid) {
    WriteSave(
        R"({"episodesData":[{"epi":24,"lvlComplete":[{"lvlNum":1,"stars":1},{"lvlNum":2,"stars":1},)"
        R"({"lvlNum":3,"stars":1},{"lvlNum":4,"stars":1},{"lvlNum":5,"stars":1},{"lvlNum":6,"stars":1}]}],)"
        R"("episodesCompleted":1})");
    BuildMenu();
    auto* panel = Find<sv::PanelConstelationCollection>();
    sv::StarGridController* grid = panel->starGridConstelation.get();
    ASSERT_NE(grid, nullptr);
    EXPECT_FALSE(grid->Canvas()->enabled());
    // The episode's last level: the whole figure (an Endless level may show part of it).
    const auto episodes = sv::LevelFileLoader::LoadNormalEpisodes();
    ASSERT_TRUE(episodes.has_value());
    sv::StateLevel level;
    // If no episode matched, the record would stay at its defaults without stars, and the
    // assertion on the star count would stop the test.
    for (const sv::EpisodeNormalMode& episode : *episodes)
        if (episode.typeConstelation == TypeConstelation::CanisMinor)
            level = episode.levelsData.back().stateLevel;
    size_t stars = 0;
    for (const sv::BlockData& b : level.blockData) stars += b.blockType == sv::CellType::BlockStart ? 1 : 0;
    // A line joins two stars, so the later check for lines needs at least two.
    ASSERT_GT(stars, 1u);

    panel->Show();
    Seconds(0.6f);
    panel->ShowConstelationView(level);
    EXPECT_TRUE(grid->Canvas()->enabled());
    EXPECT_FLOAT_EQ(grid->CanvasGp()->alpha, 0) << "hidden until drawn";
    // Covers a short lead, the whole fade and a tenth of a second of slack.
    Seconds(0.15f + panel->fadeTime + 0.1f);
    EXPECT_FLOAT_EQ(grid->CanvasGp()->alpha, 1);
    EXPECT_EQ(grid->DicPosCellActice().size(), stars);
    size_t lines = 0;
    // The list may hold empty or inactive entries, so only lines whose object is active count as
    // drawn.
    for (const auto& line : grid->ListLineConnect())
        lines += line && line->gameObject()->activeSelf() ? 1 : 0;
    EXPECT_GT(lines, 0u);
    ASSERT_NE(grid->imgConstelationArtRef, nullptr);
    EXPECT_NE(grid->imgConstelationArtRef->sprite, nullptr) << "the artwork behind the stars";
    EXPECT_EQ(sv::LoadArtConstelationManager::Instance()->CurrentLoadType(), TypeConstelation::CanisMinor);

    panel->CloseConstelationView();
    Seconds(panel->fadeTime + 0.1f);
    EXPECT_FALSE(grid->Canvas()->enabled());
}

}  // namespace
}  // namespace svtest
