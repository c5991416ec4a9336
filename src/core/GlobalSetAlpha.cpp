#include "core/GlobalSetAlpha.h"

#include "engine/render/Renderers.h"
#include "engine/ui/UI.h"

namespace sv {

void GlobalSetAlpha::Set(eng::SpriteRenderer* sprite, float value) {
    if (sprite) sprite->color = sprite->color.WithAlpha(value);
}

void GlobalSetAlpha::Set(eng::Graphic* graphic, float value) {
    if (graphic) graphic->color = graphic->color.WithAlpha(value);
}

void GlobalSetAlpha::Set(eng::Button* button, float value) {
    if (!button) return;
    // A button without a target graphic shows its own image.
    eng::Graphic* image = button->targetGraphic.get();
    Set(image ? image : button->GetComponent<eng::Image>(), value);
}

}  // namespace sv
