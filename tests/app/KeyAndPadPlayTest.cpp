// The keyboard and the game controller on the real program, through the test driver: a key or pad
// event in, a shot out along the aim they gave; recall, power-ups and the pause from the keys and
// the pad; the development keys of a --debug run keep their meaning; in the menus the keys move a
// focus that Enter presses.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/ProgramLines.h"
#include "app/TestDriver.h"
#include "data/LoadSaveManagerTempFolder.h"

namespace {

using nlohmann::json;

const std::vector<std::string> kFirstLevel{"--mode", "normal", "--episode", "1", "--level", "1"};

class KeyAndPadPlay : public ::testing::Test {
  protected:
    /// Runs the script headless (seed 1, over a save holding two of every power-up); the dumps it
    /// printed, in order.
    std::vector<json> Run(const std::string& script, std::vector<std::string> extra = kFirstLevel) {
        const std::string folder = (data.path() / "data").string();
        std::filesystem::create_directories(folder);
        std::ofstream(folder + "/save_data.json")
            << R"({"powerUpsRemaining":[{"type":1,"count":2},{"type":2,"count":2},{"type":3,"count":2},)"
               R"({"type":4,"count":2}]})";
        std::ofstream(folder + "/prefs.json") << R"({"TERM_USES_CHECK":1})";
        const std::string file = (data.path() / "script.txt").string();
        std::ofstream(file) << script;
        std::vector<std::string> args{
            "--headless", "--seed", "1", "--data-dir", folder, "--resources", STARVOLLEY_SOURCE_RESOURCES,
            "--script",   file};
        args.insert(args.end(), extra.begin(), extra.end());
        program_lines::Printed printed = program_lines::Run(args);
        EXPECT_EQ(printed.code, 0);
        std::vector<json> dumps;
        for (json& j : printed.objects)
            if (j.contains("dump")) dumps.push_back(std::move(j));
        return dumps;
    }
    static bool InFlight(const json& launcher) {
        for (const json& b : launcher["balls"])
            if (b["inFlight"] == true) return true;
        return false;
    }

    svtest::TempFolder data;
};

// Each way of aiming and firing without a pointer: the volley leaves along the aim it gave (x of
// the unit direction), and the aim line showed before the shot.
TEST_F(KeyAndPadPlay, KeysAndPadAimAndFire) {
    const struct {
        const char* name;
        const char* aimAndFire;
        double x;
    } cases[] = {
        {"enter shows the aim, enter fires straight up", "key enter\n", 0},
        {"three steps left, space fires", "key left\nkey left\nkey left\n", -0.1045},  // 96 degrees
        {"a and d turn as left and right", "key a\nkey a\nkey d\n", -0.0349},          // 92 degrees
        {"shift makes the step fine", "key shift+right\n", 0.00436},                   // 89.75 degrees
        {"right held turns on smoothly", "key right 1\n", 0.5},  // 88 degrees, then 40 a second for 0.7 s
        {"the stick points the aim", "pad stick -0.7 0.7\nwait 0.1\npad stick 0 0\n", -0.7071},
        {"the stick never aims below the lowest angle", "pad stick 1 -0.2\nwait 0.1\npad stick 0 0\n",
         0.99144},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string fire = std::string(c.name).find("space") != std::string::npos   ? "key space\n"
                                 : std::string(c.name).find("stick") != std::string::npos ? "pad button a\n"
                                                                                          : "key enter\n";
        const std::vector<json> dumps = Run("wait-until-ready\n" + std::string(c.aimAndFire) +
                                            "dump launcher\n" + fire + "wait 0.3\ndump launcher\nquit\n");
        ASSERT_EQ(dumps.size(), 2u);
        const json aiming = dumps[0]["launcher"], fired = dumps[1]["launcher"];
        EXPECT_EQ(aiming["aimLine"], true);
        EXPECT_TRUE(aiming["keyAim"].is_number()) << "the line is the key aim's, not the guide's";
        EXPECT_FALSE(InFlight(aiming)) << "nothing flies before the fire key";
        EXPECT_TRUE(InFlight(fired)) << fired.dump();
        EXPECT_EQ(fired["aimLine"], false);
        EXPECT_NEAR(fired["launchDirection"][0].get<double>(), c.x, 0.002) << fired.dump();
        EXPECT_GT(fired["launchDirection"][1].get<double>(), 0);
    }
}

// R and the pad's Y recall a volley in flight; 4 presses the fourth power-up (extra balls) as its
// button would, and a use of it is spent.
TEST_F(KeyAndPadPlay, RecallAndPowerUpKeys) {
    for (const char* recall : {"key r", "pad button y"}) {
        SCOPED_TRACE(recall);
        const std::vector<json> dumps =
            Run(std::string("wait-until-ready\nkey enter\nkey enter\nwait 1\ndump launcher\n") + recall +
                "\nwait 0.5\ndump launcher\nquit\n");
        ASSERT_EQ(dumps.size(), 2u);
        EXPECT_TRUE(InFlight(dumps[0]["launcher"]));
        EXPECT_FALSE(InFlight(dumps[1]["launcher"])) << "recalled";
    }
    const std::vector<json> dumps = Run("wait-until-ready\nkey 4\nwait 0.5\ndump save\nquit\n");
    ASSERT_EQ(dumps.size(), 1u);
    for (const json& p : dumps[0]["save"]["powerUpsRemaining"])
        EXPECT_EQ(p["count"], p["type"] == 4 ? 1 : 2) << "only the fourth was spent: " << p.dump();
}

// Start opens the pause and closes it again, B opens it as the back key; the fire keys do nothing while it is
// open (with no key focus shown in it, they press nothing there either).
TEST_F(KeyAndPadPlay, StartPausesAndTheFieldIgnoresKeysMeanwhile) {
    const std::vector<json> dumps =
        Run("wait-until-ready\npad button start\nwait-real 0.5\ndump ui\nkey enter\nkey space\nkey enter\n"
            "wait-real 0.3\ndump launcher\npad button start\nwait-real 0.5\ndump ui\npad button b\nwait-real "
            "0.5\n"
            "dump ui\nquit\n");
    ASSERT_EQ(dumps.size(), 4u);
    EXPECT_EQ(dumps[3]["ui"]["overlays"], json::array({"Setting"})) << "B is the back key: the pause";
    EXPECT_EQ(dumps[0]["ui"]["overlays"], json::array({"Setting"}));
    EXPECT_FALSE(InFlight(dumps[1]["launcher"]));
    EXPECT_TRUE(dumps[1]["launcher"]["keyAim"].is_null());
    EXPECT_EQ(dumps[2]["ui"]["overlays"], json::array());
}

// With --debug, A pushes the board down a row and Space reloads the Endless pool: neither aims nor
// fires. Enter and the arrow keys still do.
TEST_F(KeyAndPadPlay, DevelopmentKeysKeepTheirMeaningUnderDebug) {
    std::vector<std::string> debug = kFirstLevel;
    debug.push_back("--debug");
    const std::vector<json> dumps =
        Run("wait-until-ready\ndump board\nkey a\nwait 1\nkey space\nwait 0.2\ndump launcher\ndump board\n"
            "wait-until-ready\nkey left\nkey enter\nwait 0.3\ndump launcher\nquit\n",
            debug);
    ASSERT_EQ(dumps.size(), 4u);
    EXPECT_TRUE(dumps[1]["launcher"]["keyAim"].is_null()) << "A and Space did not aim";
    EXPECT_FALSE(InFlight(dumps[1]["launcher"]));
    EXPECT_NE(dumps[2]["board"]["rows"], dumps[0]["board"]["rows"]) << "A pushed the board";
    EXPECT_TRUE(InFlight(dumps[3]["launcher"]));
    EXPECT_LT(dumps[3]["launcher"]["launchDirection"][0].get<double>(), 0);
}

// In the main menu Tab moves a visible focus through the buttons and Enter presses the focused
// one; the settings panel opened so takes the focus to its own buttons.
TEST_F(KeyAndPadPlay, TabAndArrowsMoveAFocusThatEnterPresses) {
    const std::vector<json> dumps = Run(
        "wait 1\ndump ui\nkey tab\ndump ui\nkey down\ndump ui\nkey tab\nkey shift+tab\ndump ui\nquit\n", {});
    ASSERT_EQ(dumps.size(), 4u);
    EXPECT_TRUE(dumps[0]["ui"]["focus"].is_null()) << "no focus until a key asks for it";
    EXPECT_TRUE(dumps[1]["ui"]["focus"].is_string()) << dumps[1].dump();
    EXPECT_NE(dumps[2]["ui"]["focus"], dumps[1]["ui"]["focus"]) << "down moved it";
    EXPECT_EQ(dumps[3]["ui"]["focus"], dumps[2]["ui"]["focus"]) << "tab and shift+tab come back";

    // Focus the settings button, press it by Enter, and the focus moves into the panel.
    std::string script = "wait 1\n";
    for (int i = 0; i < 12; ++i) script += "key tab\ndump ui\n";
    const std::vector<json> walk = Run(script + "quit\n", {});
    int settingsAt = -1;
    for (size_t i = 0; i < walk.size(); ++i)
        if (walk[i]["ui"]["focus"] == "BtnSettings") settingsAt = static_cast<int>(i);
    ASSERT_GE(settingsAt, 0) << "tab reaches the settings button";
    std::string press = "wait 1\n";
    for (int i = 0; i <= settingsAt; ++i) press += "key tab\n";
    const std::vector<json> pressed = Run(
        press +
            "key enter\nwait-real 0.5\ndump ui\nkey tab\ndump ui\nkey enter\nwait-real 0.5\ndump ui\nquit\n",
        {});
    ASSERT_EQ(pressed.size(), 3u);
    EXPECT_EQ(pressed[0]["ui"]["overlays"], json::array({"Setting"}));
    const json inPanel = pressed[1]["ui"]["focus"];
    ASSERT_TRUE(inPanel.is_string());
    for (const char* menu : {"BtnPlay", "BtnEndless", "BtnCollection", "BtnSettings"})
        EXPECT_NE(inPanel, menu) << "the panel over the menu keeps the focus to itself";
}

// The driver's key and pad lines: every game key by name, chords and hold times; anything else is
// refused with its line number.
TEST(KeyAndPadScript, KeyAndPadLinesAreCheckedWhenRead) {
    const std::string good =
        "key left\nkey right\nkey shift\nkey space\nkey enter\nkey r\nkey 1\nkey 2\nkey 3\nkey 4\n"
        "key tab\nkey escape\nkey a\nkey d\nkey up\nkey down\nkey shift+left\nkey shift+tab\n"
        "key right 0.5\npad button a\npad button y\npad button start\npad button b\npad stick -1 0.5\n";
    sv::TestDriver driver;
    std::istringstream in(good);
    std::string error;
    EXPECT_TRUE(driver.Load(in, error)) << error;
    for (const char* bad : {"key f5", "key shift+", "key left -1", "key left soon", "pad button z",
                            "pad stick 1", "pad stick 1 nan", "pad a", "pad button"}) {
        SCOPED_TRACE(bad);
        sv::TestDriver refused;
        std::istringstream line(std::string("wait 1\n") + bad + "\n");
        EXPECT_FALSE(refused.Load(line, error));
        EXPECT_NE(error.find("line 2"), std::string::npos) << error;
    }
}

}  // namespace
