#include "app/RunSetup.h"

#include "app/CommandLine.h"
#include "app/TestDriver.h"
#include "core/RunStats.h"
#include "data/LoadSaveManager.h"
#include "scenes/GameplayScene.h"

namespace sv {

nlohmann::json DumpSave() {
    const LoadSaveManager* saves = LoadSaveManager::Instance();
    if (!saves) return {{"save", nullptr}};
    nlohmann::ordered_json record = saves->CurrentPlayerData();
    return {{"save", nlohmann::json::parse(record.dump())}, {"path", saves->PathSaveData()}};
}

void PrepareLevelRun(const Options& o, TestDriver& driver) {
    driver.RegisterDump("save", [] { return DumpSave(); });
    // Until the menus exist, a run without a mode plays the first level of the first episode.
    if (o.mode.empty()) GameplayScene::SetStartSelection(StartSelection{});

    // A headless run that nobody drives cannot press next or retry: it ends where a player would
    // choose. A screenshot run goes on to its frame.
    RunStats& run = RunStats::Current();
    const bool unattended = o.headless && o.script.empty() && o.screenshot.empty();
    const bool normal = o.mode != "endless";
    run.levelsLimit = o.levels > 0 ? o.levels : (unattended && normal ? 1 : 0);
    run.endOnGameOver = unattended;
}

}  // namespace sv
