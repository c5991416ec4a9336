#pragma once
// The keyboard and the game controller on the field: Left/Right (and A/D) turn the aim in steps,
// Shift makes the steps fine, a key held turns on smoothly; the pad's stick points the aim and its
// d-pad turns it; Space, Enter or the pad's A show the aim line, then fire along it; R or the pad's
// Y recall the volley; 1 to 4 press the power-up buttons. Everything goes through the launcher's and
// the buttons' own operations, the same as a finger. While a panel is open, or when play does not
// allow a shot and no volley flies, the keys are left to the panels' focus. In a --debug run A and
// Space keep their development meanings (push the board, reload the Endless pool).
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace sv {

class BallLauncher;

class LauncherKeys : public eng::Component {
  public:
    eng::Ref<BallLauncher> launcher;
    /// Degrees turned by one press, and by one press with Shift held.
    float stepDegrees = 2;
    float fineStepDegrees = 0.25f;
    /// Real seconds a turn key is held before it turns on smoothly, and the speeds then (degrees a
    /// real second, plain and with Shift).
    float repeatDelay = 0.3f;
    float turnSpeed = 40;
    float fineTurnSpeed = 5;
    /// The stick points the aim once pushed further than this from its centre (0 to 1).
    float stickDeadZone = 0.35f;

    void Update() override;

  private:
    /// The field has the keys now.
    bool TakesKeys() const;
    /// A turn key down (way +1 left, -1 right): a fresh press steps, one held past repeatDelay
    /// turns on smoothly; `held` counts its real seconds.
    void Turn(int way, bool pressed, float& held);
    static void PressPowerUp(int index);

    float heldLeft = 0, heldRight = 0;
};

}  // namespace sv
