/*
 * Keeps the guide sweeping by chaining tweens: the completion of one move starts the move toward
 * the other point. Every tween update passes the guide's position to the aim line. The id of the
 * latest tween is kept so that a restart or a disable can cancel it.
 */
#include "launcher/TutorialLauncherHandler.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "launcher/LaunchPreview.h"

namespace sv {

void TutorialLauncherHandler::StartMoveTutorial() {
    eng::Tweens().Cancel(currentTweenMove);
    if (launchPrev) launchPrev->SetLineAvailable(true);
    if (currentPointPos) SimulatedMoveLauncher(currentPointPos->transform().position());
    MovePointA();
}

bool TutorialLauncherHandler::IsSweeping() const {
    return eng::Tweens().IsTweening(currentTweenMove);
}

void TutorialLauncherHandler::OnDisable() {
    eng::Tweens().Cancel(currentTweenMove);
}

void TutorialLauncherHandler::SimulatedMoveLauncher(eng::Vec3 position) {
    if (!launchPrev) return;
    // The aim is relative to the launcher, so the world position is first turned into the
    // preview's local space.
    launchPrev->SetEndPoint(launchPrev->transform().InverseTransformPoint(position), 1);
}

void TutorialLauncherHandler::MovePointA() {
    MoveTo(pointA, true);
}

void TutorialLauncherHandler::MovePointB() {
    MoveTo(pointB, false);
}

void TutorialLauncherHandler::MoveTo(const eng::Ref<eng::GameObject>& point, bool towardA) {
    // Without the guide or the target point no tween starts, which also ends the chain.
    if (!currentPointPos || !point) return;
    currentTweenMove = eng::Tweens()
                           .Move(currentPointPos.get(), point->transform().position(), timeMove)
                           .Ease(typeMove)
                           .OnUpdateVec3([this](eng::Vec3 p) { SimulatedMoveLauncher(p); })
                           .OnComplete([this, towardA] { towardA ? MovePointB() : MovePointA(); })
                           .id();
}

}  // namespace sv
