#pragma once
// One star of the star grid's lattice: the star picture and its glow, switched on and off together.
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace eng {
class Image;
}

namespace sv {

class StarDrawController : public eng::Component {
  public:
    /// The star picture.
    eng::Ref<eng::Image> imgStar;
    /// The glow behind it, in the theme colour.
    eng::Ref<eng::Image> imgLight;

    eng::Image* ImgStar() const { return imgStar.get(); }
    eng::Image* ImgLight() const { return imgLight.get(); }

    /// Shows or hides both images; the star's object itself stays active, so the lattice's layout
    /// never shifts.
    void SetActive(bool enable);
    /// Whether the star is lit.
    bool IsLit() const;
};

}  // namespace sv
