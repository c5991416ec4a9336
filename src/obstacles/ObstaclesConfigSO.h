#pragma once
// The obstacle table of a mode: for each band of levels, how many ordinary obstacles may come (one
// level-progress threshold per obstacle) and from which pools of kinds, with what odds.
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "obstacles/ObstaculeType.h"

namespace sv {

class ObstaclesConfigSO {
  public:
    /// One pool of kinds: taken with its probability, one kind of it picked at random.
    struct PoolObstacleSelectData {
        std::string name;                           ///< label written by OnValidate
        float probability = 0;                      ///< 0..1: chance that this pool is taken
        std::vector<ObstaculeType> obstacleSelect;  ///< kinds picked from at random when taken
        bool isUnique = false;                      ///< once one of its kinds is in the level, never again
    };
    /// One band of levels.
    struct ObstacleSpawnData {
        std::string name;  ///< label written by OnValidate
        int lvlFrom = 1;   ///< 1..999: first level index of the band
        int lvlTo = 1;     ///< 1..999: last level index of the band (included)
        std::vector<PoolObstacleSelectData> poolObstaclesSelect;  ///< the pools of kinds
        /// 0..1 each: level progress from which each obstacle slot is rolled; its length is the most
        /// obstacles the band creates in one level.
        std::vector<float> spawnPercentLevel;
        /// Normal mode: the episodes the band belongs to (included), so that the obstacles of a
        /// stretch of episodes keep a theme; every episode unless the table says otherwise.
        int episodeFrom = 1;
        int episodeTo = 999;
    };

    /// The bands, searched in order.
    std::vector<ObstacleSpawnData> obstaclesLevelsConfig;
    /// The file the table is read from, named in the warnings about its bands.
    std::string source;

    /// The kinds to create now: from the first band covering levelCount (and episode) that still has
    /// a free slot, one roll per free slot whose threshold percent has reached. Nothing when no band
    /// applies.
    std::optional<std::vector<ObstaculeType>> GetObstacle(float percent,
                                                          std::span<const ObstaculeType> currentObstacles,
                                                          int levelCount, int episode = 1) const;
    /// One roll over the band's pools, most probable first; nothing when the roll falls past them.
    std::optional<ObstaculeType> GetProbabilityObstacle(
        const ObstacleSpawnData& config, std::span<const ObstaculeType> currentObstacles) const;
    /// Sorts the bands by lvlFrom (stable).
    void OrderList();
    /// Raises a band's lvlTo to its lvlFrom when below it, and writes the labels.
    void OnValidate();

    /// Reads the asset; a missing or broken file gives a warning and an empty table (no obstacles).
    static ObstaclesConfigSO Load(const std::string& resource);
};

void from_json(const nlohmann::json& j, ObstaclesConfigSO::PoolObstacleSelectData& pool);
void from_json(const nlohmann::json& j, ObstaclesConfigSO::ObstacleSpawnData& band);
/// Bands that cannot be read are left out with a warning.
void from_json(const nlohmann::json& j, ObstaclesConfigSO& config);

}  // namespace sv
