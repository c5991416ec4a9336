/*
 * Drives one mark's label, icon and lock animation. The unlocked flag is pushed to the animator on
 * enabling, so it has to be set before the mark is enabled to show at once.
 */
#include "ui/TierStarHandler.h"

#include <string>

#include "audio/SoundManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/Format.h"
#include "engine/ui/UI.h"

namespace sv {

eng::RectTransform* TierStarHandler::Rect() {
    if (!rect) rect = GetComponent<eng::RectTransform>();
    return rect.get();
}

eng::Animator* TierStarHandler::Anim() {
    if (!anim) anim = GetComponent<eng::Animator>();
    return anim.get();
}

void TierStarHandler::SetIconValue(int amount, eng::SpriteRef sprIcon) {
    if (txtAmountReward) txtAmountReward->text = eng::Format("+{0}", amount);
    if (imgIconReward) imgIconReward->sprite = std::move(sprIcon);
}

void TierStarHandler::UnlockTier() {
    isUnlock = true;
    // The flag is already set here, so a later re-enable shows the mark unlocked.
    if (eng::Animator* a = Anim()) a->SetTrigger(std::string(ANIM_TG_UNLOCK));
    if (auto* sound = SoundManager::Instance()) sound->PlaySfx(SoundType::UNLOCK_TIER_REWARD);
}

void TierStarHandler::OnEnable() {
    // The parameter is "isUnlock", so true means unlocked.
    if (eng::Animator* a = Anim()) a->SetBool(std::string(ANIM_BOOL_ISLOCK), isUnlock);
}

}  // namespace sv
