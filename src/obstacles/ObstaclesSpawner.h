#pragma once
// Decides once per turn whether new obstacles and item containers enter the level, picks them from
// the tables of the current mode, places each at the freest spawn point and sets it moving, and
// removes the obstacles when the level is completed or the obstacle destroyer is spent.
//
// Level progress is the fraction of the level's blocks already destroyed; the level index is the
// level controller's IndexLevelRun.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Routine.h"
#include "obstacles/ItemContainerObstacleSO.h"
#include "obstacles/ObstaclesConfigSO.h"

namespace sv {

class Obstacule;

class ObstaclesSpawner : public eng::Component {
  public:
    // Settings.
    ObstaclesConfigSO configObstacleEndlessSpawn;                     ///< obstacle table of Endless mode
    ItemContainerObstacleSO configItemContainerObstacleEndlessSpawn;  ///< container table of Endless mode
    ObstaclesConfigSO configObstacleNormalDefaultSpawn;               ///< obstacle table of Normal mode
    ItemContainerObstacleSO
        configItemContainerObstacleNormalDefaultSpawn;  ///< container table of Normal mode
    /// Strength of the first push given to a placed obstacle (a one-step force).
    int impulseini = 5;
    /// Candidate spawn points, in a fixed order.
    std::vector<eng::Ref<eng::GameObject>> listSpawnObstaclesPositions;
    /// Seconds between two obstacles created in the same turn.
    float delayTimeBtwInstanceObstacle = 0.5f;
    // Camera shake when the obstacle destroyer removes an obstacle.
    float magnitud = 1.5f;  ///< strength
    float roughness = 6;    ///< noise cycles per second
    float fadeIn = 0.05f;   ///< seconds
    float fadeOut = 0.3f;   ///< seconds

    /// Picks the table pair of the current mode, for the life of the scene.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    /// The per-turn check, at every push of the rows.
    void CheckAndInstantObstacule();
    /// Ordinary obstacles on the field now (one listed twice, reused from the pool, counts once).
    int GetObstacleActiveCount() const;
    /// Removes the ordinary obstacles: with effects one by one when delayDestroy > 0, else at once. A
    /// clear that is not the power-up's is the level's end: obstacles and containers still due are
    /// not created, and the level's obstacle state starts afresh.
    void ClearAllObstacule(bool isPowerUpClear, float delayDestroy);
    /// Drops the obstacles and containers still due; from the moment the level is complete nothing
    /// new enters it.
    void StopCreating();
    /// Places a new obstacle at the freest spawn point and pushes it away from its side.
    void SetPositionAndForceObstacle(Obstacule* obstacle);

    eng::Routine CreateObstacule(std::vector<ObstaculeType> kinds);
    eng::Routine CreateItemObstacule(std::vector<ContainerTemplate> templates);
    eng::Routine DestroyObstacle(float delay);

    const ObstaclesConfigSO& CurrentConfigObstacle() const { return currentConfigObstacle; }
    const ItemContainerObstacleSO& CurrentConfigItemObstacle() const { return currentConfigItemObstacle; }
    const std::vector<eng::Ref<Obstacule>>& Obstaculeslist() const { return obstaculeslist; }
    const std::vector<eng::Ref<Obstacule>>& ObstaculesItemlist() const { return obstaculesItemlist; }
    const std::vector<ObstaculeType>& ObstaclesTypeCreated() const { return obstaclesTypeCreated; }
    /// The ordinary obstacles and the containers on the field now, each once, in order of placement.
    std::vector<Obstacule*> ObstaclesOnField() const { return OnField(obstaculeslist); }
    std::vector<Obstacule*> ContainersOnField() const { return OnField(obstaculesItemlist); }
    int TryInstanceItemObs() const { return tryInstanceItemObs; }

  private:
    /// Highest squared distance a spawn point scores: beyond it every point is as free.
    static constexpr float kFreeScore = 20;
    /// The obstacles of a list that are on the field, each once, in order of placement.
    static std::vector<Obstacule*> OnField(const std::vector<eng::Ref<Obstacule>>& list);

    ObstaclesConfigSO currentConfigObstacle;
    ItemContainerObstacleSO currentConfigItemObstacle;
    std::vector<eng::Ref<Obstacule>> obstaculeslist;
    std::vector<eng::Ref<Obstacule>> obstaculesItemlist;
    std::vector<ObstaculeType> obstaclesTypeCreated;
    int tryInstanceItemObs = 0;
    std::vector<eng::RoutineHandle> creating;
};

}  // namespace sv
