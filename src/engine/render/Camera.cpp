/*
 * Maps between screen pixels and world units for an orthographic view centred on the camera's
 * position. Enabled cameras register themselves in a shared list, from which main() picks one for
 * the current world.
 */
#include "engine/render/Camera.h"

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace eng {
namespace {
std::vector<Camera*>& Enabled() {
    static std::vector<Camera*> cameras;
    return cameras;
}
}  // namespace

float Camera::aspect() const {
    return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
}

// orthographicSize is half the view's height: 5 on a 1000 pixel high screen gives 0.01.
float Camera::unitsPerPixel() const {
    return 2 * orthographicSize / static_cast<float>(Screen::height());
}

Vec3 Camera::ScreenToWorldPoint(Vec2 screenPixels) const {
    Vec3 c = transform().position();
    float k = unitsPerPixel();
    // Screen y grows downwards and world y upwards, hence the minus.
    return {c.x + (screenPixels.x - Screen::width() / 2.0f) * k,
            c.y - (screenPixels.y - Screen::height() / 2.0f) * k, 0};
}

Vec2 Camera::WorldToScreenPoint(Vec3 world) const {
    Vec3 c = transform().position();
    float k = 1 / unitsPerPixel();
    return {Screen::width() / 2.0f + (world.x - c.x) * k, Screen::height() / 2.0f - (world.y - c.y) * k};
}

Rect Camera::WorldRect() const {
    Vec3 c = transform().position();
    float halfH = orthographicSize, halfW = orthographicSize * aspect();
    return {c.x - halfW, c.y - halfH, 2 * halfW, 2 * halfH};
}

void Camera::OnEnable() {
    Enabled().push_back(this);
}

void Camera::OnDisable() {
    std::erase(Enabled(), this);
}

Camera* Camera::main() {
    World* world = World::Current();
    Camera* first = nullptr;
    for (Camera* c : Enabled()) {
        // The list is shared by all worlds. A tagged camera wins; otherwise the earliest enabled
        // one does, or null.
        if (c->gameObject()->world() != world || !c->IsAlive()) continue;
        if (c->gameObject()->CompareTag("MainCamera")) return c;
        if (!first) first = c;
    }
    return first;
}

}  // namespace eng
