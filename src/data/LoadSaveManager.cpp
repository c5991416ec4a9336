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
    // The stamp takes 15 characters and a terminator, well within the buffer.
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
        // A first run has no save yet: nothing to warn about.
        eng::Log("Archivo no encontrado de save: " + pathSaveData);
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
    onDisk = currentPlayerData;
    onDiskText = *std::move(text);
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
    // Read-only: the file keeps what the copy that writes it says; a debug run's progress (free
    // power-ups, levels started at will) is not the player's. The run said so when it started.
    if (pathSaveData.empty() || eng::Application::isDataReadOnly() || eng::Application::isDebug())
        return false;
    const std::string folder = eng::Application::persistentDataPath();
    if (!folder.empty()) eng::files::MakeDirs(folder);
    MergeWhatTheFileGained();
    std::string text = currentPlayerData.ToJsonText();
    std::string error;
    if (!eng::files::WriteAtomic(pathSaveData, text, &error)) {
        eng::LogWarning(
            eng::Format("No se puede guardar estado de jugador en: {0} ({1})", pathSaveData, error));
        return false;
    }
    onDisk = currentPlayerData;
    onDiskText = std::move(text);
    eng::Log("Se guarda estado de jugador: " + pathSaveData);
    return true;
}

void LoadSaveManager::MergeWhatTheFileGained() {
    const std::optional<std::string> text = eng::files::ReadText(pathSaveData);
    if (!text || *text == onDiskText) return;
    try {
        const PlayerSaveData disk = PlayerSaveData::FromJsonText(*text);
        currentPlayerData = PlayerSaveData::Merge(disk, onDisk, currentPlayerData);
    } catch (const std::exception&) {
        // Not a record (any more): this copy's record replaces it.
    }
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
    if (!recordsLevels) {
        starCountLevel = settings->CurrentLevelSelect().GetStarCount(scoreTotal);
        return std::nullopt;
    }
    const std::optional<LevelSaveData> saved = settings->CurrentSaveLevel();
    std::optional<LevelSaveData> stored =
        SaveCurrentLevel(settings->CurrentLevelSelect(), settings->InLastLevel(), scoreTotal,
                         saved ? saved->itemObsGet : 0, isNewLevelCompleted, starCountLevel);
    // On disk at once: a kill or a power loss after the win keeps it.
    if (stored) SavePlayerData();
    return stored;
}

std::optional<LevelSaveData> LoadSaveManager::SaveCurrentLevel(const LevelNormalMode& level, bool inLastLevel,
                                                               int scoreTotal, int itemObsGet,
                                                               bool& isNewLevelCompleted,
                                                               int& starCountLevel) {
    starCountLevel = level.GetStarCount(scoreTotal);
    const LevelSaveData played{level.nivel, scoreTotal, starCountLevel, itemObsGet};
    const TypeConstelation constelation = level.stateLevel.typeConstelation;
    // More stars from a lower score (star thresholds eased since the level was saved) are kept, as
    // the screens count them; nothing improved leaves the record as it was.
    bool changed = false;
    isNewLevelCompleted = currentPlayerData.MergeLevel(constelation, played, changed);
    if (!changed) return std::nullopt;
    if (isNewLevelCompleted && inLastLevel) ++currentPlayerData.episodesCompleted;
    return currentPlayerData.GetEpisode(constelation)->GetLevel(played.lvlNum);
}

void LoadSaveManager::AddPowerUps(PowerUpType type, int delta) {
    if (delta == 0) return;
    currentPlayerData.AddPowerUps(type, delta);
    SavePlayerData();
}

void LoadSaveManager::RaiseHighScore(int score) {
    currentPlayerData.highScoreEndless = std::max(currentPlayerData.highScoreEndless, score);
}

void LoadSaveManager::ClearHighScore() {
    currentPlayerData.highScoreEndless = 0;
    SavePlayerData();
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
        // The result is remembered because a resume may reload only what this pause managed to
        // write; reloading after a failed save would lose the progress made since the last good
        // one.
        reloadOnResume = SavePlayerData();
        return;
    }
    // After a failed write the file is older than the record: keep the record.
    if (reloadOnResume) LoadPlayerData();
    // Cleared after use, so another resume without a pause before it does not reload the file over
    // levels merged in the meantime.
    reloadOnResume = false;
}

void LoadSaveManager::OnApplicationQuit() {
    SavePlayerData();
}

}  // namespace sv
