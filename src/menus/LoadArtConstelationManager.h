#pragma once
// Finds a constellation's thumbnail and artwork from the art records. At most one artwork is held
// at a time: asking for another constellation lets go of the one held first, and asking twice for
// the same constellation loads it once.
#include <functional>

#include "core/Singleton.h"
#include "menus/PathArtConstelationSO.h"

namespace sv {

class LoadArtConstelationManager : public Singleton<LoadArtConstelationManager> {
  public:
    PathArtConstelationSO pathArtConfig;
    /// Makes the artwork of a record: by default the sprite at its artPath under the resources; a
    /// scene with drawn art gives its own drawing.
    std::function<eng::SpriteRef(const PathArtConstelationSO::PathRef&)> loadArt = LoadFromResources;

    /// The artwork of a constellation, or none when it has no record or no artwork.
    eng::SpriteRef LoadArtConstelation(TypeConstelation type);
    /// The thumbnail of a constellation, or none when it has no record.
    eng::SpriteRef GetThumbConstelation(TypeConstelation type) const;

    TypeConstelation CurrentLoadType() const { return currentLoadType; }
    /// How many artworks have been made (a repeated request makes none).
    int LoadCount() const { return loadCount; }

    static eng::SpriteRef LoadFromResources(const PathArtConstelationSO::PathRef& path);

  private:
    eng::SpriteRef artLoad;
    TypeConstelation currentLoadType = TypeConstelation::NINGUNO;
    int loadCount = 0;
};

}  // namespace sv
