#pragma once
// The object tree as JSON: names, active flags, world positions and texts.
#include <nlohmann/json.hpp>

namespace eng {
class World;
class GameObject;
}  // namespace eng

namespace sv {

nlohmann::json DumpScene(const eng::World& world);
nlohmann::json DumpObject(const eng::GameObject& object);

}  // namespace sv
