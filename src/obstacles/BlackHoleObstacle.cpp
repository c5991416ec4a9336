#include "obstacles/BlackHoleObstacle.h"

#include "engine/anim/Animator.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/GameObject.h"
#include "gameplay/GameManager.h"
#include "launcher/Ball.h"
#include "launcher/BallLauncher.h"

namespace sv {

void BlackHoleObstacle::OnEnable() {
    // A hole taken from the pool starts narrow, even if it was cleared while swallowing.
    if (eng::Animator* a = Anim()) a->Rebind();
}

void BlackHoleObstacle::OnDisable() {
    // The swallow waits stop with the object; their count must not outlive them.
    ballsInHole = 0;
}

void BlackHoleObstacle::OnBallCollider(Ball* ball) {
    Obstacule::OnBallCollider(ball);
    // A ball already counted back (it met the bottom catcher or another hole in the same step) is
    // not counted again.
    if (!ball->isthrow) return;
    if (ballsInHole == 0)
        if (eng::Animator* a = Anim()) a->SetTrigger(TG_WIDE);
    StartCoroutine(WaitBlackHole());
    ball->isthrow = false;
    if (ball->IsSuperBall()) {
        ball->ExplodeRocket(ball->transform().position(), false);
        return;
    }
    // The level controller's launcher, or the one that made the ball.
    GameManager* gm = GameManager::Instance();
    BallLauncher* launcher = gm && gm->BLauncher() ? gm->BLauncher() : ball->launcher.get();
    if (launcher) launcher->ReturnBalls(ball);
    if (eng::Rigidbody2D* body = ball->Rb2D()) body->SetVelocity({0, 0});
    if (launcher) ball->transform().SetPosition(launcher->transform().position());
    if (eng::Collider2D* collider = ball->BallCollider()) collider->SetEnabled(false);
    ball->DesBuff();
}

eng::Routine BlackHoleObstacle::WaitBlackHole() {
    ++ballsInHole;
    co_await eng::WaitForSeconds{SWALLOW_TIME};
    --ballsInHole;
    if (ballsInHole == 0)
        if (eng::Animator* a = Anim()) a->SetTrigger(TG_REDUCE);
}

eng::Animator* BlackHoleObstacle::Anim() {
    if (!anim) anim = GetComponent<eng::Animator>();
    return anim.get();
}

}  // namespace sv
