/*
 * Decides which containers appear as a level progresses, and prepares the table behind that
 * decision. Load reads the bands and the template names from JSON, and ResolvePrefabs turns the
 * names into templates; until it has run on a loaded table, GetItemObstacle returns nothing. The
 * caller owns the try counter and must pass the same one at each check of a level, since it marks
 * which chances are spent.
 */
#include "obstacles/ItemContainerObstacleSO.h"

#include <algorithm>

#include "core/RandomExtension.h"
#include "data/GameSettingManager.h"
#include "data/JsonField.h"
#include "engine/core/Random.h"
#include "obstacles/SpawnTable.h"

namespace sv {

std::optional<std::vector<ContainerTemplate>> ItemContainerObstacleSO::GetItemObstacle(float percent,
                                                                                       int& tryUses,
                                                                                       int levelCount) const {
    // A table without templates was refused when it was resolved.
    if (obstaclesLevelsConfig.empty() || prefabsObstacleItems.empty()) return std::nullopt;
    const GameSettingManager* settings = GameSettingManager::Instance();
    if (settings && settings->DebugMode())
        return std::vector<ContainerTemplate>{RandomExtension::GetRngValue(prefabsObstacleItems)};

    // Filled only by a successful roll, so a returned list holds at least one template.
    std::optional<std::vector<ContainerTemplate>> result;
    for (const ObstacleItemSpawnData& band : obstaclesLevelsConfig) {
        if (!spawntable::Covers(band, levelCount)) continue;
        const int count = static_cast<int>(band.chancesInstance.size());
        if (tryUses >= count) continue;
        // Gathered before rolling, because each roll advances tryUses, where the search starts.
        // With conditions 0.2, 0.5 and 0.8, tryUses 1 and percent 0.6, only the 0.5 chance is due,
        // and tryUses ends at 2.
        std::vector<const ChanceInstanceData*> due;
        // A negative counter is read as zero, which keeps the index in range.
        for (int i = std::max(tryUses, 0); i < count; ++i)
            if (band.chancesInstance[static_cast<size_t>(i)].completeLevelCondition <= percent)
                due.push_back(&band.chancesInstance[static_cast<size_t>(i)]);
        // A failed roll uses its chance up as well.
        for (const ChanceInstanceData* chance : due) {
            // A chance of 1 succeeds on every roll, as the roll does not exceed 1.
            if (chance->chance >= eng::Random::Range(0.0f, 1.0f)) {
                if (!result) result.emplace();
                result->push_back(RandomExtension::GetRngValue(prefabsObstacleItems));
            }
            ++tryUses;
        }
    }
    return result;
}

void ItemContainerObstacleSO::OrderList() {
    spawntable::OrderByLevelFrom(obstaclesLevelsConfig);
}

void ItemContainerObstacleSO::OnValidate() {
    for (ObstacleItemSpawnData& band : obstaclesLevelsConfig) {
        // The label is started anew on each call, so validating twice does not pile up text.
        band.name = spawntable::FixBandAndLabel(band);
        if (band.chancesInstance.empty()) continue;
        band.name += " Appear: ";
        for (const ChanceInstanceData& c : band.chancesInstance)
            band.name += eng::Format("_[{0}|{1}]", spawntable::Percent(c.completeLevelCondition),
                                     spawntable::Percent(c.chance));
        band.name += "%";
    }
}

void ItemContainerObstacleSO::ResolvePrefabs(const std::map<std::string, ContainerTemplate>& catalogue,
                                             const std::string& what) {
    // Cleared first, so that resolving again does not double the templates. A name listed twice
    // does go in twice and holds two places in the random pick.
    prefabsObstacleItems.clear();
    for (const std::string& name : prefabsObstacleItemNames) {
        auto it = catalogue.find(name);
        if (it == catalogue.end()) {
            eng::LogWarning("obstaculos: " + what + " nombra el contenedor desconocido \"" + name +
                            "\"; se descarta");
            continue;
        }
        prefabsObstacleItems.push_back(it->second);
    }
    // A table without bands raises no error here, as it would give no containers anyway.
    if (prefabsObstacleItems.empty() && !obstaclesLevelsConfig.empty())
        eng::LogError("obstaculos: " + what + " no tiene plantillas de contenedor; no aparecera ninguno");
}

ItemContainerObstacleSO ItemContainerObstacleSO::Load(const std::string& resource) {
    return spawntable::Load<ItemContainerObstacleSO>(resource);
}

void from_json(const nlohmann::json& j, ItemContainerObstacleSO::ChanceInstanceData& chance) {
    RequireObject(j, "ChanceInstanceData");
    ReadField(j, "completeLevelCondition", chance.completeLevelCondition);
    ReadField(j, "chance", chance.chance);
    // Values outside 0..1 are pulled to the nearer end: a condition of 1.5 becomes 1 and can still
    // be met at full progress.
    chance.completeLevelCondition = spawntable::Clamp01(chance.completeLevelCondition);
    chance.chance = spawntable::Clamp01(chance.chance);
}

void from_json(const nlohmann::json& j, ItemContainerObstacleSO::ObstacleItemSpawnData& band) {
    spawntable::ReadBandHead(j, "ObstacleItemSpawnData", band);
    ReadField(j, "chancesInstance", band.chancesInstance);
    // The tries count through the chances in order, so they must come in the order their
    // conditions are met; equal conditions keep the file's order.
    std::stable_sort(band.chancesInstance.begin(), band.chancesInstance.end(),
                     [](const ItemContainerObstacleSO::ChanceInstanceData& a,
                        const ItemContainerObstacleSO::ChanceInstanceData& b) {
                         return a.completeLevelCondition < b.completeLevelCondition;
                     });
}

// The source must be set before this runs, since ReadBands is handed it for its warnings.
void from_json(const nlohmann::json& j, ItemContainerObstacleSO& config) {
    ReadField(j, "prefabsObstacleItems", config.prefabsObstacleItemNames);
    config.obstaclesLevelsConfig = spawntable::ReadBands<ItemContainerObstacleSO::ObstacleItemSpawnData>(
        j, "obstaclesLevelsConfig", config.source);
}

}  // namespace sv
