#pragma once
// Finds a constellation's thumbnail and artwork from the art records. Without records of its own
// the service makes one per constellation of the Normal-mode episodes when it is created, with the
// path of its art file in the art folder. A constellation whose file is not there has its artwork
// drawn instead; thumbnails are drawn when first asked for. Both are drawn from the richest level
// of the constellation (the one with the most stars). At most one artwork is held at a time:
// asking for another constellation lets go of the one held, and asking twice for the same
// constellation makes it once.
#include <functional>
#include <map>

#include "core/Singleton.h"
#include "data/StateLevel.h"
#include "menus/PathArtConstelationSO.h"

namespace sv {

class LoadArtConstelationManager : public Singleton<LoadArtConstelationManager> {
  public:
    PathArtConstelationSO pathArtConfig;
    /// Draws a constellation's thumbnail of `pixels` a side from its level. None: no thumbnails.
    std::function<eng::SpriteRef(const StateLevel& level, int pixels)> drawConstelation;
    /// Draws the artwork of a constellation without an art file. None: no drawn artwork.
    std::function<eng::SpriteRef(const StateLevel& level)> drawArtwork;
    /// Size of the drawn thumbnails, texture pixels a side.
    int thumbPixels = 128;

    /// The artwork of a constellation, or none when it has no record or no artwork.
    eng::SpriteRef LoadArtConstelation(TypeConstelation type);
    /// The thumbnail of a constellation, or none when it has no record.
    eng::SpriteRef GetThumbConstelation(TypeConstelation type);

    TypeConstelation CurrentLoadType() const { return currentLoadType; }
    /// How many artworks have been made (a repeated request makes none).
    int LoadCount() const { return loadCount; }

  protected:
    void OnAwake() override;

  private:
    /// One record per constellation of the episodes, with its art file's path; their thumbnails
    /// still to be drawn.
    void MakeRecordsFromEpisodes();
    eng::SpriteRef MakeArtwork(const PathArtConstelationSO::PathRef& path) const;

    eng::SpriteRef artLoad;
    TypeConstelation currentLoadType = TypeConstelation::NINGUNO;
    int loadCount = 0;
    std::map<TypeConstelation, StateLevel> levelOfType;
};

}  // namespace sv
