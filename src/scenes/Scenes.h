#pragma once
// The game's two scenes, built in code.
namespace eng {
class World;
}

namespace sv {

inline constexpr const char* kMainMenuScene = "MainMenu";
inline constexpr const char* kGameplayScene = "Gameplay";

/// Registers "MainMenu" and "Gameplay" with the world.
void RegisterScenes(eng::World& world);

}  // namespace sv
