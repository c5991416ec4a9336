// Every screen of the game on the narrowest phones (360 CSS pixels wide, short and tall), walked
// through the real program as a player would: every button and switch that `dump ui` reports is at
// least 44 x 44 window units (CSS pixels in the browser), a thumb's size, and no label is under 12.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/ProgramLines.h"
#include "data/LoadSaveManagerTempFolder.h"
#include "engine/render/Screen.h"

namespace {

using nlohmann::json;

constexpr float kMinTarget = 44, kMinText = 12;

class ThumbSizesRunTest : public ::testing::TestWithParam<const char*> {
  protected:
    ~ThumbSizesRunTest() override { eng::Screen::SetSize(540, 960); }

    /// Runs the program headless at the shape under test with the script; the `dump ui` objects.
    std::vector<json> Run(std::vector<std::string> args, const std::string& script, bool firstVisit = false) {
        const std::string folder = (data.path() / ("data" + std::to_string(runs++))).string();
        std::filesystem::create_directories(folder);
        // Canis Minor won: its picture in the collection opens.
        if (!firstVisit)
            std::ofstream(folder + "/save_data.json")
                << R"({"episodesData":[{"epi":24,"lvlComplete":[{"lvlNum":1,"stars":1},{"lvlNum":2,"stars":1},)"
                   R"({"lvlNum":3,"stars":1},{"lvlNum":4,"stars":1},{"lvlNum":5,"stars":1},{"lvlNum":6,"stars":1}]}],)"
                   R"("episodesCompleted":1})";
        const std::string file = (data.path() / "script.txt").string();
        std::ofstream(file) << script;
        std::vector<std::string> all{"--headless",
                                     "--seed",
                                     "3",
                                     "--data-dir",
                                     folder,
                                     "--script",
                                     file,
                                     "--window-size",
                                     GetParam(),
                                     "--resources",
                                     STARVOLLEY_SOURCE_RESOURCES};
        all.insert(all.end(), args.begin(), args.end());
        std::vector<json> dumps;
        for (json& j : program_lines::Run(all).objects)
            if (j.contains("ui")) dumps.push_back(std::move(j["ui"]));
        return dumps;
    }

    /// Checks every control and label of the dumps; remembers the panels and controls seen.
    void Check(const std::vector<json>& dumps) {
        for (const json& ui : dumps) {
            for (const json& panel : ui["panels"]) seen.insert(panel.get<std::string>());
            for (const char* kind : {"buttons", "toggles"})
                for (const json& control : ui[kind]) {
                    const std::string name = control.value("name", "");
                    seen.insert(name);
                    const json& r = control["rect"];
                    EXPECT_GE(r[2].get<float>(), kMinTarget) << name << " is too narrow on " << ui["panels"];
                    EXPECT_GE(r[3].get<float>(), kMinTarget) << name << " is too low on " << ui["panels"];
                }
            for (const json& text : ui["texts"])
                EXPECT_GE(text["size"].get<float>(), kMinText) << text["name"] << " on " << ui["panels"];
        }
    }

    svtest::TempFolder data;
    int runs = 0;
    std::set<std::string> seen;
};

TEST_P(ThumbSizesRunTest, EveryControlTakesAThumbAndEveryTextReads) {
    // The menus: terms, main menu, episodes and levels, Endless, collection and a picture, settings,
    // the exit dialog.
    const std::string menus = R"(dump ui
press TgAccept
press BtnTermsPlay
wait 0.8
dump ui
press BtnPlay
wait 0.8
dump ui
press Episode-1-[CanisMinor]
wait 0.8
dump ui
key escape
wait 0.8
key escape
wait 0.8
press BtnEndless
wait 0.8
dump ui
key escape
wait 0.8
press BtnCollection
wait 0.8
dump ui
press "block_[Canis Minor]"
wait 1
dump ui
key escape
wait 1
key escape
wait 1
press BtnSettings
wait 0.8
dump ui
key escape
wait 0.8
key escape
wait 0.8
dump ui
quit
)";
    Check(Run({}, menus));
    // Play: the HUDs, pause and the continue offer (the board pushed down by hand).
    std::string lose =
        "wait-until-ready\ndump ui\nkey escape\nwait-real 0.5\ndump ui\nkey escape\nwait-real 0.5\n";
    // A headless run ends with the game: the offer is caught while it counts down.
    for (int i = 0; i < 40; ++i) lose += "key a\nwait 0.3\ndump ui\n";
    lose += "quit\n";
    Check(Run({"--debug", "--mode", "normal"}, lose));
    Check(Run({"--debug", "--mode", "endless"}, lose));
    // The longest words are other languages' (a caption that shrinks to fit stops at the least size).
    for (const char* lang : {"es", "fr", "de", "it", "pt"}) {
        Check(Run({"--lang", lang}, menus));
        Check(Run({"--lang", lang, "--debug", "--mode", "endless"}, lose));
    }
    // Levels played by the bot: the in-flight panel, the level complete screen, the claim popup.
    std::string watch;
    for (int i = 0; i < 500; ++i) watch += "wait 0.5\ndump ui\n";
    Check(Run({"--autoplay", "--mode", "normal", "--levels", "3"}, watch + "quit\n", true));

    for (const char* shown : {"PanelTermUses",
                              "MainMenuCanvas",
                              "PanelEpisodes",
                              "PanelLevels",
                              "PanelEndless",
                              "PanelCollection",
                              "CollectionView",
                              "Setting",
                              "ExitGameConfirmation",
                              "HudNormal",
                              "HudEndless",
                              "btnOption",
                              "btnNoThanks",
                              "btnViewVideo",
                              "LevelComplete",
                              "btnNextComplete",
                              "panelReturnBalls",
                              "PowerUpClaim",
                              "btnClaim",
                              "TgSfx",
                              "TgAccept",
                              "BtnSettingsHome"})
        EXPECT_TRUE(seen.count(shown)) << shown << " was never on screen: the walk missed it";
}

INSTANTIATE_TEST_SUITE_P(NarrowPhones, ThumbSizesRunTest, ::testing::Values("360x640", "360x780"));

}  // namespace
