/*
 * Plays the effect at the launcher and adds the balls through a delayed Invoke when its time is
 * up. extraBallsCreated sums what was really added, so that Reset can take the same number back.
 */
#include "powerups/MoreBallsPU.h"

#include "audio/FxManager.h"
#include "audio/SoundManager.h"
#include "engine/render/CameraShaker.h"
#include "gameplay/GameManager.h"
#include "launcher/BallLauncher.h"

namespace sv {
namespace {

BallLauncher* Launcher() {
    auto* gm = GameManager::Instance();
    return gm ? gm->BLauncher() : nullptr;
}

}  // namespace

bool MoreBallsPU::CanActivate() const {
    return Launcher() != nullptr;
}

void MoreBallsPU::Activate() {
    // The balls appear when the effect has played.
    FxManager* fx = FxManager::Instance();
    BallLauncher* launcher = Launcher();
    const float effectTime =
        fx && launcher ? fx->PlayFx(FxManager::TypeFx::PU_PLUS_BALL, launcher->transform().position()) : 0;
    if (auto* sound = SoundManager::Instance()) sound->PlaySfx(SoundType::PU_ACTIVE_ADD_BALLS);
    // The name is the key by which Reset cancels this call, so the two strings must match.
    Invoke([this] { ActiveMoreBallsDelay(); }, effectTime, "ActiveMoreBallsDelay");
    if (auto* shaker = eng::CameraShaker::Instance()) shaker->ShakeOnce(magnitud, roughness, fadeIn, fadeOut);
}

void MoreBallsPU::ActiveMoreBallsDelay() {
    if (BallLauncher* launcher = Launcher()) {
        launcher->MoreBallsPowerUp(PLUS_BALLS_ADD);
        // Counted only when there was a launcher to add to: two uses make 10, and Reset then
        // removes 10.
        extraBallsCreated += PLUS_BALLS_ADD;
    }
    // The press left the button dimmed; this enables it again if uses remain.
    UpdateButtonAndCounterText();
}

void MoreBallsPU::Reset() {
    // Balls still on their way belong to the level that is ending.
    CancelInvoke("ActiveMoreBallsDelay");
    if (extraBallsCreated == 0) return;
    if (BallLauncher* launcher = Launcher()) launcher->RemoveBallsPowerUp(extraBallsCreated);
    extraBallsCreated = 0;
}

}  // namespace sv
