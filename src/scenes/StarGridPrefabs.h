#pragma once
// The star grid of the gameplay scene: its own canvas over the field with the 13 x 15 lattice of
// stars, the constellation lines, the artwork, the stage-clear texts and the two clips. The
// collection's view draws a finished constellation on a lattice of its own.
namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace sv {

class StarGridController;

class StarGridPrefabs {
  public:
    /// The star grid under parent, hidden until one of its clips plays.
    static StarGridController* BuildStarGrid(eng::Transform* parent);
    /// The lattice, lines and artwork on a view's root (which holds the view's canvas and group),
    /// without clips or texts; its artwork comes from the art service.
    static StarGridController* BuildViewGrid(eng::GameObject* view);
};

}  // namespace sv
