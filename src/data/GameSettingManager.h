#pragma once
// Carries the player's choice from the main menu into the gameplay scene and back: the mode, the
// chosen episode and level, and the saved result of that level before this play. Also holds the
// episodes of the Normal-mode level file and their order. Lives for the whole run.
#include <map>
#include <optional>
#include <vector>

#include "core/Singleton.h"
#include "data/CollectionEpisodes.h"
#include "data/GameMode.h"
#include "data/LevelSaveData.h"
#include "engine/core/Math.h"

namespace sv {

struct EpisodeSaveData;
struct PlayerSaveData;

class GameSettingManager : public Singleton<GameSettingManager> {
  public:
    // Scene settings.
    /// Debug behaviour of power-ups and container obstacles.
    bool debugMode = false;
    /// Mode of the next or current play.
    GameMode currentMode = GameMode::Normal;
    /// Theme colour of Normal mode.
    eng::Color colorThemeNormalMode = eng::Color::Hex(0x7fb8ff);
    /// Theme colour of Endless mode and of the main menu.
    eng::Color colorThemeEndlessMode = eng::Color::Hex(0xc58cff);

    int ExecutionOrder() const override { return -10; }

    bool DebugMode() const { return debugMode; }
    GameMode CurrentMode() const { return currentMode; }
    void SwitchMode(GameMode mode) { currentMode = mode; }
    const EpisodeNormalMode& CurrentEpisode() const { return currentEpisode; }
    void SetEpisode(EpisodeNormalMode episode) { currentEpisode = std::move(episode); }
    const LevelNormalMode& CurrentLevelSelect() const { return currentLevelSelect; }
    void SetLevel(LevelNormalMode lvlNormalMode) { currentLevelSelect = std::move(lvlNormalMode); }
    const std::optional<LevelSaveData>& CurrentSaveLevel() const { return currentSaveLevel; }
    void SetCurrentSaveLevel(std::optional<LevelSaveData> save) { currentSaveLevel = std::move(save); }
    /// The chosen level's saved result becomes the one in the player's save (none when it has none).
    void ReadCurrentSaveLevel(const PlayerSaveData& save);
    /// Every episode of the Normal-mode level file (empty when it cannot be read).
    const std::vector<EpisodeNormalMode>& CollectionEpisodes() const {
        return collectionEpisodes.episodesData;
    }

    bool LoadEpisodeMenu() const { return loadEpisodeMenu; }
    void SetLoadEpisodeMenu(bool value) { loadEpisodeMenu = value; }
    bool LoadLevelsMenu() const { return loadLevelsMenu; }
    void SetLoadLevelsMenu(bool value) { loadLevelsMenu = value; }
    bool IsFirstPlay() const { return isFirstPlay; }
    void SetIsFirstPlay(bool value) { isFirstPlay = value; }

    /// Selects the next level of the episode, with its saved result from the player's save; false
    /// (selection unchanged) at the end of the episode or when the next level has no blocks.
    bool GoNextLevel();
    bool GoNextLevel(const PlayerSaveData& save);
    /// The chosen level is the last of its episode.
    bool InLastLevel() const;
    /// The level is the last of the chosen episode.
    bool InLastLevel(const LevelNormalMode& level) const;
    /// Stars this play adds to the player's total: only an improvement on the saved result counts.
    int GetStarsGainLevel(int starsCurrentPlay) const;
    /// Every level of that episode has been completed.
    bool isCompletedEpisode(const EpisodeSaveData& episodeSave) const;
    /// Episode number of a constellation, 0 when it has no episode.
    int GetOrderEpisode(TypeConstelation type) const;
    /// The theme colour of the current scene and mode, with the given alpha.
    eng::Color GetColorTheme(float alpha) const;

  protected:
    void OnAwake() override;

  private:
    EpisodeNormalMode currentEpisode;
    LevelNormalMode currentLevelSelect;
    sv::CollectionEpisodes collectionEpisodes;
    std::optional<LevelSaveData> currentSaveLevel;
    std::map<TypeConstelation, int> dicOrderEpisode;
    bool loadEpisodeMenu = false;
    bool loadLevelsMenu = false;
    bool isFirstPlay = false;
};

}  // namespace sv
