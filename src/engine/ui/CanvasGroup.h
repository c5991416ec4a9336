#pragma once
// Settings for everything under an object: alpha multiplies down the tree; interactable false makes
// the selectables below not interactable; blocksRaycasts false lets the pointer through to what is
// below. Nested groups combine; a disabled CanvasGroup component counts for nothing.
#include "engine/scene/Component.h"

namespace eng {

class CanvasGroup : public Component {
  public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    /// Product of the alphas of the groups on this object and above it.
    static float EffectiveAlpha(const GameObject* object);
    static bool EffectiveInteractable(const GameObject* object);
    static bool EffectiveBlocksRaycasts(const GameObject* object);
};

}  // namespace eng
