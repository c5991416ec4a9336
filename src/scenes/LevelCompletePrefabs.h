#pragma once
// The level complete screen of Normal mode (title, subtitle, stars, score, room for the star tier
// bar, and home, next and retry), and the star bar of the Normal HUD.
namespace eng {
class Transform;
}

namespace sv {

class PanelStarProgressHandler;
class UINormalLevelCompleteHandler;

class LevelCompletePrefabs {
  public:
    /// The screen on its own canvas over the gameplay scene, hidden until it is shown.
    static UINormalLevelCompleteHandler* BuildLevelCompleteScreen(eng::Transform* parent);
    /// The HUD star bar, filling its parent; its three stars stand at the fills of their thresholds.
    static PanelStarProgressHandler* BuildStarBar(eng::Transform* parent);
};

}  // namespace sv
