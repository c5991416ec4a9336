#pragma once
// Base of the four power-ups: the button, its counter "x{0}" and the uses left. A press between
// volleys spends one use and runs the effect; each effect decides when its button is usable again
// (through UpdateButtonAndCounterText).
#include <string>

#include "engine/core/CallbackList.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "powerups/PowerUpType.h"

namespace eng {
class Button;
class Text;
}  // namespace eng

namespace sv {

class PowerUpHandler : public eng::Component {
  public:
    /// The hint of a press on a power-up with no use left.
    static constexpr const char* HINT_NO_USES = "hint_no_uses";

    /// Which power-up this is.
    PowerUpType type = PowerUpType::Unknown;
    /// The power-up's button.
    eng::Ref<eng::Button> btnActive;
    /// The counter label, "x{0}".
    eng::Ref<eng::Text> txtCountValue;
    /// Raised with the type and the new count after every change made by a press or AddMoreUses.
    eng::CallbackList<PowerUpType, int> OnUpdatePowerUpCountLeft =
        eng::CallbackList<PowerUpType, int>::WithNoOp();

    PowerUpType Type() const { return type; }
    eng::Button* BtnActive() const { return btnActive.get(); }
    int PowerUpCountLeft() const { return powerUpCountLeft; }

    void Awake() final;
    void OnEnable() final;
    void OnDisable() final;

    /// Spends one use and runs the effect: only when the player could shoot and no rows are being
    /// removed, with a use left, and when the effect has something to act on.
    void OnPressButton();
    /// A press on the switched-off button when the player could shoot: a shake, and the hint to win
    /// stars when no use is left, or the effect's own when it has nothing to act on.
    void OnRefusedPress();
    void AddMoreUses(int value);
    /// The label shows the uses left; the button is interactable exactly when some are left.
    void UpdateButtonAndCounterText();
    /// Runs the effect (after a press, or granted for free by a container obstacle).
    virtual void Activate() = 0;
    /// Ends the effect: at the inventory's start and at every level completion.
    virtual void Reset() = 0;

  protected:
    /// The effect's own creation, enabling and disabling steps, after the base's.
    virtual void OnAwake() {}
    virtual void OnEnabled() {}
    virtual void OnDisabled() {}
    /// Whether a press now would act; a press that cannot act spends nothing.
    virtual bool CanActivate() const { return true; }
    /// The text key of the hint that says why CanActivate refused ("" for a shake alone).
    virtual std::string RefusalHint() const { return {}; }

    int powerUpCountLeft = 0;
};

}  // namespace sv
