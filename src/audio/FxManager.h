#pragma once
// Plays the game's one-shot particle effects by type at a point, reusing finished instances from a
// pool per type, and tells the caller how long the effect lasts so timed sequences can wait for it.
// Instances are children of the manager and are never destroyed; a pool grows to the largest number
// of effects of its type that ever played at once.
#include <map>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "engine/core/Math.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Prefab.h"

namespace sv {

class FxManager : public Singleton<FxManager> {
  public:
    enum class TypeFx : int {
        BLOCK_DESTROY = 1,
        STAR_FREE = 2,
        PU_DESTROY_ROW = 3,
        PU_PLUS_BALL = 4,
        PU_ROCKET_BOMB = 5,
        PU_DESTROY_OBSTACULE = 6,
    };

    /// One configured effect.
    struct FxData {
        std::string name;  ///< label of the entry
        TypeFx tipo = TypeFx::BLOCK_DESTROY;
        eng::Prefab<eng::ParticleSystem> partFx;  ///< the effect's template; empty: no effect
        float duration = 0;                       ///< seconds callers wait for the effect
    };

    /// The effects, searched in order.
    std::vector<FxData> fxList;

    /// Plays one effect of that type at a point; its configured duration, or 0 when the type has
    /// no effect (nothing is shown then).
    float PlayFx(TypeFx type, eng::Vec3 position);
    /// The first entry of that type, or an empty record (no template, duration 0).
    FxData GetType(TypeFx type) const;
    /// An idle instance of the entry's type, made when none is idle.
    eng::ParticleSystem* GetParticleFxPool(const FxData& fxDat);
    /// A new instance under the manager, at the origin, named "Fx_<type>_<count>". A looping
    /// template's instance emits for the entry's duration instead, so that it ends.
    eng::ParticleSystem* CreateFx(const FxData& fxDat);

    /// The instances made for a type, in order of creation.
    std::vector<eng::ParticleSystem*> Pool(TypeFx type) const;

    static std::string ToString(TypeFx type);

  private:
    std::map<TypeFx, std::vector<eng::Ref<eng::ParticleSystem>>> dicPoolFx;
};

}  // namespace sv
