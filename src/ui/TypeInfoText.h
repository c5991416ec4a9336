#pragma once
// What a floating text shows: nothing special, a bonus star's buff ("x2") or the damage of a hit.

namespace sv {

enum class TypeInfoText { none = 0, buff = 1, damage = 2 };

}  // namespace sv
