/*
 * Walks the world's root objects depth first and returns one nested JSON value. Each object writes
 * its own fields, then recurses into its live children. Tag, text and children appear only where
 * an object has them to show.
 */
#include "app/SceneDump.h"

#include <cmath>

#include "engine/render/TextMesh.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"

namespace sv {
namespace {
// Three decimals keep dumps short and stable.
double Round3(float v) {
    // Widening to double first matters: 0.1f comes out as 0.1, not as the longer float value
    // 0.10000000149.
    return std::round(static_cast<double>(v) * 1000.0) / 1000.0;
}
}  // namespace

nlohmann::json DumpObject(const eng::GameObject& object) {
    nlohmann::json j;
    j["name"] = object.name();
    j["active"] = object.activeInHierarchy();
    // Written only for an object switched on under an inactive parent: active is false, activeSelf
    // true.
    if (object.activeSelf() != object.activeInHierarchy()) j["activeSelf"] = object.activeSelf();
    eng::Vec3 p = object.transform().position();
    j["pos"] = {Round3(p.x), Round3(p.y)};
    if (object.tag() != "Untagged") j["tag"] = object.tag();
    if (auto* t = object.GetComponent<eng::Text>()) j["text"] = t->text;
    // With both components present, this text replaces the one above.
    if (auto* t = object.GetComponent<eng::TextMesh>()) j["text"] = t->text;
    auto children = nlohmann::json::array();
    for (const eng::Transform* c : object.transform().children()) {
        if (c->gameObject()->IsAlive()) children.push_back(DumpObject(*c->gameObject()));
    }
    if (!children.empty()) j["children"] = std::move(children);
    return j;
}

nlohmann::json DumpScene(const eng::World& world) {
    nlohmann::json objects = nlohmann::json::array();
    for (const eng::GameObject* root : world.Roots()) objects.push_back(DumpObject(*root));
    return {{"scene", world.activeScene()}, {"objects", std::move(objects)}};
}

}  // namespace sv
