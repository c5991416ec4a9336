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
    // A headless Normal run that nobody drives cannot press next: it ends on the level complete
    // screen. A screenshot run goes on to its frame.
    const bool unattended = o.headless && o.script.empty() && o.screenshot.empty();
    const bool normal = o.mode != "endless";
    RunStats::Current().levelsLimit = o.levels > 0 ? o.levels : (unattended && normal ? 1 : 0);
}

}  // namespace sv
