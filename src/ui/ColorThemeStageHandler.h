#pragma once
// Gives marked graphics and sprites the theme colour of the current mode when first shown, each
// keeping its own transparency.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace eng {
class Graphic;
class SpriteRenderer;
}  // namespace eng

namespace sv {

class ColorThemeStageHandler : public eng::Component {
  public:
    std::vector<eng::Ref<eng::Graphic>> graphicColorChange;
    std::vector<eng::Ref<eng::SpriteRenderer>> sprRenders;

    void OnEnable() override;

  private:
    bool applied = false;
};

}  // namespace sv
