#pragma once
// The container table of a mode: the container templates, and for each band of levels the chances
// of a container, each tried once when the level progress first reaches its condition.
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "core/PoolManager.h"

namespace sv {

class ItemContainerObstacleSO {
  public:
    /// One container chance of a level.
    struct ChanceInstanceData {
        float completeLevelCondition = 0;  ///< 0..1: level progress from which the chance is tried
        float chance = 0;                  ///< 0..1: probability that the try brings a container
    };
    /// One band of levels.
    struct ObstacleItemSpawnData {
        std::string name;  ///< label written by OnValidate
        int lvlFrom = 1;   ///< 1..999: first level index of the band
        int lvlTo = 1;     ///< 1..999: last level index of the band (included)
        /// The chances, tried in order: read from a file, they are sorted by their condition.
        std::vector<ChanceInstanceData> chancesInstance;
    };

    /// Names of the container templates (in the file); the scene resolves them into the templates.
    std::vector<std::string> prefabsObstacleItemNames;
    /// The container templates; every container is made from one of them, picked at random.
    std::vector<ContainerTemplate> prefabsObstacleItems;
    /// The bands; every band covering a level takes part.
    std::vector<ObstacleItemSpawnData> obstaclesLevelsConfig;
    /// The file the table is read from, named in the warnings about its bands.
    std::string source;

    /// The templates of the containers to create now, or nothing. Tries, in order, every chance from
    /// tryUses on whose condition percent has reached, in every band covering levelCount; each try
    /// advances tryUses. In the game settings' debug mode: one container at every check, no try used.
    std::optional<std::vector<ContainerTemplate>> GetItemObstacle(float percent, int& tryUses,
                                                                  int levelCount) const;
    /// Sorts the bands by lvlFrom (stable).
    void OrderList();
    /// Raises a band's lvlTo to its lvlFrom when below it, and writes the labels.
    void OnValidate();
    /// Fills prefabsObstacleItems from the named templates of the catalogue. Unknown names are left out
    /// with a warning; a table left without templates is refused (it gives no containers) with an error.
    void ResolvePrefabs(const std::map<std::string, ContainerTemplate>& catalogue, const std::string& what);

    /// Reads the asset; a missing or broken file gives a warning and an empty table (no containers).
    static ItemContainerObstacleSO Load(const std::string& resource);
};

void from_json(const nlohmann::json& j, ItemContainerObstacleSO::ChanceInstanceData& chance);
void from_json(const nlohmann::json& j, ItemContainerObstacleSO::ObstacleItemSpawnData& band);
/// Bands that cannot be read are left out with a warning.
void from_json(const nlohmann::json& j, ItemContainerObstacleSO& config);

}  // namespace sv
