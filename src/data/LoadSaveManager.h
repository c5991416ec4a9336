#pragma once
// Keeps the player's progress. The record lives in memory for the whole run; "save_data.json" in the
// data folder is its copy, read at start and on resume and written on pause and quit, when a level
// is recorded, when a power-up count changes and when an Endless run ends. A save merges what the
// file gained since this copy read it, so that another writer's progress is never undone.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Singleton.h"
#include "data/LevelSaveData.h"
#include "data/PlayerSaveData.h"

namespace sv {

struct EpisodeNormalMode;
struct LevelNormalMode;

class LoadSaveManager : public Singleton<LoadSaveManager> {
  public:
    static constexpr std::string_view TERM_USES_CHECK = "TERM_USES_CHECK";
    static constexpr std::string_view SAVE_DATA_FILE = "save_data.json";

    int ExecutionOrder() const override { return -11; }

    const PlayerSaveData& CurrentPlayerData() const { return currentPlayerData; }
    void SetCurrentPlayerData(PlayerSaveData data) { currentPlayerData = std::move(data); }
    const std::string& PathSaveData() const { return pathSaveData; }

    /// Replaces the record with the file's content; a missing file leaves it as it is, and an
    /// unreadable one is kept aside so the next save does not destroy it. True when the file was read.
    bool LoadPlayerData();
    /// Checks the record's level numbers against the episodes of the level file (the game settings
    /// call it once they have read them; a load after that checks by itself).
    void CheckLevelNumbers(const std::vector<EpisodeNormalMode>& episodes);
    /// Merges what the file gained since it was read, then writes the record over it atomically; false
    /// (with a warning) when it could not, and false without one in a read-only or debug run.
    bool SavePlayerData();

    /// Merges the Normal-mode level just completed, as chosen in the game settings (its level, whether
    /// it is the last of its episode, this play's item-container chances), with the level's total
    /// score. Call it when the last block falls, so leaving during the wind-up keeps the result.
    std::optional<LevelSaveData> SaveCurrentLevel(int scoreTotal, bool& isNewLevelCompleted,
                                                  int& starCountLevel);
    /// Merges a completed Normal-mode level: `level` as played, whether it is the last of its
    /// episode, its score and this play's item-container chances. Returns the level's stored entry,
    /// or none when nothing improved, neither score, stars nor chances (the record is then untouched).
    std::optional<LevelSaveData> SaveCurrentLevel(const LevelNormalMode& level, bool inLastLevel,
                                                  int scoreTotal, int itemObsGet, bool& isNewLevelCompleted,
                                                  int& starCountLevel);

    /// Changes a power-up's count by what was spent or earned, and saves.
    void AddPowerUps(PowerUpType type, int delta);
    /// Raises the Endless best score to `score` (never lowers it); saved when the run ends.
    void RaiseHighScore(int score);
    /// Clears the Endless best score (the player asked for it), and saves.
    void ClearHighScore();
    /// Whether completed Normal levels are recorded: not for a level the command line started that
    /// the save had not unlocked.
    void SetRecordsLevels(bool records) { recordsLevels = records; }

    static bool IsTermUsesCheck();
    static void CheckTermUses();

    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

  protected:
    void OnAwake() override;

  private:
    void KeepUnreadableAside(const std::string& why);
    /// Merges into the record what another writer put in the file since it was last read or written.
    void MergeWhatTheFileGained();

    std::string pathSaveData;
    PlayerSaveData currentPlayerData;
    PlayerSaveData onDisk;   ///< the record as last read from the file or written to it
    std::string onDiskText;  ///< that file's text
    bool recordsLevels = true;
    /// Set by a pause whose save succeeded: only then is the file newer than nothing in memory.
    bool reloadOnResume = false;
};

}  // namespace sv
