#include "launcher/LaunchPreview.h"

#include <vector>

#include "engine/physics/Physics2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/GameObject.h"
#include "gameplay/Block.h"

namespace sv {

bool LaunchPreview::IsLineShown() const {
    return launchPreview2d && launchPreview2d->enabled();
}

void LaunchPreview::SetLineAvailable(bool enable) {
    if (launchPreview2d) launchPreview2d->SetEnabled(enable);
    if (enable) return;
    isAimStar = false;
    if (starSelect) starSelect->SetStartAnimAim(false);
}

void LaunchPreview::SetEndPoint(eng::Vec2 worldPoint, int overrideReflections) {
    const eng::Vec2 origin = transform().position().xy();
    std::vector<eng::Vec3> points{origin};
    eng::Vec2 current = origin;
    float budget = size;
    eng::Vec2 direction = worldPoint;
    if (hitpoint) hitpoint->transform().SetPosition(origin + worldPoint * size);

    const int starLayer = eng::LayerMask::NameToLayer("Star");
    const int n = overrideReflections > 0 ? overrideReflections : reflections;
    eng::Color color = defaultColor;
    eng::Collider2D* star = nullptr;
    bool aimed = false;
    int bounces = 0;
    // Each cast starts where the last one touched and ignores what it starts in, and the budget only
    // shrinks, so the line always ends.
    while (n >= 1) {
        eng::RaycastHit2D hit =
            eng::Physics2D::CircleCast(current, radiusBall, direction.Normalized(), budget, layerMask);
        if (!hit) {
            // The last segment is drawn as long as the aim vector, which reaches past the cast: it
            // stops at whatever stands in its way, so it never runs through a wall.
            const float reach = direction.Length() * budget;
            eng::RaycastHit2D stop =
                eng::Physics2D::CircleCast(current, radiusBall, direction.Normalized(), reach, layerMask);
            points.emplace_back(stop ? stop.point : current + direction * budget);
            break;
        }
        points.emplace_back(hit.point);
        budget -= eng::Vec2::Distance(current, hit.point);
        current = hit.point;
        if (starLayer >= 0 && hit.collider->gameObject()->layer() == starLayer) {
            color = selectStarColor;
            star = hit.collider;
            aimed = true;
            continue;
        }
        direction = eng::Vec2::Reflect(direction, hit.normal);
        if (++bounces >= n) break;
    }
    HighLighStarAim(star, aimed);
    if (!launchPreview2d) return;
    launchPreview2d->positions = std::move(points);
    launchPreview2d->SetColors(color, color.WithAlpha(color.a * tailAlpha));
}

void LaunchPreview::HighLighStarAim(eng::Collider2D* colliderStar, bool isAimStarThis) {
    if (starSelect) starSelect->SetStartAnimAim(false);
    const bool changed = isAimStar != isAimStarThis;
    const bool otherStar =
        starSelect && colliderStar && starSelect->gameObject()->name() != colliderStar->gameObject()->name();
    if (!changed && !otherStar) return;
    isAimStar = isAimStarThis;
    if (isAimStarThis)
        starSelect = colliderStar ? colliderStar->gameObject()->GetComponentInParent<Block>() : nullptr;
    if (starSelect) starSelect->SetStartAnimAim(isAimStar);
}

}  // namespace sv
