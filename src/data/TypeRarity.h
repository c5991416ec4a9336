#pragma once
// Rarity class of a level; carried in the level files, not read during play.

namespace sv {

enum class TypeRarity : int { Common = 0, Rare = 1, Epic = 2, Legendary = 3 };

}  // namespace sv
