#pragma once
// The player's progress: the root record of "save_data.json".
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "data/EpisodeSaveData.h"
#include "data/PowerUpStateData.h"
#include "data/TypeConstelation.h"

namespace sv {
namespace savejson {
class Reader;
}
struct EpisodeNormalMode;

struct PlayerSaveData {
    int highScoreEndless = 0;                         ///< best Endless-mode score
    std::vector<PowerUpStateData> powerUpsRemaining;  ///< at most one entry per type, first stored first
    std::vector<EpisodeSaveData> episodesData;        ///< at most one entry per constellation
    int episodesCompleted = 0;                        ///< episodes whose last level was completed

    /// The first episode of constellation `type`, or none.
    std::optional<EpisodeSaveData> GetEpisode(TypeConstelation type) const;
    /// Stars of every stored level of every episode.
    int GetAllPlayerStars() const;
    /// Uses left of power-up `type` (0 without an entry).
    int PowerUpCount(PowerUpType type) const;
    /// Changes the count of `type` by `delta`, kept to 0..kMaxCount; a type without an entry gets one.
    void AddPowerUps(PowerUpType type, int delta);
    /// Merges one played level into the episode of `epi`: a new entry, or the best score, stars and
    /// chances of both. True when the level is new to the record; `changed` says whether anything rose.
    bool MergeLevel(TypeConstelation epi, const LevelSaveData& played, bool& changed);
    /// Whether the menus let the player start level `nivel` of the episode numbered `numberEpisode`
    /// (constellation `epi`): the episodes before it completed and enough of its levels won.
    bool IsLevelUnlocked(int numberEpisode, TypeConstelation epi, int nivel) const;
    /// The record to write when the file holds `disk` while this copy read `base` from it and holds
    /// `mine` now: every level at its best of both, counts and completed episodes changed by what this
    /// copy changed, the best score never lowered (unless this copy cleared it). Another copy's
    /// progress is never undone.
    static PlayerSaveData Merge(const PlayerSaveData& disk, const PlayerSaveData& base,
                                const PlayerSaveData& mine);

    /// The file's text: compact JSON, keys in declaration order.
    std::string ToJsonText() const;
    /// Reads a file's text; throws (nlohmann or std::runtime_error) when it is not JSON or not an
    /// object. Fields that cannot be kept are left out or clamped, each with a warning.
    static PlayerSaveData FromJsonText(const std::string& text);
    /// Drops level entries numbered beyond the last level of their episode in `episodes` (an episode
    /// the list lacks is left alone), and keeps episodesCompleted to the number of episodes, with a
    /// warning each; returns how many values changed.
    int CheckLevelNumbers(const std::vector<EpisodeNormalMode>& episodes);

    friend bool operator==(const PlayerSaveData&, const PlayerSaveData&) = default;
};

void to_json(nlohmann::ordered_json& j, const PlayerSaveData& v);
/// Reads the record of the save file, warning about what cannot be kept; false drops it.
bool ReadRecord(savejson::Reader& reader, const nlohmann::ordered_json& j, PlayerSaveData& v);

}  // namespace sv
