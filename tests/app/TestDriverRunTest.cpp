// The test driver on the real program: presses reach buttons and switches by name (quoted when the
// name has spaces), and `dump ui` tells the panels, overlays, buttons, switches and audio switches.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/ProgramLines.h"
#include "app/TestDriver.h"
#include "data/LoadSaveManagerTempFolder.h"
#include "engine/scene/World.h"

namespace {

using nlohmann::json;

class TestDriverRunTest : public ::testing::Test {
  protected:
    /// Runs the script headless in the main menu over a save in which Canis Minor is won; the
    /// dumps it printed, in order.
    std::vector<json> RunScript(const std::string& script) {
        const std::string folder = (data.path() / "data").string();
        std::filesystem::create_directories(folder);
        std::ofstream(folder + "/save_data.json")
            << R"({"episodesData":[{"epi":24,"lvlComplete":[{"lvlNum":1,"stars":1},{"lvlNum":2,"stars":1},)"
               R"({"lvlNum":3,"stars":1},{"lvlNum":4,"stars":1},{"lvlNum":5,"stars":1},{"lvlNum":6,"stars":1}]}],)"
               R"("episodesCompleted":1})";
        const std::string file = (data.path() / "script.txt").string();
        std::ofstream(file) << script;
        program_lines::Printed printed =
            program_lines::Run({"--headless", "--seed", "5", "--data-dir", folder, "--script", file,
                                "--resources", STARVOLLEY_SOURCE_RESOURCES});
        EXPECT_EQ(printed.code, 0);
        std::vector<json> dumps;
        for (json& j : printed.objects)
            if (j.contains("dump")) dumps.push_back(std::move(j));
        return dumps;
    }
    static bool Has(const json& list, const std::string& name) {
        for (const json& entry : list)
            if ((entry.is_string() && entry == name) || (entry.is_object() && entry["name"] == name))
                return true;
        return false;
    }
    static json Entry(const json& list, const std::string& name) {
        for (const json& entry : list)
            if (entry["name"] == name) return entry;
        return nullptr;
    }

    svtest::TempFolder data;
};

TEST_F(TestDriverRunTest, PressReachesSwitchesAndQuotedNamesAndDumpUiFollows) {
    // The four dumps show the menu before the terms are ticked, after it, with the collection's
    // view open, and with the settings open. The waits give the panels time to change. The two
    // escapes have to clear the collection away, as the last dump expects Setting to be the one
    // overlay.
    const std::vector<json> dumps = RunScript(R"(dump ui
press TgAccept
dump ui
press BtnTermsPlay
wait 0.6
press BtnCollection
wait 0.6
press "block_[Canis Minor]"  # a name with a space
wait 1
dump ui
key escape
wait 1
key escape
wait 1
press BtnSettings
wait 0.5
press TgMusic
dump ui
quit
)");
    // The checks below index dumps 0 to 3, so a shorter list has to stop the test here.
    ASSERT_EQ(dumps.size(), 4u);
    const json terms = dumps[0]["ui"];
    EXPECT_EQ(terms["scene"], "MainMenu");
    EXPECT_TRUE(Has(terms["panels"], "PanelTermUses")) << terms.dump();
    EXPECT_EQ(Entry(terms["buttons"], "BtnTermsPlay")["interactable"], false) << "until the terms are ticked";
    EXPECT_EQ(Entry(terms["toggles"], "TgAccept")["on"], false);
    EXPECT_EQ(Entry(dumps[1]["ui"]["toggles"], "TgAccept")["on"], true) << "the switch took the press";
    EXPECT_EQ(Entry(dumps[1]["ui"]["buttons"], "BtnTermsPlay")["interactable"], true);

    const json view = dumps[2]["ui"];
    // The whole array is compared: the opened view shows up among the panels but does not count as
    // an overlay of its own.
    EXPECT_EQ(view["overlays"], json::array({"PanelCollection"}));
    EXPECT_TRUE(Has(view["panels"], "CollectionView")) << "the quoted name opened the view";
    EXPECT_EQ(Entry(view["buttons"], "BtnCollectionViewClose")["interactable"], true);

    const json settings = dumps[3]["ui"];
    EXPECT_EQ(settings["overlays"], json::array({"Setting"}));
    // Compared as a whole, so turning the music off must leave the effects on.
    EXPECT_EQ(settings["audio"], (json{{"sfx", true}, {"music", false}}));
    EXPECT_EQ(Entry(settings["toggles"], "TgMusic")["on"], false);
}

TEST(TestDriverScript, QuotedNamesAreOneArgumentAndAnOpenQuoteIsAnError) {
    sv::TestDriver driver;
    // The first # follows the closing quote and starts a comment; the second stands inside quotes
    // and is part of the name. Load just reads the script, so no button of these names has to
    // exist.
    std::istringstream good("press \"block_[Canis Minor]\" # a comment\npress \"#1 Button\"\n");
    std::string error;
    EXPECT_TRUE(driver.Load(good, error)) << error;
    sv::TestDriver bad;
    std::istringstream open("wait 1\npress \"block_[Canis Minor]\n");
    EXPECT_FALSE(bad.Load(open, error));
    // Lines are counted from 1, and the open quote is on the second.
    EXPECT_NE(error.find("line 2"), std::string::npos) << error;
    std::istringstream twoNames("press \"a b\" c\n");
    EXPECT_FALSE(bad.Load(twoNames, error)) << "press takes one name";
}

// The browser page feeds lines one at a time after the script: each runs in order with those
// before it, a malformed one is refused with its number, and the dumps go where the page reads.
TEST(TestDriverScript, FedLinesRunAfterTheScriptAndTheirDumpsGoToTheOutput) {
    sv::TestDriver driver;
    std::vector<std::string> printed;
    driver.SetOutput([&printed](const std::string& line) { printed.push_back(line); });
    driver.RegisterDump("first", [] { return json{{"n", 1}}; });
    driver.RegisterDump("second", [] { return json{{"n", 2}}; });
    std::istringstream script("dump first\n");
    std::string error;
    ASSERT_TRUE(driver.Load(script, error)) << error;
    EXPECT_TRUE(driver.Feed("dump second", error)) << error;
    EXPECT_FALSE(driver.Feed("jump 3", error));
    EXPECT_NE(error.find("line 3"), std::string::npos) << error;
    EXPECT_FALSE(driver.finished());
    eng::World world;
    world.Frame(1.0f / 60.0f);  // the driver waits for the first scene's frame
    driver.BeforeFrame(world);
    EXPECT_TRUE(driver.finished());
    EXPECT_EQ(printed, (std::vector<std::string>{R"({"dump":"first","n":1})", R"({"dump":"second","n":2})"}));
}

}  // namespace
