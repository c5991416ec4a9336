#pragma once
// One mark of the star tier bar: the reward's icon and amount, locked or unlocked. A mark shown
// takes its state from isUnlock at once (no sound); one reached during the fill plays "unlock".
#include <string_view>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace eng {
class Animator;
class Image;
class RectTransform;
class Text;
}  // namespace eng

namespace sv {

class TierStarHandler : public eng::Component {
  public:
    static constexpr std::string_view ANIM_TG_UNLOCK = "unlock";
    static constexpr std::string_view ANIM_BOOL_ISLOCK = "isUnlock";

    /// The amount, "+{0}".
    eng::Ref<eng::Text> txtAmountReward;
    eng::Ref<eng::Image> imgIconReward;

    /// Its rectangle and animator, found on the mark at first use.
    eng::RectTransform* Rect();
    eng::Animator* Anim();
    bool IsUnlock() const { return isUnlock; }

    void SetIconValue(int amount, eng::SpriteRef sprIcon);
    void SetUnlock(bool value) { isUnlock = value; }
    /// Reached during the fill: unlocked with its animation and sound.
    void UnlockTier();

    void OnEnable() override;

  private:
    eng::Ref<eng::Animator> anim;
    eng::Ref<eng::RectTransform> rect;
    bool isUnlock = false;
};

}  // namespace sv
