#pragma once
// Templates and scene objects of the obstacles: every ordinary kind and the item containers with
// their procedural art and animations, the bounds that keep obstacles on the field, and the spawner
// with its spawn points and the spawn tables of both modes.
#include <map>
#include <string>
#include <vector>

#include "core/PoolManager.h"
#include "obstacles/ObstaculeType.h"
#include "powerups/PowerUpType.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace sv {

class AstronautItemObstacle;
class GameManager;
class LaunchPreview;
class Obstacule;
class ObstaclesSpawner;
class PermanentBallItemObstacle;

class ObstaclePrefabs {
  public:
    /// Names the obstacle layers and sets what they meet; the layer table is the engine's, shared by
    /// every world, so this is idempotent.
    static void RegisterLayers();
    /// One template per ObstaculeType, for the pool.
    static std::vector<ObstacleTemplate> ObstacleTemplates();
    /// An obstacle of that kind under parent, left inactive so that the pool activates it.
    static Obstacule* BuildObstacle(eng::Transform* parent, ObstaculeType kind);
    /// The container templates by the names the container tables use: "Astronaut" followed by the
    /// power-up's name ("AstronautSuperBall"), and "PermanentBall".
    static std::map<std::string, ContainerTemplate> ContainerTemplates();
    /// An astronaut container under parent, active (the pool keeps new copies as they are made).
    static AstronautItemObstacle* BuildAstronaut(eng::Transform* parent, PowerUpType gain);
    /// An extra-ball container under parent, active.
    static PermanentBallItemObstacle* BuildPermanentBall(eng::Transform* parent);
    /// The walls only obstacles meet.
    static eng::GameObject* BuildBounds(eng::Transform* parent);
    /// The spawner with its spawn points and the four tables, the bounds, and the obstacle templates
    /// in the pool; the level controller gets the spawner.
    static ObstaclesSpawner* BuildSpawner(eng::Transform* parent, GameManager* gm, PoolManager* pool);
    /// The aim line passes through the obstacles' bounds, as balls do.
    static void HideBoundsFromAim(LaunchPreview* preview);
};

}  // namespace sv
