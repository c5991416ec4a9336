#include "menus/LoadArtConstelationManager.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace sv {

eng::SpriteRef LoadArtConstelationManager::LoadArtConstelation(TypeConstelation type) {
    if (type == currentLoadType) return artLoad;
    std::optional<PathArtConstelationSO::PathRef> path = pathArtConfig.GetArtPath(type);
    artLoad.reset();
    currentLoadType = TypeConstelation::NINGUNO;
    if (path) {
        if (loadArt) artLoad = loadArt(*path);
        ++loadCount;
        eng::Log(eng::Format("Cargando Arte Path de {0} es : {1}", TypeConstelationName(type),
                             path->name.empty() ? path->artPath : path->name));
        currentLoadType = type;
    }
    return artLoad;
}

eng::SpriteRef LoadArtConstelationManager::LoadFromResources(const PathArtConstelationSO::PathRef& path) {
    // A record without an artwork path has no artwork: there is nothing to load.
    return path.artPath.empty() ? nullptr : eng::LoadSprite(path.artPath);
}

eng::SpriteRef LoadArtConstelationManager::GetThumbConstelation(TypeConstelation type) const {
    std::optional<PathArtConstelationSO::PathRef> path = pathArtConfig.GetArtPath(type);
    return path ? path->sprThumbRef : nullptr;
}

}  // namespace sv
