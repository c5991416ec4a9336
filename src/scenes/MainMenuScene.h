#pragma once
// The "MainMenu" scene. The services at its root (save, scene loader, game settings, settings
// panel, remote settings, sound, art) live for the whole run; when the menu is loaded again the new
// copies give way to them.
namespace eng {
class World;
}

namespace sv {

class MainMenuScene {
  public:
    /// Builds the scene into the world (the builder registered under "MainMenu").
    static void Build(eng::World& world);
};

}  // namespace sv
