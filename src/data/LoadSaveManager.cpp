#include "data/LoadSaveManager.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>

#include "data/GameSettingManager.h"
#include "data/LevelNormalMode.h"
#include "engine/core/Files.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/services/Application.h"
#include "engine/services/Preferences.h"

namespace sv {
namespace {

/// Local date and time as "20250131-154502", for the name of a kept-aside file.
std::string DateStamp() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

}  // namespace

void LoadSaveManager::OnAwake() {
    // Without a data folder the progress lives in memory only, never in the working folder.
    const std::string& folder = eng::Application::persistentDataPath();
    if (!folder.empty()) pathSaveData = eng::files::Join(folder, std::string(SAVE_DATA_FILE));
    LoadPlayerData();
}

bool LoadSaveManager::LoadPlayerData() {
    if (pathSaveData.empty()) return false;
    std::error_code ec;
    const std::string folder = eng::Application::persistentDataPath();
    if (!folder.empty() && !std::filesystem::is_directory(folder, ec)) {
        eng::LogWarning("Directorio no encontrado de save: " + pathSaveData);
        return false;
    }
    if (!std::filesystem::exists(pathSaveData, ec)) {
        eng::LogWarning("Archivo no encontrado de save: " + pathSaveData);
        return false;
    }
    std::optional<std::string> text = eng::files::ReadText(pathSaveData);
    if (!text) {
        KeepUnreadableAside("no se puede leer");
        return false;
    }
    try {
        currentPlayerData = PlayerSaveData::FromJsonText(*text);
    } catch (const std::exception& e) {
        KeepUnreadableAside(e.what());
        return false;
    }
    if (const GameSettingManager* settings = GameSettingManager::Instance())
        currentPlayerData.CheckLevelNumbers(settings->CollectionEpisodes());
    return true;
}

void LoadSaveManager::KeepUnreadableAside(const std::string& why) {
    if (eng::Application::isDataReadOnly()) {
        eng::LogWarning(eng::Format("Archivo de save ilegible: {0} ({1})", pathSaveData, why));
        return;
    }
    const std::string stem = pathSaveData + ".unreadable-" + DateStamp();
    std::string aside = stem;
    std::error_code ec;
    for (int n = 2; std::filesystem::exists(aside, ec); ++n) aside = stem + "-" + std::to_string(n);
    std::filesystem::rename(pathSaveData, aside, ec);
    if (ec) {
        eng::LogWarning(eng::Format("Archivo de save ilegible: {0} ({1}); no se puede apartar en {2}: {3}",
                                    pathSaveData, why, aside, ec.message()));
        return;
    }
    eng::LogWarning(eng::Format("Archivo de save ilegible: {0} ({1}); se guarda aparte en: {2}", pathSaveData,
                                why, aside));
}

void LoadSaveManager::CheckLevelNumbers(const std::vector<EpisodeNormalMode>& episodes) {
    currentPlayerData.CheckLevelNumbers(episodes);
}

bool LoadSaveManager::SavePlayerData() {
    // Read-only: the file keeps what the copy that writes it says; the run said so when it started.
    if (pathSaveData.empty() || eng::Application::isDataReadOnly()) return false;
    const std::string folder = eng::Application::persistentDataPath();
    if (!folder.empty()) eng::files::MakeDirs(folder);
    std::string error;
    if (!eng::files::WriteAtomic(pathSaveData, currentPlayerData.ToJsonText(), &error)) {
        eng::LogWarning(
            eng::Format("No se puede guardar estado de jugador en: {0} ({1})", pathSaveData, error));
        return false;
    }
    eng::Log("Se guarda estado de jugador: " + pathSaveData);
    return true;
}

std::optional<LevelSaveData> LoadSaveManager::SaveCurrentLevel(int scoreTotal, bool& isNewLevelCompleted,
                                                               int& starCountLevel) {
    isNewLevelCompleted = false;
    starCountLevel = 0;
    GameSettingManager* settings = GameSettingManager::Instance();
    if (!settings) {
        eng::LogWarning("[SaveCurrentLevel] sin GameSettingManager: no se guarda el nivel");
        return std::nullopt;
    }
    const std::optional<LevelSaveData> saved = settings->CurrentSaveLevel();
    return SaveCurrentLevel(settings->CurrentLevelSelect(), settings->InLastLevel(), scoreTotal,
                            saved ? saved->itemObsGet : 0, isNewLevelCompleted, starCountLevel);
}

std::optional<LevelSaveData> LoadSaveManager::SaveCurrentLevel(const LevelNormalMode& level, bool inLastLevel,
                                                               int scoreTotal, int itemObsGet,
                                                               bool& isNewLevelCompleted,
                                                               int& starCountLevel) {
    isNewLevelCompleted = false;
    starCountLevel = level.GetStarCount(scoreTotal);
    const LevelSaveData played{level.nivel, scoreTotal, starCountLevel, itemObsGet};
    const TypeConstelation constelation = level.stateLevel.typeConstelation;

    std::vector<EpisodeSaveData>& episodes = currentPlayerData.episodesData;
    auto episode = std::find_if(episodes.begin(), episodes.end(),
                                [constelation](const EpisodeSaveData& e) { return e.epi == constelation; });
    LevelSaveData stored = played;
    if (episode == episodes.end()) {
        episodes.push_back(EpisodeSaveData{constelation, {played}});
        isNewLevelCompleted = true;
    } else {
        std::vector<LevelSaveData>& levels = episode->lvlComplete;
        auto entry = std::find_if(levels.begin(), levels.end(),
                                  [&](const LevelSaveData& l) { return l.lvlNum == played.lvlNum; });
        if (entry == levels.end()) {
            levels.push_back(played);
            isNewLevelCompleted = true;
        } else if (entry->score >= played.score && entry->itemObsGet >= played.itemObsGet &&
                   entry->stars >= played.stars) {
            // Nothing improves: the record stays as it was. More stars from a lower score (star
            // thresholds eased since the level was saved) are kept, as the screens count them.
            return std::nullopt;
        } else {
            stored = LevelSaveData{entry->lvlNum, std::max(entry->score, played.score),
                                   std::max(entry->stars, played.stars),
                                   std::max(entry->itemObsGet, played.itemObsGet)};
            *entry = stored;
        }
    }
    if (isNewLevelCompleted && inLastLevel) ++currentPlayerData.episodesCompleted;
    return stored;
}

bool LoadSaveManager::IsTermUsesCheck() {
    const std::string key(TERM_USES_CHECK);
    return eng::PlayerPrefs::HasKey(key) && eng::PlayerPrefs::GetInt(key, 0) == 1;
}

void LoadSaveManager::CheckTermUses() {
    eng::PlayerPrefs::SetInt(std::string(TERM_USES_CHECK), 1);
}

void LoadSaveManager::OnApplicationPause(bool paused) {
    if (paused) {
        reloadOnResume = SavePlayerData();
        return;
    }
    // After a failed write the file is older than the record: keep the record.
    if (reloadOnResume) LoadPlayerData();
    reloadOnResume = false;
}

void LoadSaveManager::OnApplicationQuit() {
    SavePlayerData();
}

}  // namespace sv
