#pragma once
// The aiming guide shown at the start of a level until the player first aims: a picture sweeps
// back and forth between two points above the launcher and the aim line follows it, with at most
// one bounce.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/time/Tween.h"

namespace eng {
class GameObject;
}

namespace sv {

class LaunchPreview;

class TutorialLauncherHandler : public eng::Component {
  public:
    /// The aim line driven by the guide.
    eng::Ref<LaunchPreview> launchPrev;
    /// Seconds of one sweep.
    float timeMove = 2;
    /// Easing of each sweep.
    eng::Ease typeMove = eng::Ease::InOutSine;
    /// The two ends of the sweep.
    eng::Ref<eng::GameObject> pointA, pointB;
    /// The moving guide.
    eng::Ref<eng::GameObject> currentPointPos;

    /// Starts the guide; a sweep already running is replaced.
    void StartMoveTutorial();
    bool IsSweeping() const;

    void OnDisable() override;

  private:
    void SimulatedMoveLauncher(eng::Vec3 position);
    void MovePointA();
    void MovePointB();
    void MoveTo(const eng::Ref<eng::GameObject>& point, bool towardA);

    int currentTweenMove = -1;
};

}  // namespace sv
