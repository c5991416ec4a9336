#pragma once
// The night sky behind both scenes: a deep blue-violet gradient and a slowly twinkling star field.
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"

namespace sv {

class SkyBackground : public eng::Component {
  public:
    /// Makes the sky under `parent` (or at the root), covering a field of width x height world units.
    static SkyBackground* Create(eng::GameObject* parent, float width, float height, int starCount = 140);
    void Update() override;

  private:
    struct Twinkle {
        eng::SpriteRenderer* renderer;
        float baseAlpha, speed, phase;
    };
    std::vector<Twinkle> stars_;
    float time_ = 0;
};

}  // namespace sv
