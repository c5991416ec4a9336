#include "powerups/ExplosiveBallPU.h"

#include "core/Events.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "gameplay/GameManager.h"
#include "launcher/Ball.h"
#include "launcher/BallLauncher.h"

namespace sv {

BallLauncher* ExplosiveBallPU::Launcher() {
    auto* gm = GameManager::Instance();
    return gm ? gm->BLauncher() : nullptr;
}

Ball* ExplosiveBallPU::FirstOrdinaryBall(const BallLauncher& launcher) {
    for (const auto& ball : launcher.Balls())
        if (ball && !ball->IsSuperBall()) return ball.get();
    return nullptr;
}

void ExplosiveBallPU::OnAwake() {
    if (rocketBall) offScreenPosition = rocketBall->transform().position();
}

void ExplosiveBallPU::OnEnabled() {
    Events::TurnEnd.Add(static_cast<PowerUpHandler*>(this), &PowerUpHandler::UpdateButtonAndCounterText);
}

void ExplosiveBallPU::OnDisabled() {
    Events::TurnEnd.Remove(static_cast<PowerUpHandler*>(this), &PowerUpHandler::UpdateButtonAndCounterText);
}

bool ExplosiveBallPU::CanActivate() const {
    const BallLauncher* launcher = Launcher();
    if (!launcher || !rocketBall || !FirstOrdinaryBall(*launcher)) return false;
    for (const auto& ball : launcher->Balls())
        if (ball == rocketBall) return false;
    return true;
}

void ExplosiveBallPU::Activate() {
    BallLauncher* launcher = Launcher();
    Ball* reserve = launcher ? FirstOrdinaryBall(*launcher) : nullptr;
    Ball* rocket = rocketBall.get();
    if (!reserve || !rocket) return;
    // Placed before it wakes: its body is made where it stands, and its collider is later put on
    // the body where the body stood when the collider was switched on.
    rocket->transform().SetPosition(reserve->transform().position());
    rocket->gameObject()->SetActive(true);
    rocket->launcher = launcher;
    launcher->ResetBallState(rocket);
    reserveBall = reserve;
    launcher->ReplaceBall(reserve, rocket);
    rocket->SetSpriteShown(true);
    reserve->SetSpriteShown(false);
    if (!rocket->IsSuperBall()) rocket->PowerUp(true, countAdjacentBlocks);
}

void ExplosiveBallPU::Reset() {
    BallLauncher* launcher = Launcher();
    if (!launcher || launcher->Balls().empty()) return;
    Ball* rocket = rocketBall.get();
    if (!rocket) return;
    Ball* reserve = reserveBall.get();
    if (reserve && launcher->ReplaceBall(rocket, reserve)) {
        reserve->SetSpriteShown(true);
        if (launcher->IsVolleyInFlight()) {
            // The reserve ball stands in for the super ball: it is counted back from the point of the
            // explosion (the next launch point when it is the first back), then shown in the launcher.
            // Between volleys nothing was launched and nothing is counted.
            const eng::Vec3 home = reserve->transform().position();
            reserve->transform().SetPosition(rocket->transform().position());
            launcher->ReturnBalls(reserve);
            reserve->transform().SetPosition(home);
        }
    }
    rocket->transform().SetPosition(offScreenPosition);
    if (eng::SpriteRenderer* sprite = rocket->Sprite()) sprite->transform().SetRotation(0);
    if (eng::Rigidbody2D* body = rocket->Rb2D()) body->SetVelocity({});
    rocket->gameObject()->SetActive(false);
}

}  // namespace sv
