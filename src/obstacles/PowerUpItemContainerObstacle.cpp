/*
 * Runs a container's stay on the field as a race between ball hits and timers. Enabling it refills
 * the hit count and schedules the warning and the escape; the hit that brings the count to zero
 * stops the body and calls the derived OnUnlock. Both outcomes end in DestroyObstacule, whose
 * deactivation leads to OnDisable and so clears the timers and the spin routine.
 */
#include "obstacles/PowerUpItemContainerObstacle.h"

#include <string>

#include "core/Events.h"
#include "engine/anim/Animator.h"
#include "engine/core/Format.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace sv {

void PowerUpItemContainerObstacle::OnEnable() {
    Obstacule* self = this;
    Events::OnCompleteLevel.Add(self, &Obstacule::DestroyObstacule);
    // An opened container was left kinematic by OnPreUnlock; it must be dynamic again for forces
    // to move it.
    if (eng::Rigidbody2D* body = Rb2D()) body->SetBodyType(eng::RigidbodyType2D::Dynamic);
    // A container taken from the pool looks closed again, whatever state it left in.
    if (eng::Animator* a = AnimItemGain()) a->Rebind();
    currentLife = unlockBallHit;
    UpdateTextHitUnlock();
    Invoke([this] { PreEscape(); }, timeSecondsEscape, "PreEscape");
    // Both delays count from enabling: with an escape at 30 and 10 last seconds, the warning comes
    // at 20, PreEscape at 30 and the departure at 31.
    Invoke([this] { ActiveHurryUp(); }, timeSecondsEscape - lastSecondsHurryUp, "ActiveHurryUp");
    if (trsAstronautRotation) rotationRutineRef = StartCoroutine(RotationAstronautRutine());
}

void PowerUpItemContainerObstacle::OnDisable() {
    Obstacule* self = this;
    Events::OnCompleteLevel.Remove(self, &Obstacule::DestroyObstacule);
    // Every scheduled step goes, the escape's end included: a container reused from the pool within
    // a second of an escape must not be sent away by the old one.
    CancelInvoke();
    StopCoroutine(rotationRutineRef);
}

void PowerUpItemContainerObstacle::OnBallCollider(Ball* ball) {
    Obstacule::OnBallCollider(ball);
    // Contacts after the last hit still sound, but cannot take the count below zero or unlock
    // twice. From 3, the hits give 2, 1 and 0, and only the third opens.
    if (currentLife < 1) return;
    --currentLife;
    UpdateTextHitUnlock();
    if (currentLife == 0) OnPreUnlock();
}

void PowerUpItemContainerObstacle::OnAnimShowPowerUpEnd() {
    DestroyObstacule();
}

void PowerUpItemContainerObstacle::OnEscape() {
    DestroyObstacule();
}

void PowerUpItemContainerObstacle::OnPreUnlock() {
    if (eng::PolygonCollider2D* outline = PolygonCollider()) outline->SetEnabled(false);
    if (eng::Rigidbody2D* body = Rb2D()) {
        body->SetBodyType(eng::RigidbodyType2D::Kinematic);
        // A kinematic body keeps its velocity, and FixedUpdate would scale any remainder back to
        // moveSpeed; only zero holds it still.
        body->SetVelocity({0, 0});
    }
    CancelInvoke("OnEscape");
    OnUnlock();
}

void PowerUpItemContainerObstacle::UpdateTextHitUnlock() {
    eng::TextMesh* label = txtUnlockValue.get();
    if (!label) return;
    label->text = std::to_string(currentLife);
    label->visible = currentLife > 0;
}

void PowerUpItemContainerObstacle::ActiveShowPowerUpAnim(int countPlusItem) {
    if (eng::TextMesh* label = txtPlusItemValueAnim.get()) label->text = eng::Format("+{0}", countPlusItem);
    if (eng::Animator* a = AnimItemGain()) a->SetTrigger(TG_SHOW_POWERUP_GAIN);
}

void PowerUpItemContainerObstacle::ActiveHurryUp() {
    if (eng::Animator* a = AnimItemGain()) a->SetTrigger(TG_HURRY_UP);
}

void PowerUpItemContainerObstacle::PreEscape() {
    if (eng::Animator* a = AnimItemGain()) a->SetTrigger(TG_GO_AWAY);
    if (eng::PolygonCollider2D* outline = PolygonCollider()) outline->SetEnabled(false);
    Invoke([this] { OnEscape(); }, ESCAPE_TIME, "OnEscape");
}

eng::Animator* PowerUpItemContainerObstacle::AnimItemGain() {
    if (!animItemGain) animItemGain = GetComponent<eng::Animator>();
    return animItemGain.get();
}

eng::Routine PowerUpItemContainerObstacle::RotationAstronautRutine() {
    while (true) {
        if (eng::GameObject* figure = trsAstronautRotation.get()) {
            eng::Transform& t = figure->transform();
            // Scaling by frame time keeps the spin independent of frame rate: at speed 5, a 0.02
            // second frame adds 0.1 degrees.
            t.SetLocalRotation(t.localRotation() + eng::Time::deltaTime() * speedRotation);
        }
        co_await eng::NextFrame{};
    }
}

}  // namespace sv
