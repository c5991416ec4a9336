#pragma once
// A dotted line: dotAmount copies of a dot spread evenly from a start point toward an end point.
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Prefab.h"

namespace eng {
class GameObject;
}

namespace sv {

class LaunchVFX : public eng::Component {
  public:
    /// Template of one dot.
    eng::Prefab<eng::GameObject> dotprefabs;
    /// Number of dots.
    int dotAmount = 10;

    /// Puts dot i at the fraction i / dotAmount of the way from start to end.
    void SetPosDot(eng::Vec2 start, eng::Vec2 end);
    void ChangeDotActiveState(bool state);
    const std::vector<eng::Ref<eng::GameObject>>& Dots() const { return m_dotArray; }

    void OnEnable() override;

  private:
    std::vector<eng::Ref<eng::GameObject>> m_dotArray;
    float spacing = 0;
    bool created = false;
};

}  // namespace sv
