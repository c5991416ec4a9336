#pragma once
// An item container: it has to be hit a number of times before it escapes; opened, it hands the
// player a reward. A figure inside it spins while it is on the field. It vanishes when the level is
// completed, whatever its state.
#include "engine/time/Routine.h"
#include "obstacles/Obstacule.h"

namespace eng {
class Animator;
class GameObject;
class TextMesh;
}  // namespace eng

namespace sv {

class PowerUpItemContainerObstacle : public Obstacule {
  public:
    static constexpr const char* TG_SHOW_POWERUP_GAIN = "ShowPowerUpGain";
    static constexpr const char* TG_HURRY_UP = "HurryUp";
    static constexpr const char* TG_GO_AWAY = "GoAway";
    /// Seconds between the escape warning's end ("GoAway") and the container's leaving.
    static constexpr float ESCAPE_TIME = 1.0f;

    /// Ball hits needed to open the container.
    int unlockBallHit = 10;
    /// Seconds of game time after placement at which the container starts to escape.
    float timeSecondsEscape = 10;
    /// Seconds before the escape at which the hurry-up warning starts.
    float lastSecondsHurryUp = 10;
    /// Shows the hits still needed.
    eng::Ref<eng::TextMesh> txtUnlockValue;
    /// Shows the reward amount, "+{0}".
    eng::Ref<eng::TextMesh> txtPlusItemValueAnim;
    /// The spinning figure inside the container.
    eng::Ref<eng::GameObject> trsAstronautRotation;
    /// Degrees per second of the figure's spin.
    float speedRotation = 5;

    void OnEnable() final;
    void OnDisable() final;
    void OnBallCollider(Ball* ball) override;

    /// Called by the end of the "ShowPowerUpGain" animation: the container leaves.
    virtual void OnAnimShowPowerUpEnd();
    /// The escape is over: the container leaves.
    virtual void OnEscape();
    /// The last hit: the container stops and can no longer be hit, then opens.
    virtual void OnPreUnlock();
    /// Hands out the reward.
    virtual void OnUnlock() = 0;

    /// The label shows the hits still needed, and only while some are.
    void UpdateTextHitUnlock();
    /// Shows "+countPlusItem" and plays the reward animation.
    void ActiveShowPowerUpAnim(int countPlusItem);
    /// The escape warning.
    void ActiveHurryUp();
    /// The escape begins: no more hits land, and the container leaves ESCAPE_TIME seconds later.
    void PreEscape();

    /// Found once, on first use: the object's animator.
    eng::Animator* AnimItemGain();
    int CurrentLife() const { return currentLife; }

  private:
    eng::Routine RotationAstronautRutine();

    eng::Ref<eng::Animator> animItemGain;
    eng::RoutineHandle rotationRutineRef;
    int currentLife = 0;
};

}  // namespace sv
