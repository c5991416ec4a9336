#include "app/RunSetup.h"

#include <algorithm>

#include "app/CommandLine.h"
#include "app/TestDriver.h"
#include "core/RunStats.h"
#include "data/GameSettingManager.h"
#include "data/LevelFileLoader.h"
#include "data/LoadSaveManager.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/platform/MainLoop.h"
#include "gameplay/GameManager.h"
#include "scenes/GameplayScene.h"

namespace sv {

nlohmann::json DumpSave() {
    const LoadSaveManager* saves = LoadSaveManager::Instance();
    if (!saves) return {{"save", nullptr}};
    nlohmann::ordered_json record = saves->CurrentPlayerData();
    return {{"save", nlohmann::json::parse(record.dump())}, {"path", saves->PathSaveData()}};
}

std::string StartSelectionError(const Options& o) {
    if (o.mode != "normal") return {};
    const NormalLevelLookup found = GameplayScene::FindNormalLevel(o.episode, o.level);
    if (!found.filesRead) return {};
    if (!found.episode) return "option --episode: there is no episode " + std::to_string(o.episode);
    if (!found.level)
        return "option --level: episode " + std::to_string(o.episode) + " has no level " +
               std::to_string(o.level);
    return {};
}

void RecordOnlyAnUnlockedStart(const Options& o) {
    LoadSaveManager* saves = LoadSaveManager::Instance();
    if (o.mode != "normal" || !saves) return;
    const NormalLevelLookup found = GameplayScene::FindNormalLevel(o.episode, o.level);
    if (!found.episode) return;
    if (saves->CurrentPlayerData().IsLevelUnlocked(found.episode->numberEpisode,
                                                   found.episode->typeConstelation, o.level))
        return;
    // The player has not reached it: played, as asked, but it unlocks nothing.
    saves->SetRecordsLevels(false);
    eng::LogWarning(
        eng::Format("episode {0} level {1} is not unlocked in this save: it is played but not recorded",
                    o.episode, o.level));
}

double GameTimeLimit(const Options& o) {
    if (o.maxSimSeconds > 0) return o.maxSimSeconds;
    return o.headless ? kDefaultMaxSimSeconds : 0;
}

void PrepareLevelRun(const Options& o, TestDriver& driver) {
    driver.RegisterDump("save", [] { return DumpSave(); });
    // A headless Normal run that nobody drives cannot press next: it ends on the level complete
    // screen. A screenshot run goes on to its frame. The bot in the browser ends there too, so
    // that the page reads the level's result.
    const bool unattended =
        (o.headless || (eng::platform::kBrowser && o.autoplay)) && o.script.empty() && o.screenshot.empty();
    const bool normal = o.mode != "endless";
    const bool oneLevel = (unattended && normal) || o.endlessLevel > 0;
    RunStats::Current().levelsLimit = o.levels > 0 ? o.levels : (oneLevel ? 1 : 0);
}

bool SelectEndlessLevel(const Options& o) {
    GameManager* game = GameManager::Instance();
    if (game && o.mode == "endless") game->startStage = o.endlessStage;
    if (o.endlessLevel <= 0) return true;
    const std::vector<StateLevel> levels = LevelFileLoader::LoadEndlesLevels();
    const size_t index = static_cast<size_t>(o.endlessLevel) - 1;
    if (!game || index >= levels.size() || levels[index].blockData.empty()) return false;
    // Constellation and difficulty name one level of the pool: the generator writes one of each.
    game->testConstelation = levels[index].typeConstelation;
    game->testDifficulty = static_cast<int>(levels[index].typeDifficulty);
    return true;
}

void EndNormalRunAtEpisodeEnd() {
    const GameSettingManager* settings = GameSettingManager::Instance();
    RunStats& run = RunStats::Current();
    if (!settings || settings->CurrentMode() != GameMode::Normal || run.levelsLimit <= 1) return;
    const int left = static_cast<int>(settings->CurrentEpisode().levelsData.size()) -
                     settings->CurrentLevelSelect().nivel + 1;
    if (left > 0) run.levelsLimit = std::min(run.levelsLimit, left);
}

}  // namespace sv
