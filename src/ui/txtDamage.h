#pragma once
// A floating text in the world, taken from the pool: the damage of a hit rising from a block, or a
// bonus star's "x2". Its animation ends by calling ResetTxt, which hands it back to the pool.
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "ui/TypeInfoText.h"

namespace eng {
class Animator;
class TextMesh;
}  // namespace eng

namespace sv {

class txtDamage : public eng::Component {
  public:
    static constexpr const char* ANIM_TG_BUFF = "txtBuff";
    static constexpr const char* ANIM_TG_DAMAGE = "txtDamageTrigger";

    /// The text; found under this object on creation when not set.
    eng::Ref<eng::TextMesh> txt_damage;
    /// Plays the rise and fade; found on this object on creation when not set.
    eng::Ref<eng::Animator> txtanim;
    /// Seconds; a setting for the animation, read by nothing.
    float duration = 0.5f;
    /// World units per second; a setting for the animation, read by nothing.
    float speed = 0;
    /// What the text shows now.
    TypeInfoText typeinfoText = TypeInfoText::none;

    /// Takes a text from the scene's pool and shows it; nothing without a pool (a pool without a
    /// template reports that itself).
    static void ShowFromPool(eng::Color newColor, const std::string& text, eng::Vec3 positionText,
                             TypeInfoText typeinfo);

    void Awake() override;
    /// Shows `text` in `newColor` at `positionText` and plays the animation of its kind (none: no
    /// animation, the text just stands there).
    void Setting_Text(eng::Color newColor, const std::string& text, eng::Vec3 positionText,
                      TypeInfoText typeinfo);
    /// Activates the text.
    void StartText();
    /// Back to the pool: inactive, at the origin, animation and label at their defaults.
    void ResetTxt();

  private:
    // The label's pose before any animation moved it.
    eng::Vec3 labelRestPosition{};
    eng::Vec3 labelRestScale{1, 1, 1};
};

}  // namespace sv
