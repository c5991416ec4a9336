/*
 * Feeds raw bytes to the game's own loaders and then calls the accessors on what was loaded. SetUp
 * comes first: it makes a scratch folder for the process and makes it the resources root. A target
 * then overwrites the one file its loader will open, loads it and queries the result; the save,
 * board data and driver targets parse from memory instead. Log, resources root and language texts
 * are process-wide state, so inputs run one after another and clear what they leave behind. The
 * table in Targets ties each name to its runner, its seed files and an optional splitter.
 */
#include "FuzzTargets.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <span>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/TestDriver.h"
#include "audio/SoundConfigSO.h"
#include "data/LevelData.h"
#include "data/LevelFileLoader.h"
#include "data/LevelFileValidator.h"
#include "data/Localization.h"
#include "data/PlayerSaveData.h"
#include "engine/core/Log.h"
#include "engine/services/Application.h"
#include "engine/services/Preferences.h"
#include "engine/services/Resources.h"
#include "obstacles/ItemContainerObstacleSO.h"
#include "obstacles/ObstaclesConfigSO.h"
#include "powerups/PowerUpClaimConfigSO.h"
#include "powerups/PowerUpDataConfigSO.h"
#include "ui/FeedbackMessageConfigSO.h"
#include "ui/StarsTiersConfigSO.h"

namespace svfuzz {
namespace {

namespace fs = std::filesystem;

// The path stays empty until SetUp assigns it, and SetUp takes that emptiness as the sign that it
// has not run yet.
fs::path& Scratch() {
    static fs::path folder;
    return folder;
}

/// Writes the input where the game reads the resource from.
void PutResource(const std::string& relative, std::string_view input) {
    const fs::path path = Scratch() / relative;
    // Truncating matters because successive inputs reuse the path: a short input must not keep the
    // tail of a longer one. Binary mode keeps the bytes as given.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    // Writes by length, so zero bytes inside the input reach the file too. The stream is flushed
    // and closed when this function returns, before the caller starts its loader.
    out.write(input.data(), static_cast<std::streamsize>(input.size()));
}

/// The log of one input is dropped, so a long run does not keep millions of lines.
struct ForgetLog {
    // Being a destructor, it also runs on early returns and when an exception unwinds, so each
    // target declares it first.
    ~ForgetLog() { eng::logcapture::Clear(); }
};

// Level files -------------------------------------------------------------------------------------

void UseLevel(const sv::StateLevel& level) {
    // Writes to a volatile must be kept by the compiler, so the calls whose results go into it
    // cannot be optimised away as unused.
    volatile float sink = 0;
    sink = sink + static_cast<float>(level.GetSumNumberBlocks());
    for (const sv::BlockData& b : level.blockData) {
        // A record may lack a coordinate; it then counts as 0 here, so broken records go through
        // the same path.
        sink = sink + b.TryGetX().value_or(0) + b.TryGetY().value_or(0);
    }
    sink = sink + static_cast<float>(sv::LevelFileValidator::FindBrokenRecords(level).size());
}

void EndlessLevels(std::string_view input) {
    ForgetLog forget;
    PutResource("levels/statesLevels.json", input);
    for (const sv::StateLevel& level : sv::LevelFileLoader::LoadEndlesLevels()) UseLevel(level);
}

void NormalEpisodes(std::string_view input) {
    ForgetLog forget;
    PutResource("levels/NormalModeEpisodes.json", input);
    auto episodes = sv::LevelFileLoader::LoadNormalEpisodes();
    // The loader may give no episodes at all for bad input; that is an ordinary outcome, not a
    // finding.
    if (!episodes) return;
    volatile int sink = 0;
    for (const sv::EpisodeNormalMode& episode : *episodes) {
        sink = sink + episode.GetAllStarsEpisodeCount();
        for (const sv::LevelNormalMode& level : episode.levelsData) {
            UseLevel(level.stateLevel);
            // Asks for the stars at both ends of the range: no blocks, and as many as the level
            // says it holds.
            sink = sink + level.GetStarCount(0) + level.GetStarCount(level.stateLevel.GetSumNumberBlocks());
        }
    }
}

/// One seed per level, inside the file's own wrapper.
std::vector<std::string> SplitEndless(const std::string& text) {
    std::vector<std::string> seeds;
    // With exceptions turned off, malformed text gives a discarded value. That is not an object,
    // so the next check returns the text whole as a single seed.
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_object() || !j.contains("nivelData") || !j["nivelData"].is_array()) return {text};
    // Three levels give three documents, each with a one-element nivelData array. Other keys of
    // the root are not carried over.
    for (const auto& level : j["nivelData"]) seeds.push_back(nlohmann::json{{"nivelData", {level}}}.dump());
    return seeds;
}

// Gives one seed per level, each still wrapped in its episode: two episodes of 10 levels make 20
// seeds. Text without the expected outer shape comes back whole.
std::vector<std::string> SplitEpisodes(const std::string& text) {
    std::vector<std::string> seeds;
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_object() || !j.contains("episodesData") || !j["episodesData"].is_array()) return {text};
    for (const auto& episode : j["episodesData"]) {
        // An episode without a level array is skipped rather than ending the split, so the others
        // still give seeds.
        if (!episode.is_object() || !episode.contains("levelsData") || !episode["levelsData"].is_array())
            continue;
        for (const auto& level : episode["levelsData"]) {
            // Copies the episode so that its other fields stay beside the single level that
            // replaces its list.
            nlohmann::json one = episode;
            one["levelsData"] = nlohmann::json::array({level});
            seeds.push_back(nlohmann::json{{"episodesData", {one}}}.dump());
        }
    }
    return seeds;
}

/// A language file in pieces of a few pairs: every piece reads the same way, and small inputs fuzz faster.
std::vector<std::string> SplitLanguage(const std::string& text) {
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_object() || !j.contains("data") || !j["data"].is_array()) return {text};
    std::vector<std::string> seeds;
    const nlohmann::json& pairs = j["data"];
    constexpr size_t kPairs = 12;
    // With 30 pairs the pieces start at 0, 12 and 24 and hold 12, 12 and 6; the min below stops
    // the last one at the end. An empty list gives no seeds.
    for (size_t from = 0; from < pairs.size(); from += kPairs) {
        nlohmann::json piece = nlohmann::json::array();
        for (size_t i = from; i < std::min(pairs.size(), from + kPairs); ++i) piece.push_back(pairs[i]);
        // Starts from a copy of the whole document, so keys other than data appear in every piece.
        nlohmann::json doc = j;
        doc["data"] = std::move(piece);
        seeds.push_back(doc.dump());
    }
    return seeds;
}

// The save file, the languages and the preferences ------------------------------------------------

void SaveFile(std::string_view input) {
    ForgetLog forget;
    sv::PlayerSaveData data;
    try {
        // Only this first read may fail. An exception from the later read of the game's own output
        // is not caught and stops the fuzzer, as the abort on a mismatch does.
        data = sv::PlayerSaveData::FromJsonText(std::string(input));
    } catch (const std::exception&) {
        return;  // the save manager keeps such a file aside
    }
    volatile int sink = data.GetAllPlayerStars();
    for (const sv::EpisodeSaveData& episode : data.episodesData) {
        sink = sink + episode.GetAllStarsCount() + episode.IsLevelAvailable(1) + episode.IsLevelAvailable(2);
        if (data.GetEpisode(episode.epi)) sink = sink + 1;
    }
    // What the game writes it must read back as the same record.
    if (sv::PlayerSaveData::FromJsonText(data.ToJsonText()) != data) std::abort();
}

void LanguageFile(std::string_view input) {
    ForgetLog forget;
    // SetUp fixes the system language to English, so every input goes in as the enUS file,
    // whichever language its seed came from.
    PutResource("Localization/enUS.json", input);
    // The texts are static and outlive an input, so they are reset before each load; otherwise a
    // result could depend on the input before it.
    sv::Localization::Reset();
    sv::Localization::LoadLocale();
    volatile size_t sink = sv::Localization::TextCount();
    sink = sink + sv::Localization::GetTextOrMarker("Play").size() +
           sv::Localization::GetConstelationName(sv::TypeConstelation::Orion).size();
}

void Preferences(std::string_view input) {
    ForgetLog forget;
    PutResource("prefs.json", input);
    eng::Preferences prefs;
    prefs.Open((Scratch() / "prefs.json").string());
    prefs.CloseFile();  // reading only: nothing is written back
    // Reads one key both as an integer and as a float, so whatever type the input stored there
    // meets both conversions.
    volatile float sink =
        static_cast<float>(prefs.GetInt("TERM_USES_CHECK")) + prefs.GetFloat("TERM_USES_CHECK");
    // Stores an integer and reads it back as a float, over whatever the input had under that key.
    prefs.SetInt("sfx", 1);
    sink = sink + prefs.GetFloat("sfx") + static_cast<float>(prefs.HasKey("music"));
}

// Configuration files ----------------------------------------------------------------------------

template <class Config>
void ReadConfig(const char* file, const char* resource, std::string_view input, void (*use)(const Config&)) {
    // The file name carries the .json ending and the resource name does not; both must mean the
    // same asset, or Load would not see the input. The use callback is a plain function pointer,
    // so the lambdas passed in cannot capture.
    ForgetLog forget;
    PutResource(file, input);
    use(Config::Load(resource));
}

void Feedback(std::string_view input) {
    ReadConfig<sv::FeedbackMessageConfigSO>("config/feedback.json", "config/feedback", input,
                                            [](const sv::FeedbackMessageConfigSO& c) {
                                                for (int combo : {0, 1, 5, 20, 1000})
                                                    (void)c.GetFeedbackData(combo);
                                            });
}

void Sounds(std::string_view input) {
    ReadConfig<sv::SoundConfigSO>("config/sounds.json", "config/sounds", input,
                                  [](const sv::SoundConfigSO&) {});
}

void PowerUpClaims(std::string_view input) {
    ReadConfig<sv::PowerUpClaimConfigSO>(
        "config/powerup_claims.json", "config/powerup_claims", input,
        [](const sv::PowerUpClaimConfigSO& c) { (void)c.GetPowerUpClaim(); });
}

void PowerUps(std::string_view input) {
    ReadConfig<sv::PowerUpDataConfigSO>("config/powerups.json", "config/powerups", input,
                                        [](const sv::PowerUpDataConfigSO& c) {
                                            // Asks by number from 0 to 4 inclusive, so kinds that
                                            // the input leaves out are looked up as well.
                                            for (int t = 0; t <= 4; ++t)
                                                (void)c.GetPowerUpData(static_cast<sv::PowerUpType>(t));
                                        });
}

void StarTiers(std::string_view input) {
    ReadConfig<sv::StarsTiersConfigSO>("config/star_tiers.json", "config/star_tiers", input,
                                       [](const sv::StarsTiersConfigSO& c) {
                                           // Tiers are looked up only in a configuration that
                                           // passes its own check; one that fails it ends the
                                           // input here.
                                           if (!c.IsUsable()) return;
                                           for (int stars : {0, 1, 7, 50, 1000, 2147483647}) {
                                               // Passes a fresh variable for each count, ending
                                               // with the largest 32-bit int, so the call cannot
                                               // disturb the loop's value.
                                               int left = stars;
                                               (void)c.GetTierData(left);
                                           }
                                       });
}

void Obstacles(std::string_view input) {
    ReadConfig<sv::ObstaclesConfigSO>("config/obstaclesNormal.json", "config/obstaclesNormal", input,
                                      [](const sv::ObstaclesConfigSO& c) {
                                          // Uses an empty type list throughout; four levels by
                                          // three percentages make 12 lookups per input.
                                          const std::vector<sv::ObstaculeType> none;
                                          for (int level : {1, 5, 30, 999})
                                              for (float percent : {0.0f, 0.5f, 1.0f})
                                                  (void)c.GetObstacle(percent, none, level);
                                      });
}

void Containers(std::string_view input) {
    ReadConfig<sv::ItemContainerObstacleSO>("config/itemContainersNormal.json", "config/itemContainersNormal",
                                            input, [](const sv::ItemContainerObstacleSO& c) {
                                                for (int level : {1, 5, 30, 999}) {
                                                    // The counter starts again at 0 for each level, so
                                                    // one lookup does not influence the next through it.
                                                    int tries = 0;
                                                    (void)c.GetItemObstacle(1.0f, tries, level);
                                                }
                                            });
}

/// The board's configuration asset, read as the board reads it.
void BoardLevelData(std::string_view input) {
    ForgetLog forget;
    sv::LevelData data;
    try {
        // Parses from memory with exceptions on, unlike the splitters. Only the JSON library's
        // exceptions count as a refused file; any other type escapes and is reported as a crash.
        from_json(nlohmann::json::parse(input), data);
    } catch (const nlohmann::json::exception&) {
        return;
    }
}

// The test driver ---------------------------------------------------------------------------------

void DriverScript(std::string_view input) {
    sv::TestDriver driver;
    // The braces make this a variable; with parentheses only it could be read as a function
    // declaration.
    std::istringstream in{std::string(input)};
    std::string error;
    (void)driver.Load(in, error);
}

}  // namespace

void SetUp() {
    // A repeated call keeps the folder and does not register a second clean-up; only the settings
    // at the end are applied again.
    if (Scratch().empty()) {
        // Most targets write a file per input, so the memory-backed folder is preferred where the
        // system has one.
        const fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        // The process id keeps fuzzers running in parallel from overwriting each other's input:
        // process 4242 uses starvolley_fuzz_4242.
        Scratch() = base / ("starvolley_fuzz_" + std::to_string(::getpid()));
        for (const char* folder : {"levels", "config", "Localization"})
            fs::create_directories(Scratch() / folder);
        // The scratch folder goes with the process.
        std::atexit([] {
            std::error_code ec;
            // The error_code form does not throw on a file system error; an exception leaving an
            // exit handler would terminate the process.
            fs::remove_all(Scratch(), ec);
        });
    }
    eng::logcapture::SetEcho(false, false);
    eng::Resources::SetRoot(Scratch().string());
    eng::Application::SetSystemLanguage(eng::SystemLanguage::English);
}

// The table is built on first use and never changed, so pointers to its entries stay valid while
// the program runs. The name also names the corpus folder. Without seed files a target has only
// hand-made seeds.
const std::vector<Target>& Targets() {
    static const std::vector<Target> targets{
        {"levels_endless", {"levels/statesLevels.json"}, &EndlessLevels, &SplitEndless},
        {"levels_normal", {"levels/NormalModeEpisodes.json"}, &NormalEpisodes, &SplitEpisodes},
        {"save", {}, &SaveFile},
        {"language",
         {"Localization/enUS.json", "Localization/esES.json", "Localization/frFR.json",
          "Localization/deDE.json", "Localization/itIT.json", "Localization/ptBR.json"},
         &LanguageFile,
         &SplitLanguage},
        {"prefs", {}, &Preferences},
        {"config_feedback", {"config/feedback.json"}, &Feedback},
        {"config_sounds", {"config/sounds.json"}, &Sounds},
        {"config_powerup_claims", {"config/powerup_claims.json"}, &PowerUpClaims},
        {"config_powerups", {"config/powerups.json"}, &PowerUps},
        {"config_star_tiers", {"config/star_tiers.json"}, &StarTiers},
        {"config_obstacles", {"config/obstaclesNormal.json", "config/obstaclesEndless.json"}, &Obstacles},
        {"config_containers",
         {"config/itemContainersNormal.json", "config/itemContainersEndless.json"},
         &Containers},
        {"config_level_data", {"config/levelData.json"}, &BoardLevelData},
        {"driver", {}, &DriverScript},
    };
    return targets;
}

// Compares the full text, case included, and returns null when no entry matches.
const Target* FindTarget(std::string_view name) {
    for (const Target& t : Targets())
        if (name == t.name) return &t;
    return nullptr;
}

}  // namespace svfuzz
