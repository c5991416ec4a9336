/*
 * Registers a renderer with its world's render system before the subclass hook runs, and
 * unregisters it likewise.
 */
#include "engine/render/Renderer.h"

#include "engine/render/RenderSystem.h"
#include "engine/scene/GameObject.h"

namespace eng {

void Renderer::OnEnable() {
    if (auto* system = gameObject()->world()->GetSystem<RenderSystem>()) system->Register(this);
    OnRendererEnable();
}

void Renderer::OnDisable() {
    if (system_) system_->Unregister(this);
    OnRendererDisable();
}

}  // namespace eng
