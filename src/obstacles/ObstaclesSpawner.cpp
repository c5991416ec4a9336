/*
 * Brings obstacles and containers onto the field as the level progresses, and clears the obstacles
 * again. CheckAndInstantObstacule asks the two tables chosen in Awake what to create, records the
 * slots and tries used, and starts routines that take objects from the pool, place them and push
 * them off one by one. That record is separate from the lists of placed objects, so destroying an
 * obstacle does not free its slot. The creation routines are held in creating, which lets
 * StopCreating end them when the level completes or is fully cleared.
 */
#include "obstacles/ObstaclesSpawner.h"

#include <algorithm>

#include "audio/FxManager.h"
#include "audio/SoundManager.h"
#include "core/Events.h"
#include "core/PoolManager.h"
#include "data/GameSettingManager.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/CameraShaker.h"
#include "gameplay/GameManager.h"
#include "obstacles/Obstacule.h"
#include "obstacles/PowerUpItemContainerObstacle.h"
#include "obstacles/SpawnTable.h"

namespace sv {
namespace {

float SqrDistance(eng::Vec3 a, eng::Vec3 b) {
    const eng::Vec3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z;
}

}  // namespace

void ObstaclesSpawner::Awake() {
    const GameSettingManager* settings = GameSettingManager::Instance();
    // Any other mode, or no settings manager at all, gets the normal tables.
    if (settings && settings->CurrentMode() == GameMode::Endless) {
        currentConfigObstacle = configObstacleEndlessSpawn;
        currentConfigItemObstacle = configItemContainerObstacleEndlessSpawn;
    } else {
        currentConfigObstacle = configObstacleNormalDefaultSpawn;
        currentConfigItemObstacle = configItemContainerObstacleNormalDefaultSpawn;
    }
}

void ObstaclesSpawner::OnEnable() {
    Events::OnCompleteLevel.Add(this, &ObstaclesSpawner::StopCreating);
}

void ObstaclesSpawner::OnDisable() {
    Events::OnCompleteLevel.Remove(this, &ObstaclesSpawner::StopCreating);
}

// An object reused from the pool is listed again beside its older entry, so duplicates are dropped
// here, together with entries that are gone or inactive.
std::vector<Obstacule*> ObstaclesSpawner::OnField(const std::vector<eng::Ref<Obstacule>>& list) {
    std::vector<Obstacule*> out;
    for (const auto& listed : list)
        if (Obstacule* o = listed.get();
            o && o->gameObject()->activeInHierarchy() && std::find(out.begin(), out.end(), o) == out.end())
            out.push_back(o);
    return out;
}

// Gives up the objects not yet placed; those already on the field stay. Handles of finished
// routines also remain in the list until this call.
void ObstaclesSpawner::StopCreating() {
    for (eng::RoutineHandle& routine : creating) StopCoroutine(routine);
    creating.clear();
}

void ObstaclesSpawner::CheckAndInstantObstacule() {
    const GameManager* gm = GameManager::Instance();
    if (!gm) return;
    const float percent = gm->GetCurrentLevelPercentComplete();
    // Nothing is created at zero progress, not even for a threshold of 0; written this way round,
    // the test also turns away a NaN.
    if (!(percent > 0)) return;
    const int levelIndex = gm->IndexLevelRun();
    eng::Log(eng::Format("perc : <b>{0}%</b>, countObstacle : <b>{1}</b>, indexLvl : <b>{2}</b>",
                         percent * 100, static_cast<int>(obstaculeslist.size()), levelIndex));

    // Normal episodes may keep their own obstacles; the Endless table has no episodes.
    const GameSettingManager* game = GameSettingManager::Instance();
    const int episode = game && game->CurrentMode() == GameMode::Normal
                            ? spawntable::ClampLevel(game->CurrentEpisode().numberEpisode)
                            : 1;
    if (auto kinds = currentConfigObstacle.GetObstacle(percent, obstaclesTypeCreated, levelIndex, episode)) {
        // Counted at once: the slots are used although the obstacles appear one by one.
        obstaclesTypeCreated.insert(obstaclesTypeCreated.end(), kinds->begin(), kinds->end());
        // The routine takes the kinds by value because it goes on after this call has returned;
        // they are moved only now, after being copied into obstaclesTypeCreated.
        creating.push_back(StartCoroutine(CreateObstacule(std::move(*kinds))));
    }

    // tryInstanceItemObs goes in by reference and comes back advanced. When there are containers
    // to create, it is written to the level's save record before the first of them appears.
    auto templates = currentConfigItemObstacle.GetItemObstacle(percent, tryInstanceItemObs, levelIndex);
    if (!templates) return;
    if (GameSettingManager* settings = GameSettingManager::Instance()) {
        LevelSaveData record = settings->CurrentSaveLevel().value_or(LevelSaveData{});
        record.itemObsGet = tryInstanceItemObs;
        settings->SetCurrentSaveLevel(record);
    }
    creating.push_back(StartCoroutine(CreateItemObstacule(std::move(*templates))));
}

int ObstaclesSpawner::GetObstacleActiveCount() const {
    return static_cast<int>(ObstaclesOnField().size());
}

void ObstaclesSpawner::ClearAllObstacule(bool isPowerUpClear, float delayDestroy) {
    if (delayDestroy > 0) {
        // This routine is not kept in creating, so StopCreating does not end it.
        StartCoroutine(DestroyObstacle(delayDestroy));
    } else {
        for (auto& listed : obstaculeslist)
            if (Obstacule* o = listed.get()) o->DestroyObstacule();
    }
    // The power-up's clear keeps the level's slots used; the level's end starts afresh.
    if (isPowerUpClear) return;
    // Stopped before the lists are emptied, so that a routine still waiting cannot add an obstacle
    // of the old level to them.
    StopCreating();
    obstaculeslist.clear();
    obstaclesTypeCreated.clear();
    tryInstanceItemObs = 0;
}

// Each point scores the squared distance to its nearest neighbour. With others at (0,0) and (4,0),
// point (1,0) scores min(1, 9) = 1 and point (0,3) scores min(9, 25) = 9, so the second is chosen.
// On an empty field the points tie at kFreeScore and the strict comparison keeps the first;
// without any point the position is the origin.
void ObstaclesSpawner::SetPositionAndForceObstacle(Obstacule* obstacle) {
    // The freest point: the one whose nearest obstacle or container on the field is farthest away.
    std::vector<Obstacule*> others = ObstaclesOnField();
    for (Obstacule* container : ContainersOnField()) others.push_back(container);
    eng::Vec3 chosen{};
    float best = 0;
    for (const auto& pointRef : listSpawnObstaclesPositions) {
        const eng::GameObject* point = pointRef.get();
        if (!point) continue;
        const eng::Vec3 at = point->transform().position();
        float score = kFreeScore;
        for (const Obstacule* other : others)
            if (other != obstacle) score = std::min(score, SqrDistance(other->transform().position(), at));
        if (score > best) {
            best = score;
            chosen = at;
        }
    }

    obstacle->ResetObstacile();
    const float s = eng::Random::Range(0, 2) == 0 ? 1.0f : -1.0f;
    obstacle->transform().SetPosition(chosen);
    // The push leads back towards the middle: from x = -3 it is (1, 1) or (1, -1), from x = 3 it
    // is (-1, 1) or (-1, -1), and from x = 0 it goes down to a random side.
    const eng::Vec2 direction = chosen.x < 0   ? eng::Vec2{1, s}
                                : chosen.x > 0 ? eng::Vec2{-1, s}
                                               : eng::Vec2{s, -1};
    if (eng::Rigidbody2D* body = obstacle->Rb2D()) {
        // An obstacle reused from the pool starts from rest, so that the push sets its direction as
        // it does for a new one.
        body->SetVelocity({0, 0});
        body->AddForce(direction * static_cast<float>(impulseini), eng::ForceMode2D::Force);
    }
}

eng::Routine ObstaclesSpawner::CreateObstacule(std::vector<ObstaculeType> kinds) {
    for (ObstaculeType kind : kinds) {
        // Fetched anew at each turn, since the pool may have gone during the wait. A kind that
        // yields no obstacle costs no pause.
        PoolManager* pool = PoolManager::Instance();
        Obstacule* obstacle = pool ? pool->GetObstacule(kind) : nullptr;
        if (!obstacle) continue;  // no template for the kind: the pool has said so
        SetPositionAndForceObstacle(obstacle);
        obstaculeslist.emplace_back(obstacle);
        co_await eng::WaitForSeconds{delayTimeBtwInstanceObstacle};
    }
}

eng::Routine ObstaclesSpawner::CreateItemObstacule(std::vector<ContainerTemplate> templates) {
    for (const ContainerTemplate& model : templates) {
        PoolManager* pool = PoolManager::Instance();
        Obstacule* container = pool ? pool->GetContainerObstacle(model) : nullptr;
        if (!container) continue;
        SetPositionAndForceObstacle(container);
        // Containers are listed apart from the obstacles, so the loop over obstaculeslist in
        // ClearAllObstacule passes them by.
        obstaculesItemlist.emplace_back(container);
        co_await eng::WaitForSeconds{delayTimeBtwInstanceObstacle};
    }
}

// Each obstacle takes its effect's duration plus the delay: with 0.5 s and 0.2 s, three obstacles
// vanish at 0.5, 1.2 and 1.9 s.
eng::Routine ObstaclesSpawner::DestroyObstacle(float delay) {
    // Walks the obstacles on the field when the clear began, each once; those placed meanwhile stay.
    std::vector<eng::Ref<Obstacule>> listed;
    // References are kept, not the raw pointers, because an obstacle may disappear during the
    // waits; hence the check at the start of each turn and again after the effect.
    for (Obstacule* o : ObstaclesOnField()) listed.emplace_back(o);
    for (const auto& ref : listed) {
        if (!ref) continue;
        if (SoundManager* sound = SoundManager::Instance()) sound->PlaySfx(SoundType::DESTROY_OBSTACLE);
        FxManager* fx = FxManager::Instance();
        // Without an effect manager the duration is 0 and the obstacle is destroyed with no wait.
        const float duration =
            fx ? fx->PlayFx(FxManager::TypeFx::PU_DESTROY_OBSTACULE, ref->transform().position()) : 0;
        if (eng::CameraShaker* shaker = eng::CameraShaker::Instance())
            shaker->ShakeOnce(magnitud, roughness, fadeIn, fadeOut);
        // The obstacle vanishes as its effect ends.
        if (duration > 0) co_await eng::WaitForSeconds{duration};
        if (Obstacule* o = ref.get()) o->DestroyObstacule();
        co_await eng::WaitForSeconds{delay};
    }
}

}  // namespace sv
