#pragma once
// The effect manager with the game's six particle effects: short bursts in the colours of what
// they mark, each lasting as long as its configured duration says.
namespace eng {
class GameObject;
}

namespace sv {

class FxManager;

class FxPrefabs {
  public:
    /// The manager under `parent` (a root object when null).
    static FxManager* BuildFxManager(eng::GameObject* parent = nullptr);
};

}  // namespace sv
