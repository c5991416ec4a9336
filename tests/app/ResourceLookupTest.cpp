// Where the program looks for its resources and what it says when it finds none.
#include "app/ResourceLookup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// Gives a test an empty tree with a usr/bin folder in it, standing for an installed program, and
// removes the tree afterwards. Tests add resource folders with MakeResources as they need them.
class ResourceLookupTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A run that was cut short may have left its tree behind, and an old resources folder
        // there would change what is found.
        fs::remove_all(root_);
        fs::create_directories(root_ / "usr" / "bin");
    }
    void TearDown() override { fs::remove_all(root_); }
    /// A resources folder with what the game cannot start without.
    static void MakeResources(const fs::path& dir) {
        fs::create_directories(dir / "levels");
        fs::create_directories(dir / "Localization");
        std::ofstream(dir / "Localization" / "enUS.json") << "{}";
    }
    // The trailing slash belongs to the input: the candidates are compared as strings, so a
    // doubled slash in them would fail the test.
    std::string Bin() const { return (root_ / "usr" / "bin").string() + "/"; }
    // One folder a test: ctest runs the tests of this fixture side by side.
    const fs::path root_ =
        fs::temp_directory_path() /
        (std::string("starvolley_lookup_") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
};

TEST_F(ResourceLookupTest, LooksBesideTheProgramThenInstalledThenInTheSourceTree) {
    const std::vector<std::string> candidates = sv::ResourceCandidates("", Bin());
    ASSERT_EQ(candidates.size(), 3u);
    EXPECT_EQ(candidates[0], (root_ / "usr" / "bin" / "resources").string());
    // One level up from bin and then into share; the path must come out without a ".." in it.
    EXPECT_EQ(candidates[1], (root_ / "usr" / "share" / "starvolley").string());
    EXPECT_EQ(candidates[2], STARVOLLEY_SOURCE_RESOURCES);
    // The source tree's resources are found when nothing sits beside the program.
    EXPECT_EQ(sv::FindResources(candidates), STARVOLLEY_SOURCE_RESOURCES);

    // The folders are filled from the lowest priority to the highest, so each new one has to win
    // over the one found before. In the other order the second check would prove nothing about
    // priority.
    MakeResources(root_ / "usr" / "share" / "starvolley");
    EXPECT_EQ(sv::FindResources(candidates), candidates[1]);
    MakeResources(root_ / "usr" / "bin" / "resources");
    EXPECT_EQ(sv::FindResources(candidates), candidates[0]);
}

TEST_F(ResourceLookupTest, AGivenFolderIsTheOnlyPlaceLookedIn) {
    const std::string given = (root_ / "mine").string();
    EXPECT_EQ(sv::ResourceCandidates(given, Bin()), std::vector<std::string>{given});
    // The folder does not exist yet, and there is no fallback to the source tree.
    EXPECT_EQ(sv::FindResources({given}), "");
    MakeResources(given);
    EXPECT_EQ(sv::FindResources({given}), given);
}

TEST_F(ResourceLookupTest, AFolderWithoutLevelsOrEnglishTextsIsNotResources) {
    const fs::path half = root_ / "half";
    fs::create_directories(half / "levels");
    EXPECT_FALSE(sv::HoldsResources(half.string())) << "no Localization/enUS.json";
    // Without this the second half would join the first and make a complete resources folder.
    fs::remove_all(half);
    fs::create_directories(half / "Localization");
    std::ofstream(half / "Localization" / "enUS.json") << "{}";
    EXPECT_FALSE(sv::HoldsResources(half.string())) << "no levels";
    EXPECT_FALSE(sv::HoldsResources((root_ / "missing").string()));
}

TEST_F(ResourceLookupTest, TheMessageNamesEveryPlaceLookedIn) {
    // The message is built from the list alone, in its order; these paths need not exist.
    EXPECT_EQ(sv::NoResourcesMessage({"/a/resources", "/share/starvolley", "/src/resources"}),
              "no game resources found; looked in /a/resources, /share/starvolley, /src/resources (give the "
              "folder with --resources DIR)");
}

}  // namespace
