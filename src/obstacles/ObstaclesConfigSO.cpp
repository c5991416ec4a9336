/*
 * Reads the bands of obstacle odds from JSON and rolls them into the kinds to create. GetObstacle
 * finds the band and its free slots, then calls GetProbabilityObstacle once for each slot whose
 * threshold is reached. Neither changes the table: the caller keeps the list of kinds already
 * created and passes it in, and its length tells how many slots are used. Finding, sorting and
 * labelling bands rests on the spawntable helpers.
 */
#include "obstacles/ObstaclesConfigSO.h"

#include <algorithm>

#include "core/RandomExtension.h"
#include "data/JsonField.h"
#include "engine/core/Random.h"
#include "obstacles/SpawnTable.h"

namespace sv {

// With thresholds 0.2, 0.5 and 0.4, one kind already created and percent 0.45, slot 0 counts as
// used, slot 1 is skipped (0.5 > 0.45) and slot 2 is rolled, so at most one kind comes back.
std::optional<std::vector<ObstaculeType>> ObstaclesConfigSO::GetObstacle(
    float percent, std::span<const ObstaculeType> currentObstacles, int levelCount, int episode) const {
    for (const ObstacleSpawnData& band : obstaclesLevelsConfig) {
        if (!spawntable::Covers(band, levelCount)) continue;
        if (episode < band.episodeFrom || episode > band.episodeTo) continue;
        // Every slot of this band is used: a later band covering the level may still have one.
        if (band.spawnPercentLevel.size() <= currentObstacles.size()) continue;
        std::vector<ObstaculeType> result;
        // Each free slot is rolled on its own: a later slot with a lower threshold may come first.
        for (size_t j = currentObstacles.size(); j < band.spawnPercentLevel.size(); ++j) {
            if (band.spawnPercentLevel[j] > percent) continue;
            if (auto kind = GetProbabilityObstacle(band, currentObstacles)) result.push_back(*kind);
        }
        // May be empty: the search ends at this band even if no slot was reached or no roll hit. A
        // slot that got nothing stays free and can be rolled at a later call.
        return result;
    }
    return std::nullopt;
}

std::optional<ObstaculeType> ObstaclesConfigSO::GetProbabilityObstacle(
    const ObstacleSpawnData& config, std::span<const ObstaculeType> currentObstacles) const {
    float r = eng::Random::Range(0.0f, 1.0f);
    // Pointers are sorted instead of the pools, which leaves the table's own order alone; pools of
    // equal probability keep that order.
    std::vector<const PoolObstacleSelectData*> pools;
    for (const auto& pool : config.poolObstaclesSelect) pools.push_back(&pool);
    std::stable_sort(pools.begin(), pools.end(),
                     [](const auto* a, const auto* b) { return a->probability > b->probability; });
    auto inLevel = [&](ObstaculeType kind) {
        return std::find(currentObstacles.begin(), currentObstacles.end(), kind) != currentObstacles.end();
    };
    for (const PoolObstacleSelectData* pool : pools) {
        if (r <= pool->probability) {
            bool blocked = pool->isUnique &&
                           std::any_of(pool->obstacleSelect.begin(), pool->obstacleSelect.end(), inLevel);
            // After a blocked pool r is zero or less, so the next pool that is not blocked takes
            // the roll: 0.3 against a blocked pool of 0.5 goes on as -0.2.
            if (!blocked) return RandomExtension::GetRngValue(pool->obstacleSelect);
        }
        // Past this pool, or a unique pool already in the level: the roll goes on to the next.
        r -= pool->probability;
    }
    return std::nullopt;
}

// GetObstacle uses the first band that fits, so where bands overlap this order decides which one
// is used up first.
void ObstaclesConfigSO::OrderList() {
    spawntable::OrderByLevelFrom(obstaclesLevelsConfig);
}

void ObstaclesConfigSO::OnValidate() {
    for (ObstacleSpawnData& band : obstaclesLevelsConfig) {
        // Assigned, not appended, so that repeated calls do not pile up the text added below.
        band.name = spawntable::FixBandAndLabel(band);
        if (!band.spawnPercentLevel.empty()) {
            band.name += " O. Appear: [";
            for (size_t i = 0; i < band.spawnPercentLevel.size(); ++i) {
                if (i) band.name += "-";
                band.name += spawntable::Percent(band.spawnPercentLevel[i]);
            }
            band.name += "]%";
        }
        for (PoolObstacleSelectData& pool : band.poolObstaclesSelect)
            pool.name =
                eng::Format("Chance [{0}%][Obs:{1},U: {2}]", spawntable::Percent(pool.probability),
                            static_cast<int>(pool.obstacleSelect.size()), pool.isUnique ? "True" : "False");
    }
}

ObstaclesConfigSO ObstaclesConfigSO::Load(const std::string& resource) {
    return spawntable::Load<ObstaclesConfigSO>(resource);
}

void from_json(const nlohmann::json& j, ObstaclesConfigSO::PoolObstacleSelectData& pool) {
    RequireObject(j, "PoolObstacleSelectData");
    ReadField(j, "name", pool.name);
    ReadField(j, "probability", pool.probability);
    pool.probability = spawntable::Clamp01(pool.probability);
    ReadField(j, "obstacleSelect", pool.obstacleSelect);
    ReadField(j, "isUnique", pool.isUnique);
}

void from_json(const nlohmann::json& j, ObstaclesConfigSO::ObstacleSpawnData& band) {
    spawntable::ReadBandHead(j, "ObstacleSpawnData", band);
    ReadField(j, "episodeFrom", band.episodeFrom);
    ReadField(j, "episodeTo", band.episodeTo);
    ReadField(j, "poolObstaclesSelect", band.poolObstaclesSelect);
    ReadField(j, "spawnPercentLevel", band.spawnPercentLevel);
    for (float& threshold : band.spawnPercentLevel) threshold = spawntable::Clamp01(threshold);
}

void from_json(const nlohmann::json& j, ObstaclesConfigSO& config) {
    // The source has to be set before the parse for the warnings to name the file.
    config.obstaclesLevelsConfig = spawntable::ReadBands<ObstaclesConfigSO::ObstacleSpawnData>(
        j, "obstaclesLevelsConfig", config.source);
}

}  // namespace sv
