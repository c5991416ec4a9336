#pragma once
// One column of the star grid's lattice: a star for every row of the level grid, found by cell name.
#include <map>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Prefab.h"

namespace sv {

class StarDrawController;

class StarColumnController : public eng::Component {
  public:
    /// Template of one star.
    eng::Prefab<StarDrawController> starDrawPrefab;

    /// Makes the star of a cell under this column, unlit, its glow in the theme colour.
    StarDrawController* AddStar(const std::string& posCell);
    /// Switches every star of the column off.
    void ClearAllStar();
    /// The star of a cell of this column, or null.
    StarDrawController* GetStar(const std::string& posCell) const;

    const std::map<std::string, eng::Ref<StarDrawController>>& DicImagenStarPosCell() const {
        return dicImagenStarPosCell;
    }

  private:
    std::map<std::string, eng::Ref<StarDrawController>> dicImagenStarPosCell;
};

}  // namespace sv
