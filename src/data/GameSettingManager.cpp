/*
 * Holds the selected episode, level and earlier result, and answers questions about them. OnAwake
 * loads the episodes and indexes their numbers by constellation. GoNextLevel moves the selection
 * within the current episode and refreshes the saved result, which GetStarsGainLevel compares with
 * the new play, so the episode and level must be set before these are used.
 */
#include "data/GameSettingManager.h"

#include <algorithm>

#include "core/LoadSceneManager.h"
#include "data/EpisodeSaveData.h"
#include "data/LevelFileLoader.h"
#include "data/LoadSaveManager.h"
#include "data/PlayerSaveData.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/services/Application.h"

namespace sv {

void GameSettingManager::OnAwake() {
    // A --debug run plays in debug mode.
    if (eng::Application::isDebug()) debugMode = true;
    isFirstPlay = true;
    // A level file that cannot be loaded leaves an empty list, so later searches find nothing.
    collectionEpisodes.episodesData =
        LevelFileLoader::LoadNormalEpisodes().value_or(std::vector<EpisodeNormalMode>{});
    // try_emplace keeps the first number when a constellation appears twice.
    for (const EpisodeNormalMode& episode : collectionEpisodes.episodesData)
        dicOrderEpisode.try_emplace(episode.typeConstelation, episode.numberEpisode);
    // The save was read before the level file: its level numbers are checked now.
    if (LoadSaveManager* saves = LoadSaveManager::Instance())
        saves->CheckLevelNumbers(collectionEpisodes.episodesData);
}

bool GameSettingManager::GoNextLevel() {
    const LoadSaveManager* saves = LoadSaveManager::Instance();
    // Without a save service a default save stands in, so the selection can still advance.
    return GoNextLevel(saves ? saves->CurrentPlayerData() : PlayerSaveData{});
}

bool GameSettingManager::GoNextLevel(const PlayerSaveData& save) {
    const std::vector<LevelNormalMode>& levels = currentEpisode.levelsData;
    if (levels.empty()) return false;
    // The next level is found by its number, not its position in the list: after level 2 only a
    // level numbered 3 will do, wherever it stands.
    const int next = currentLevelSelect.nivel + 1;
    auto found = std::find_if(levels.begin(), levels.end(),
                              [next](const LevelNormalMode& l) { return l.nivel == next; });
    if (found == levels.end()) return false;
    if (found->stateLevel.blockData.empty()) {
        eng::LogWarning(eng::Format("El nivel no tiene bloques: {0}[nivel {1}]",
                                    TypeConstelationName(currentEpisode.typeConstelation), next));
        return false;
    }
    // Assigned after the last check, so a false return leaves the selection untouched. The saved
    // result is read afterwards because it is looked up by the new level's number.
    currentLevelSelect = *found;
    ReadCurrentSaveLevel(save);
    return true;
}

void GameSettingManager::ReadCurrentSaveLevel(const PlayerSaveData& save) {
    // Cleared first, or an episode absent from the save would leave the previous level's result in
    // place. The constellation comes from the level's own state, not from currentEpisode.
    currentSaveLevel.reset();
    if (std::optional<EpisodeSaveData> episode =
            save.GetEpisode(currentLevelSelect.stateLevel.typeConstelation))
        currentSaveLevel = episode->GetLevel(currentLevelSelect.nivel);
}

bool GameSettingManager::InLastLevel() const {
    // Comparing a number with a count presumes levels numbered from 1 without gaps: level 10 of 10
    // is the last. The empty test stops a level numbered 0 from matching an empty episode.
    return !currentEpisode.levelsData.empty() &&
           currentLevelSelect.nivel == static_cast<int>(currentEpisode.levelsData.size());
}

bool GameSettingManager::InLastLevel(const LevelNormalMode& level) const {
    return level.nivel == static_cast<int>(currentEpisode.levelsData.size());
}

int GameSettingManager::GetStarsGainLevel(int starsCurrentPlay) const {
    // With no saved result the whole play counts, negatives becoming 0. Otherwise 3 stars over a
    // saved 2 add 1, and 2 over a saved 3 add 0.
    if (!currentSaveLevel) return std::max(starsCurrentPlay, 0);
    return starsCurrentPlay > currentSaveLevel->stars ? starsCurrentPlay - currentSaveLevel->stars : 0;
}

bool GameSettingManager::isCompletedEpisode(const EpisodeSaveData& episodeSave) const {
    // Completion is judged by comparing counts, which relies on the save holding one entry per
    // level. A constellation without an episode in the file is never complete.
    for (const EpisodeNormalMode& episode : collectionEpisodes.episodesData)
        if (episode.typeConstelation == episodeSave.epi)
            return episodeSave.lvlComplete.size() == episode.levelsData.size();
    return false;
}

int GameSettingManager::GetOrderEpisode(TypeConstelation type) const {
    auto it = dicOrderEpisode.find(type);
    return it == dicOrderEpisode.end() ? 0 : it->second;
}

eng::Color GameSettingManager::GetColorTheme(float alpha) const {
    const LoadSceneManager* scenes = LoadSceneManager::Instance();
    // Without a scene service, an active scene other than gameplay counts as the menu.
    const bool inMenu = scenes ? scenes->CurrentScene() == LoadSceneManager::Scenes::MainMenu
                               : gameObject()->world()->activeScene() !=
                                     LoadSceneManager::SceneName(LoadSceneManager::Scenes::Gameplay);
    const bool endless = inMenu || currentMode == GameMode::Endless;
    return (endless ? colorThemeEndlessMode : colorThemeNormalMode).WithAlpha(alpha);
}

}  // namespace sv
