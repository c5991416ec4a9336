#pragma once
// The start-of-level and level-complete sequences: spaceships crossing the sky, played by an
// animator whose clips call OnStartAnimEnd and OnCompleteAnimEnd at their ends. On creation every
// ship slot is replaced by a copy of a randomly chosen design.
#include <vector>

#include "engine/core/CallbackList.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Prefab.h"

namespace eng {
class Animator;
class GameObject;
}  // namespace eng

namespace sv {

class AnimStartCompleteLevelHandler : public eng::Component {
  public:
    static constexpr const char* ANIM_TG_START_LVL = "StartLevelTrigger";
    static constexpr const char* ANIM_TG_COMPLETE_LVL = "CompleteLevelTrigger";
    /// Names of the clip events that end the two sequences.
    static constexpr const char* EVENT_START_END = "OnStartAnimEnd";
    static constexpr const char* EVENT_COMPLETE_END = "OnCompleteAnimEnd";

    /// The animator of the sequence.
    eng::Ref<eng::Animator> anim;
    /// The ship designs to choose from.
    std::vector<eng::Prefab<eng::GameObject>> randomShipsPrefabs;
    /// The ships the clips move; each is replaced by a copy of a random design on creation.
    std::vector<eng::Ref<eng::GameObject>> shipsAnimated;

    eng::CallbackList<> OnStartLevelAnimEnd;
    eng::CallbackList<> OnCompleteLevelAnimEnd;

    void Awake() override;
    /// Dresses the ships, then hides the sequence until it is asked for.
    void Start() override;

    /// Gives every ship a design: the designs in a shuffled order, every ship a different one, the
    /// order starting over when there are more ships than designs.
    void ChangeShipRandom();
    void RunStartAnim();
    void TriggerAnimStart();
    void RunCompleteAnim();
    void OnStartAnimEnd();
    void OnCompleteAnimEnd();
};

}  // namespace sv
