/*
 * Hands out blocks, obstacles, power-up containers and damage texts, reusing an inactive copy
 * where one fits and otherwise instantiating a template under the pool's own transform. Each take
 * method searches its list first; on a miss the new object is added to that list, so later
 * searches can find it. Nothing is handed back by a call: deactivating an object is what frees it.
 * A take can return null when no object could be made, so callers must check.
 */
#include "core/PoolManager.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "gameplay/Block.h"

namespace sv {
namespace {

// A null entry counts as not idle, so the searches pass over it. The object's own flag is tested,
// so one hidden only by an inactive parent is still in use.
bool IsIdle(const eng::Component* item) {
    return item && !item->gameObject()->activeSelf();
}

void MoveToOrigin(eng::Component* item) {
    item->transform().SetPosition({0, 0, 0});
}

}  // namespace

void PoolManager::OnAwake() {
    // Blocks already in the pool have not gone through GetBlock, which calls Init on the ones it
    // makes, so they get that call here.
    for (auto& block : pooledObjects)
        if (block) block->Init();
}

void PoolManager::ReportMissingTemplate(const std::string& kindName) {
    // insert tells whether the name was new, so only the first miss of a kind reaches the log,
    // however often it is requested.
    if (!missingTemplatesReported.insert(kindName).second) return;
    eng::LogWarning(
        eng::Format("PoolManager: no hay plantilla para {0}; el juego sigue sin ese objeto", kindName));
}

template <class T>
T* PoolManager::Make(const eng::Prefab<T>& prefab, const std::string& kindName) {
    T* made = eng::Instantiate(prefab, &transform());
    if (!made) {
        ReportMissingTemplate(kindName);
        return nullptr;
    }
    MoveToOrigin(made);
    return made;
}

// Blocks.

const BlockTemplate* PoolManager::GetBlockPrefabs(CellType type) const {
    // The first matching entry wins. The returned pointer refers into prefabsObjects and is no
    // longer valid once that vector reallocates.
    auto it = std::find_if(prefabsObjects.begin(), prefabsObjects.end(),
                           [type](const BlockTemplate& t) { return t.blocktypes == type; });
    return it == prefabsObjects.end() ? nullptr : &*it;
}

Block* PoolManager::GetBlock(CellType objectType) {
    for (auto& pooled : pooledObjects) {
        Block* block = pooled.get();
        if (IsIdle(block) && block->BlockType() == objectType) {
            // A reused block is moved and reset while still inactive, so it becomes active with
            // its position and state ready.
            MoveToOrigin(block);
            block->ResetBlock();
            block->gameObject()->SetActive(true);
            return block;
        }
    }
    // A new block is prepared differently from a reused one: it is activated first and then gets
    // Init, not ResetBlock.
    Block* block = NewBlock(objectType);
    if (!block) return nullptr;
    block->gameObject()->SetActive(true);
    block->Init();
    return block;
}

Block* PoolManager::NewBlock(CellType cellType) {
    const BlockTemplate* tmpl = GetBlockPrefabs(cellType);
    // A missing template is passed on as an empty prefab, so Make deals with that case and with a
    // prefab that yields nothing in one place.
    Block* block = Make(tmpl ? tmpl->prefab : eng::Prefab<Block>{}, CellTypeName(cellType));
    if (!block) return nullptr;
    pooledObjects.emplace_back(block);
    // While inactive the block counts as idle, so a direct caller must activate it before the next
    // GetBlock can give it to someone else.
    block->gameObject()->SetActive(false);
    return block;
}

// Obstacles.

const ObstacleTemplate* PoolManager::GetObstaculePrefabs(ObstaculeType type) const {
    auto it = std::find_if(prefabsObstacule.begin(), prefabsObstacule.end(),
                           [type](const ObstacleTemplate& t) { return t.obstaculeType == type; });
    return it == prefabsObstacule.end() ? nullptr : &*it;
}

eng::Component* PoolManager::TakeObstacule(ObstaculeType objectType) {
    for (auto& pooled : obstaculePooledObjects) {
        eng::Component* item = pooled.item.get();
        // The kind is read from the pool entry because the item is held as a plain component. On
        // reuse this method restores only the position and the active flag.
        if (IsIdle(item) && pooled.obstaculeType == objectType) {
            MoveToOrigin(item);
            item->gameObject()->SetActive(true);
            return item;
        }
    }
    eng::Component* item = NewObstaculeball(objectType);
    if (item) item->gameObject()->SetActive(true);
    return item;
}

eng::Component* PoolManager::NewObstaculeball(ObstaculeType cellType) {
    const ObstacleTemplate* tmpl = GetObstaculePrefabs(cellType);
    eng::Component* item = Make(tmpl ? tmpl->prefab : eng::Prefab<eng::Component>{},
                                eng::Format("ObstaculeType {0}", static_cast<int>(cellType)));
    if (!item) return nullptr;
    obstaculePooledObjects.push_back({item, cellType});
    item->gameObject()->SetActive(false);
    return item;
}

// Power-up containers.

eng::Component* PoolManager::TakeContainerObstacle(const ContainerTemplate& model) {
    if (model.astronautPowerUpGain) {
        for (auto& pooled : containerPUPooledObjects) {
            eng::Component* item = pooled.item.get();
            // Unlike IsIdle, this also takes a container as free when an inactive parent hides it.
            // The model's power-up is set at this point, so pooled entries without one cannot
            // match.
            if (item && !item->gameObject()->activeInHierarchy() &&
                pooled.astronautPowerUpGain == model.astronautPowerUpGain) {
                MoveToOrigin(item);
                item->gameObject()->SetActive(true);
                return item;
            }
        }
    }
    // A new copy stays as its template made it (active), not moved to the origin.
    eng::Component* item = eng::Instantiate(model.prefab, &transform());
    if (!item) {
        ReportMissingTemplate("PowerUpItemContainerObstacle");
        return nullptr;
    }
    containerPUPooledObjects.push_back({item, model.astronautPowerUpGain});
    // The size is read after the push, so the first copy is itemObs_1; as entries are not removed
    // here, numbers do not repeat.
    item->gameObject()->SetName(eng::Format("itemObs_{0}", containerPUPooledObjects.size()));
    return item;
}

// Damage texts.

eng::Component* PoolManager::TakeTextDamage() {
    eng::Component* text = nullptr;
    for (auto& pooled : textDamagedPoolList)
        if (IsIdle(pooled.get())) {
            text = pooled.get();
            MoveToOrigin(text);
            break;
        }
    // Make has already placed a new text at the origin, so only a reused one is moved above. Both
    // arrive here inactive and share the activation below.
    if (!text) text = GetNewTextDamage();
    if (text) text->gameObject()->SetActive(true);
    return text;
}

eng::Component* PoolManager::GetNewTextDamage() {
    eng::Component* text = Make(textDamagePrefab, "txtDamage");
    if (!text) return nullptr;
    textDamagedPoolList.emplace_back(text);
    text->gameObject()->SetName(eng::Format("txtDam_{0}", textDamagedPoolList.size()));
    text->gameObject()->SetActive(false);
    return text;
}

}  // namespace sv
