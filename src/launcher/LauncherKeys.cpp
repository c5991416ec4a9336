/*
 * Polls the keyboard and pad once a frame and turns what it finds into calls on the launcher and
 * the power-up buttons. Update first asks TakesKeys; a refusal clears both hold timers and ends
 * the frame's work. Otherwise turning comes first, then the stick, firing, recall and power-ups,
 * and UpdateKeyAim runs last, even when no key is down.
 */
#include "launcher/LauncherKeys.h"

#include "core/SceneController.h"
#include "engine/input/Input.h"
#include "engine/services/Application.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "gameplay/GameManager.h"
#include "launcher/BallLauncher.h"
#include "powerups/PowerUpHandler.h"
#include "powerups/PowerUpManager.h"

namespace sv {
namespace {

using eng::Input;
using eng::KeyCode;
using eng::PadButton;

constexpr KeyCode kPowerUpKeys[] = {KeyCode::Alpha1, KeyCode::Alpha2, KeyCode::Alpha3, KeyCode::Alpha4};

}  // namespace

// The null check here also covers Update, which uses the launcher unchecked once this returns
// true. Without a GameManager the launcher's own readiness decides. A volley in flight is enough
// by itself, which keeps recall reachable when no shot is allowed.
bool LauncherKeys::TakesKeys() const {
    const BallLauncher* l = launcher.get();
    if (!l) return false;
    if (const SceneController* scene = SceneController::Instance(); scene && !scene->Overlays().empty())
        return false;
    const GameManager* game = GameManager::Instance();
    return (game ? game->CheckValidPlay() : l->IsReadyToLaunch()) || l->IsVolleyInFlight();
}

void LauncherKeys::Update() {
    BallLauncher* l = launcher.get();
    if (!TakesKeys()) {
        // A key still held when the field gets the keys back must wait out the full repeatDelay
        // again.
        heldLeft = heldRight = 0;
        return;
    }
    if (eng::EventSystem* events = eng::EventSystem::current()) events->HoldKeys();
    const bool development = eng::Application::isDebug();
    auto down = [](KeyCode k) { return Input::GetKeyDown(k); };
    auto held = [](KeyCode k) { return Input::GetKey(k); };

    const bool leftDown = down(KeyCode::Left) || (!development && down(KeyCode::A)) ||
                          Input::GetPadButtonDown(PadButton::DPadLeft);
    const bool leftHeld =
        held(KeyCode::Left) || (!development && held(KeyCode::A)) || Input::GetPadButton(PadButton::DPadLeft);
    const bool rightDown =
        down(KeyCode::Right) || down(KeyCode::D) || Input::GetPadButtonDown(PadButton::DPadRight);
    const bool rightHeld =
        held(KeyCode::Right) || held(KeyCode::D) || Input::GetPadButton(PadButton::DPadRight);
    // With both directions held past the delay, the two equal turns oppose each other.
    if (leftHeld || leftDown)
        Turn(+1, leftDown, heldLeft);
    else
        heldLeft = 0;
    if (rightHeld || rightDown)
        Turn(-1, rightDown, heldRight);
    else
        heldRight = 0;

    if (const eng::Vec2 stick = Input::padStick(); stick.Length() > stickDeadZone) l->PointKeyAim(stick);

    if (down(KeyCode::Return) || (!development && down(KeyCode::Space)) ||
        Input::GetPadButtonDown(PadButton::A))
        l->KeyFire();
    if (down(KeyCode::R) || Input::GetPadButtonDown(PadButton::Y)) l->OnRecallPressed();
    for (int i = 0; i < 4; ++i)
        if (down(kPowerUpKeys[i])) PressPowerUp(i);
    l->UpdateKeyAim();
}

void LauncherKeys::Turn(int way, bool pressed, float& held) {
    const bool fine = Input::GetKey(KeyCode::Shift);
    if (pressed) {
        held = 0;
        launcher->TurnKeyAim(static_cast<float>(way) * (fine ? fineStepDegrees : stepDegrees));
        return;
    }
    // Unscaled time keeps the turn rate independent of the time scale. Time spent waiting is not
    // made up: at 40 degrees a second, a 0.02 s frame past the delay turns 0.8 degrees.
    held += eng::Time::unscaledDeltaTime();
    if (held > repeatDelay)
        launcher->TurnKeyAim(static_cast<float>(way) * (fine ? fineTurnSpeed : turnSpeed) *
                             eng::Time::unscaledDeltaTime());
}

// The index counts from 0, so key 1 presses entry 0. A short list, an empty entry or a missing
// button makes the key do nothing.
void LauncherKeys::PressPowerUp(int index) {
    const PowerUpManager* inventory = PowerUpManager::Instance();
    if (!inventory || index >= static_cast<int>(inventory->powerUps.size())) return;
    // The button's own press: refused exactly when a tap on it would be.
    if (PowerUpHandler* powerUp = inventory->powerUps[static_cast<size_t>(index)].get())
        if (eng::Button* button = powerUp->BtnActive()) button->Press();
}

}  // namespace sv
