/*
 * Plays an effect in three steps: find the configured entry for the type, borrow an idle instance
 * from that type's pool or create one, then move it to the point and start it. Nothing hands an
 * instance back; it counts as idle again once it stops playing, which is why every pooled instance
 * must come to an end.
 */
#include "audio/FxManager.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/scene/GameObject.h"

namespace sv {

std::string FxManager::ToString(TypeFx type) {
    switch (type) {
        case TypeFx::BLOCK_DESTROY:
            return "BLOCK_DESTROY";
        case TypeFx::STAR_FREE:
            return "STAR_FREE";
        case TypeFx::PU_DESTROY_ROW:
            return "PU_DESTROY_ROW";
        case TypeFx::PU_PLUS_BALL:
            return "PU_PLUS_BALL";
        case TypeFx::PU_ROCKET_BOMB:
            return "PU_ROCKET_BOMB";
        case TypeFx::PU_DESTROY_OBSTACULE:
            return "PU_DESTROY_OBSTACULE";
    }
    // Reached only by a value outside the enumeration, which is shown as its number.
    return eng::ToText(static_cast<int>(type));
}

float FxManager::PlayFx(TypeFx type, eng::Vec3 position) {
    const FxData fxDat = GetType(type);
    if (!fxDat.partFx) return 0;
    eng::ParticleSystem* fx = GetParticleFxPool(fxDat);
    if (!fx) return 0;
    // Moved before Play, since a reused instance still stands where its last effect was shown.
    fx->transform().SetPosition(position);
    fx->Play();
    return fxDat.duration;
}

FxManager::FxData FxManager::GetType(TypeFx type) const {
    auto it = std::find_if(fxList.begin(), fxList.end(), [type](const FxData& d) { return d.tipo == type; });
    // The empty template in this record is what makes PlayFx stop and return 0.
    if (it == fxList.end()) return FxData{{}, type, {}, 0};
    return *it;
}

eng::ParticleSystem* FxManager::GetParticleFxPool(const FxData& fxDat) {
    auto pool = dicPoolFx.find(fxDat.tipo);
    if (pool == dicPoolFx.end()) return CreateFx(fxDat);
    // References whose instance no longer exists yield null and are skipped. The pool is keyed by
    // type alone, so an instance made from one template is reused for any later entry of the same
    // type.
    for (const eng::Ref<eng::ParticleSystem>& instance : pool->second)
        if (eng::ParticleSystem* fx = instance.get(); fx && !fx->isPlaying()) return fx;
    return CreateFx(fxDat);
}

eng::ParticleSystem* FxManager::CreateFx(const FxData& fxDat) {
    eng::ParticleSystem* fx = eng::Instantiate(fxDat.partFx, &transform());
    if (!fx) return nullptr;
    fx->transform().SetLocalPosition({});
    // A looping template would never stop, so never come back to its pool: it emits for the
    // entry's duration, the time callers wait for it.
    if (fx->main.loop) {
        fx->main.loop = false;
        fx->main.duration = fxDat.duration;
    }
    // The first instance of a type creates its pool here.
    std::vector<eng::Ref<eng::ParticleSystem>>& pool = dicPoolFx[fxDat.tipo];
    pool.push_back(fx);
    // The size is read after the insertion, so numbering starts at 1: the first is
    // "Fx_BLOCK_DESTROY_1".
    fx->gameObject()->SetName(eng::Format("Fx_{0}_{1}", ToString(fxDat.tipo), pool.size()));
    return fx;
}

std::vector<eng::ParticleSystem*> FxManager::Pool(TypeFx type) const {
    std::vector<eng::ParticleSystem*> out;
    if (auto it = dicPoolFx.find(type); it != dicPoolFx.end())
        for (const eng::Ref<eng::ParticleSystem>& instance : it->second)
            if (eng::ParticleSystem* fx = instance.get()) out.push_back(fx);
    return out;
}

}  // namespace sv
