/*
 * Collects the world's renderers into one queue per frame and hands it to a backend chosen once at
 * construction. Renderers come in through Register, and at the first OnRender those enabled
 * earlier are adopted. OnRender then refills the queue in sorting order, lets the overlay append
 * to it, copies the main camera into the view and presents both.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/FontSet.h"
#include "engine/render/HeadlessBackend.h"
#include "engine/render/OffscreenBackend.h"
#include "engine/render/Renderer.h"
#include "engine/render/WindowBackend.h"
#include "engine/scene/GameObject.h"

namespace eng {

RenderSystem::RenderSystem(RenderOptions options) {
    if (options.offscreen) {
        auto offscreen = std::make_unique<OffscreenBackend>(options.width, options.height);
        if (offscreen->ok()) backend_ = std::move(offscreen);
    } else if (!options.headless) {
        auto window = std::make_unique<WindowBackend>(options);
        if (window->ok()) backend_ = std::move(window);
    }
    // Reached with no backend when headless was asked for or when opening the picture failed.
    // Setting a headless one here means backend_ is not null once construction ends, which the
    // accessors rely on.
    if (!backend_) {
        if (!options.headless) LogError("nothing can be drawn here: running without a picture");
        backend_ = std::make_unique<HeadlessBackend>(options.width, options.height);
    }
}

RenderSystem::~RenderSystem() {
    // Renderers may outlive the system, and their OnDisable would otherwise call Unregister
    // through a dangling pointer.
    for (Renderer* r : renderers_) r->system_ = nullptr;
}

RenderSystem* RenderSystem::Get() {
    World* world = World::Current();
    return world ? world->GetSystem<RenderSystem>() : nullptr;
}

void RenderSystem::Register(Renderer* r) {
    if (!r || r->system_ == this) return;
    // A renderer sits in one system's list at a time, so it leaves the old one first.
    if (r->system_) r->system_->Unregister(r);
    r->system_ = this;
    r->registration_ = nextRegistration_++;
    renderers_.push_back(r);
}

void RenderSystem::Unregister(Renderer* r) {
    if (!r || r->system_ != this) return;
    r->system_ = nullptr;
    std::erase(renderers_, r);
}

void RenderSystem::AdoptEnabledRenderers() {
    // Renderers enabled before this system joined the world register now, in creation order.
    adopted_ = true;
    World* world = World::Current();
    if (!world) return;
    for (Renderer* r : world->FindObjectsOfType<Renderer>())
        if (!r->system_ && r->isActiveAndEnabled()) Register(r);
}

const TextMeasurer& RenderSystem::Measurer() {
    if (RenderSystem* system = Get()) return system->backend_->text();
    static const FontSet shared;
    return shared;
}

float RenderSystem::TextWidth(const std::string& text, float size, bool bold) const {
    return backend_->text().Width(text, size, bold);
}

void RenderSystem::OnRender() {
    if (!adopted_) AdoptEnabledRenderers();
    queue_.Clear();

    sorted_.clear();
    for (Renderer* r : renderers_)
        if (r->visible && r->IsAlive() && r->gameObject()->IsAlive() && r->isActiveAndEnabled())
            sorted_.push_back(r);
    // Stability keeps registration order among ties: A(1), B(0), C(1) are drawn as B, A, C.
    std::stable_sort(sorted_.begin(), sorted_.end(),
                     [](const Renderer* a, const Renderer* b) { return a->sortingOrder < b->sortingOrder; });
    for (const Renderer* r : sorted_) r->Draw(queue_);
    if (overlay_) overlay_(queue_);

    // Without a main camera the frame uses the default view, not the previous frame's.
    view_ = CameraView{};
    if (const Camera* cam = Camera::main()) {
        view_.position = cam->transform().position().xy() + cam->shakeOffset;
        view_.orthographicSize = cam->orthographicSize;
        view_.background = cam->backgroundColor;
    }
    backend_->Present(queue_, view_);
}

}  // namespace eng
