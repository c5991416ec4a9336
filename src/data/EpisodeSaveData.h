#pragma once
// The progress of one episode (one constellation), as kept in the save file.
#include <optional>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "data/LevelSaveData.h"
#include "data/TypeConstelation.h"

namespace sv {
namespace savejson {
class Reader;
}

struct EpisodeSaveData {
    TypeConstelation epi = TypeConstelation::NINGUNO;  ///< the episode's constellation (by its number)
    std::vector<LevelSaveData> lvlComplete;  ///< one entry per completed level, first completion first

    /// Sum of the stars of the completed levels.
    int GetAllStarsCount() const;
    /// The first entry of level `lvlIndex`, or none.
    std::optional<LevelSaveData> GetLevel(int lvlIndex) const;
    /// Level 1 always; any other once at least lvlIndex - 1 levels are completed, whichever they are.
    bool IsLevelAvailable(int lvlIndex) const;

    /// Folds entries of one level number into the first (the best score, stars and chances of them).
    void MergeRepeatedLevels(const savejson::Reader& reader);

    friend bool operator==(const EpisodeSaveData&, const EpisodeSaveData&) = default;
};

void to_json(nlohmann::ordered_json& j, const EpisodeSaveData& v);
/// Reads the record of the save file, warning about what cannot be kept; false drops it.
bool ReadRecord(savejson::Reader& reader, const nlohmann::ordered_json& j, EpisodeSaveData& v);

}  // namespace sv
