#pragma once
// The pools of the gameplay scene: blocks, obstacles, power-up containers and floating damage texts
// are made once and reused. An object is free while its scene object is inactive; taking it
// activates it, and its users deactivate it when they are done. Pools only grow.
//
// Obstacles, containers and damage texts are types of other subsystems: their pools keep the main
// component of each object, and the typed operations are templates, compiled where they are used.
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "data/CellType.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Prefab.h"
#include "powerups/PowerUpType.h"

namespace sv {

class Block;
class Obstacule;
class PowerUpItemContainerObstacle;
class txtDamage;
enum class ObstaculeType : int;

/// A block template and the kind it makes.
struct BlockTemplate {
    CellType blocktypes = CellType::Block;
    eng::Prefab<Block> prefab;
};

/// An obstacle template and the kind it makes.
struct ObstacleTemplate {
    ObstaculeType obstaculeType{};
    eng::Prefab<eng::Component> prefab;
};

/// A power-up container template; astronaut containers name the power-up they give, which is the
/// only case in which an idle container may stand in for a new copy.
struct ContainerTemplate {
    eng::Prefab<eng::Component> prefab;
    std::optional<PowerUpType> astronautPowerUpGain;
};

class PoolManager : public Singleton<PoolManager> {
  public:
    // Templates (scene content).
    std::vector<BlockTemplate> prefabsObjects;
    std::vector<ObstacleTemplate> prefabsObstacule;
    eng::Prefab<eng::Component> textDamagePrefab;

    /// The block pool; may already hold blocks placed in the scene.
    std::vector<eng::Ref<Block>> pooledObjects;

    /// A ready, active block of that kind, at the world origin; null when the kind has no template.
    Block* GetBlock(CellType objectType);
    const BlockTemplate* GetBlockPrefabs(CellType type) const;
    /// A new pooled block, inactive.
    Block* NewBlock(CellType cellType);

    /// An active obstacle of that kind, at the world origin.
    template <class T = Obstacule>
    T* GetObstacule(ObstaculeType objectType) {
        return As<T>(TakeObstacule(objectType));
    }
    const ObstacleTemplate* GetObstaculePrefabs(ObstaculeType type) const;

    /// A container like model: an idle astronaut container giving the same power-up, or a new copy.
    template <class T = PowerUpItemContainerObstacle>
    T* GetContainerObstacle(const ContainerTemplate& model) {
        return As<T>(TakeContainerObstacle(model));
    }

    /// An active damage text.
    template <class T = txtDamage>
    T* GetTextDamage() {
        return As<T>(TakeTextDamage());
    }

    size_t ObstacleCount() const { return obstaculePooledObjects.size(); }
    size_t ContainerCount() const { return containerPUPooledObjects.size(); }
    size_t TextDamageCount() const { return textDamagedPoolList.size(); }

  protected:
    void OnAwake() override;

  private:
    struct PooledObstacle {
        eng::Ref<eng::Component> item;
        ObstaculeType obstaculeType;
    };
    struct PooledContainer {
        eng::Ref<eng::Component> item;
        std::optional<PowerUpType> astronautPowerUpGain;
    };

    template <class T>
    static T* As(eng::Component* item) {
        return dynamic_cast<T*>(item);
    }

    eng::Component* TakeObstacule(ObstaculeType objectType);
    eng::Component* NewObstaculeball(ObstaculeType cellType);
    eng::Component* TakeContainerObstacle(const ContainerTemplate& model);
    eng::Component* TakeTextDamage();
    eng::Component* GetNewTextDamage();
    /// Runs a template under the pool at the world origin; null (reported once per kind) when the
    /// template is missing or makes nothing.
    template <class T>
    T* Make(const eng::Prefab<T>& prefab, const std::string& kindName);
    void ReportMissingTemplate(const std::string& kindName);

    std::vector<PooledObstacle> obstaculePooledObjects;
    std::vector<PooledContainer> containerPUPooledObjects;
    std::vector<eng::Ref<eng::Component>> textDamagedPoolList;
    std::set<std::string> missingTemplatesReported;
};

}  // namespace sv
