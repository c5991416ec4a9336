/*
 * Shows short texts in the world with objects that are used again and again. ShowFromPool takes
 * one from the pool and passes it to Setting_Text, which places and fills it, picks the animation
 * for its kind and activates it through StartText. ResetTxt clears what that use left behind,
 * relying on the label pose that Awake stored.
 */
#include "ui/txtDamage.h"

#include "core/PoolManager.h"
#include "engine/anim/Animator.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"

namespace sv {

void txtDamage::ShowFromPool(eng::Color newColor, const std::string& text, eng::Vec3 positionText,
                             TypeInfoText typeinfo) {
    if (PoolManager* pool = PoolManager::Instance())
        if (txtDamage* floating = pool->GetTextDamage())
            floating->Setting_Text(newColor, text, positionText, typeinfo);
}

void txtDamage::Awake() {
    if (!txt_damage) txt_damage = gameObject()->GetComponentInChildren<eng::TextMesh>(true);
    if (!txtanim) txtanim = GetComponent<eng::Animator>();
    if (eng::TextMesh* label = txt_damage.get()) {
        // Read once, before a clip can move the label; taken later, a pose from the middle of an
        // animation would become the rest pose.
        labelRestPosition = label->transform().localPosition();
        labelRestScale = label->transform().localScale();
    }
}

void txtDamage::Setting_Text(eng::Color newColor, const std::string& text, eng::Vec3 positionText,
                             TypeInfoText typeinfo) {
    transform().SetPosition(positionText);
    if (eng::TextMesh* label = txt_damage.get()) {
        label->color = newColor;
        label->text = text;
    }
    typeinfoText = typeinfo;
    if (eng::Animator* anim = txtanim.get()) {
        // Rebinding comes before the triggers, so the new animation starts from the default state
        // and not from where the last use stopped.
        anim->Rebind();
        if (typeinfo == TypeInfoText::buff) anim->SetTrigger(ANIM_TG_BUFF);
        if (typeinfo == TypeInfoText::damage) anim->SetTrigger(ANIM_TG_DAMAGE);
    }
    StartText();
}

void txtDamage::StartText() {
    gameObject()->SetActive(true);
    if (typeinfoText == TypeInfoText::buff)
        if (eng::Animator* anim = txtanim.get()) anim->SetTrigger(ANIM_TG_BUFF);
}

void txtDamage::ResetTxt() {
    gameObject()->SetActive(false);
    // Clears the kind as well, since StartText fires the buff trigger whenever the kind still says
    // buff.
    typeinfoText = TypeInfoText::none;
    transform().SetPosition({0, 0, 0});
    if (eng::Animator* anim = txtanim.get()) anim->Rebind();
    // The animator keeps the last values of its clip: the label gets its rest pose back, so a text
    // shown without animation later stands where and as big as it should.
    if (eng::TextMesh* label = txt_damage.get()) {
        label->transform().SetLocalPosition(labelRestPosition);
        label->transform().SetLocalScale(labelRestScale);
    }
}

}  // namespace sv
