#pragma once
// The star grid of the gameplay scene: its own canvas over the field with the 13 x 15 lattice of
// stars, the constellation lines, the artwork, the stage-clear texts and the two clips.
namespace eng {
class Transform;
}

namespace sv {

class StarGridController;

class StarGridPrefabs {
  public:
    /// The star grid under parent, hidden until one of its clips plays.
    static StarGridController* BuildStarGrid(eng::Transform* parent);
};

}  // namespace sv
