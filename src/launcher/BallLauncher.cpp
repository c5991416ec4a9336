/*
 * Turns a finger drag or key presses into an aim, fires the balls one after another along it and
 * gathers them for the next turn. Pointer and key input both end in AimTowards, then FireAim and
 * EndDrag, which starts the LaunchBalls coroutine. Balls report back through ReturnBalls; once
 * ballsCounted holds every living ball, ResetLaunch ends the turn and ReturnBallsInLauncher flies
 * launcher and balls to the first landing point before the board moves down. isReadyToLaunch is
 * false from the shot until ResetLaunch, and isGathering covers the flight home and the board's
 * move. Balls may be added, removed or replaced mid-volley, so the coroutines check their handles
 * again after waiting.
 */
#include "launcher/BallLauncher.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "audio/SoundManager.h"
#include "core/Events.h"
#include "core/GlobalSetAlpha.h"
#include "core/RunStats.h"
#include "core/SceneController.h"
#include "data/Localization.h"
#include "data/RemoteSettingManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderers.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "gameplay/Constelation.h"
#include "gameplay/GameManager.h"
#include "launcher/Ball.h"
#include "launcher/CancelShotHandler.h"
#include "launcher/DragController.h"
#include "launcher/LaunchPreview.h"
#include "launcher/TutorialLauncherHandler.h"
#include "powerups/PowerUpManager.h"
#include "ui/UIManager.h"

namespace sv {
namespace {

// Name under which the speed-up is scheduled, so that TimeUp can cancel its own repetition without
// touching other scheduled calls.
constexpr const char* kTimeUp = "TimeUp";
// Number of balls at the start when no remote settings object exists.
constexpr int kDefaultBalls = 4;

void PlaySfx(SoundType type) {
    if (auto* sound = SoundManager::Instance()) sound->PlaySfx(type);
}

void SetTextAlpha(eng::TextMesh* text, float value) {
    if (text) text->color.a = value;
}

}  // namespace

// Creation and subscriptions.

void BallLauncher::Awake() {
    // With a settings object its count is used as it is; without one the loop makes 4 balls. A
    // count of zero or less makes none.
    const RemoteSettingManager* remote = RemoteSettingManager::Instance();
    const int count = remote ? remote->Gameplay_balls_start() : kDefaultBalls;
    for (int i = 0; i < count; ++i) CreateBall();
    if (tutoHandler) tutoHandler->gameObject()->SetActive(false);
    ArmTutorial();
    if (cancelShotHandler)
        cancelShotHandler->OnCancelShot.Add(this, &BallLauncher::CancelShotHandler_OnCancelShot);
}

void BallLauncher::OnEnable() {
    if (auto* gm = GameManager::Instance())
        gm->OnStartLevelShowFadeUpdate.Add(this, &BallLauncher::SetAlphaLauncher);
    // The board's hook is one-shot: it is armed again for every level (Endless plays many in a scene).
    Events::OnNewLevel.Add(this, &BallLauncher::ArmTutorial);
    // OnDisable leaves the drag area handlers registered, so they are added a single time. Without
    // this flag, disabling and enabling the launcher would add them again.
    if (areasSubscribed) return;
    areasSubscribed = true;
    if (dragController) {
        dragController->onPointerDown.Add(this, &BallLauncher::DragController_onPointerDownClick);
        dragController->onPointerUp.Add(this, &BallLauncher::DragController_onPointerUpClick);
        dragController->onPointerExit.Add(this, &BallLauncher::DragController_onPointerExit);
        dragController->onPointerEnter.Add(this, &BallLauncher::DragController_onPointerEnter);
    }
    if (dragController_Outsite) {
        dragController_Outsite->onPointerDown.Add(this, &BallLauncher::DragController_Outsite_onPointerDown);
        dragController_Outsite->onPointerUp.Add(this, &BallLauncher::DragController_Outsite_onPointerUp);
        dragController_Outsite->onPointerEnter.Add(this,
                                                   &BallLauncher::DragController_Outsite_onPointerEnter);
    }
}

void BallLauncher::Start() {
    // Every scene controller is enabled by now.
    if (SceneController* scene = SceneController::Instance())
        scene->overlayOpened.Add(this, &BallLauncher::CancelAim);
}

// Undoes just the two registrations that OnEnable repeats at every enabling; the drag areas stay
// subscribed, guarded by areasSubscribed.
void BallLauncher::OnDisable() {
    if (auto* gm = GameManager::Instance())
        gm->OnStartLevelShowFadeUpdate.Remove(this, &BallLauncher::SetAlphaLauncher);
    Events::OnNewLevel.Remove(this, &BallLauncher::ArmTutorial);
}

void BallLauncher::OnDestroy() {
    // A volley cut short by leaving the scene must not leave the game fast.
    if (!isReadyToLaunch) eng::Time::SetTimeScale(1);
}

// Called from Awake and at every new level. Without a board yet it does nothing and relies on a
// later call.
void BallLauncher::ArmTutorial() {
    Constelation* board = Board();
    if (!board) return;
    // Removing first keeps a single registration when the hook is armed twice before it has run.
    board->OnInitialRowsEndTrigger.Remove(this, &BallLauncher::ActiveTutoGuide);
    board->OnInitialRowsEndTrigger.Add(this, &BallLauncher::ActiveTutoGuide);
}

void BallLauncher::ActiveTutoGuide() {
    if (!tutoHandler) return;
    tutoHandler->gameObject()->SetActive(true);
    tutoHandler->StartMoveTutorial();
}

// The game manager's answer also covers game over, level changes and a busy board; without a
// manager the launcher's own readiness decides.
bool BallLauncher::CheckValidPlay() const {
    if (const GameManager* gm = GameManager::Instance()) return gm->CheckValidPlay();
    return IsReadyToLaunch();
}

Constelation* BallLauncher::Board() const {
    const GameManager* gm = GameManager::Instance();
    return gm ? gm->constelation.get() : nullptr;
}

// Handed to ResetLaunch as the callback of a normal turn's end, so the rows move by one step after
// the balls are home, not while they fly.
void BallLauncher::PushDownBoard() {
    if (Constelation* board = Board()) board->PushDownCells(1);
}

// Balls.

void BallLauncher::CreateBall() {
    Ball* ball = eng::Instantiate(ballPrefabs, nullptr);
    if (!ball) {
        eng::LogError("BallLauncher: no ball template, no ball created");
        return;
    }
    // Counted at once: a ball created during a volley never holds it open.
    ballsCounted.insert(ball->instanceId());
    ball->transform().SetPosition(transform().position());
    ball->transform().SetRotation(transform().rotation());
    // Named from the list size before the ball is added, so the first is Ball_0. After a removal a
    // number can come up again, so names are no identifiers; the bookkeeping uses instance ids.
    ball->gameObject()->SetName(eng::Format("Ball_{0}", balls.size()));
    ball->launcher = this;
    ball->isthrow = false;
    ball->ActiveParticle(false);
    if (animBallCounts) animBallCounts->SetTrigger("StarCount");
    ball->SetColliderEnabled(false);
    balls.emplace_back(ball);
    ball->SetSpriteShown(false);
    UpdateBallCounter();
}

void BallLauncher::BallForLevel(int CreateBalls) {
    for (int i = 0; i < CreateBalls; ++i) CreateBall();
}

// Takes balls from the back, so the front one, which is displayed between turns and turned with
// the aim when it is a super ball, goes last. Asking for more balls than exist empties the list.
void BallLauncher::RemoveBalls(int count) {
    for (int i = 0; i < count && !balls.empty(); ++i) {
        // Out of the list at once, destroyed at the end of the frame: a contact or an obstacle that
        // still holds the ball this frame finds it gone through its weak handle afterwards.
        Ball* ball = balls.back().get();
        balls.pop_back();
        if (!ball) continue;
        ballsCounted.erase(ball->instanceId());
        eng::Destroy(ball->gameObject());
    }
    UpdateBallCounter();
    // The removed balls may have been the last ones the volley was waiting for.
    if (!isReadyToLaunch && AllBallsIn()) ResetLaunch(timetoball, [this] { PushDownBoard(); });
}

void BallLauncher::MoreBallsPowerUp(int count) {
    BallForLevel(count);
    if (txtBonusBallCounts)
        txtBonusBallCounts->text = eng::Format("+{0} {1}", count, Localization::GetText("gp_text_balls"));
    // The text keeps its present alpha, so a colour change during the level start fade does not
    // make it pop into view.
    if (txtBallCounts) txtBallCounts->color = colorTextPowerUp.WithAlpha(txtBallCounts->color.a);
    if (animBonusBallCounts) animBonusBallCounts->SetTrigger("ballsplus");
}

void BallLauncher::RemoveBallsPowerUp(int count) {
    RemoveBalls(count);
    if (txtBallCounts) txtBallCounts->color = eng::Color::White().WithAlpha(txtBallCounts->color.a);
}

// Swaps the handle in place, so the new ball keeps the old one's turn in the volley order. Returns
// false and changes nothing when either pointer is null or the current ball is not in the list.
bool BallLauncher::ReplaceBall(const Ball* current, Ball* ball) {
    auto it =
        std::find_if(balls.begin(), balls.end(), [current](const eng::Ref<Ball>& b) { return b == current; });
    if (!current || !ball || it == balls.end()) return false;
    *it = ball;
    return true;
}

// Must follow every change of the list's size, since it also copies the number into the run's
// figures.
void BallLauncher::UpdateBallCounter() {
    if (txtBallCounts) txtBallCounts->text = eng::Format("X {0}", balls.size());
    RunStats::Current().balls = static_cast<int>(balls.size());
}

// A null argument would match a handle whose ball is gone, so callers test for null first.
bool BallLauncher::HasBall(const Ball* ball) const {
    return std::any_of(balls.begin(), balls.end(),
                       [ball](const eng::Ref<Ball>& b) { return b.get() == ball; });
}

// Handles whose ball is gone count as in, and an empty list gives true, so destroyed balls cannot
// keep a volley open.
bool BallLauncher::AllBallsIn() const {
    return std::all_of(balls.begin(), balls.end(), [this](const eng::Ref<Ball>& b) {
        return !b || ballsCounted.count(b->instanceId()) > 0;
    });
}

// The volley.

void BallLauncher::EndDrag() {
    if (!CheckValidPlay()) return;
    // Must be cleared before LaunchBalls starts, because that coroutine takes a true value as the
    // sign that the volley has ended and stops.
    isReadyToLaunch = false;
    // The direction is fixed here: nothing that moves the aim point later changes the volley.
    const eng::Vec2 from = transform().position().xy();
    // Without a hit point from the preview the target is one unit above the launcher, which means
    // a shot straight up.
    const eng::Vec2 to = launchPreview && launchPreview->hitpoint
                             ? launchPreview->hitpoint->transform().position().xy()
                             : from + eng::Vec2{0, 1};
    launchDirection = (to - from).Normalized();
    // A hit point lying exactly on the launcher gives a zero vector; straight up replaces it, as
    // balls would otherwise start with no velocity.
    if (launchDirection == eng::Vec2{}) launchDirection = {0, 1};
    RunStats& run = RunStats::Current();
    ++run.turns;
    run.volleyStart = eng::Time::time();
    if (const GameManager* game = GameManager::Instance(); game && game->constelation) {
        Block* lowest = nullptr;
        // A negative row index means that no row holds a block, and the turn is counted as an
        // empty one.
        if (game->constelation->GetIndexLowerRow(lowest) < 0) ++run.emptyTurns;
    }
    rutineLaunchBalls = StartCoroutine(LaunchBalls());
    // Speeds the game up step by step during a long volley; the gathering cancels the repetition.
    InvokeRepeating([this] { TimeUp(); }, timeToStart, timetoRepeat, kTimeUp);
    if (launchPreview) launchPreview->SetLineAvailable(false);
}

eng::Routine BallLauncher::LaunchBalls() {
    if (cancelShotHandler) cancelShotHandler->Hide();
    if (launchFx) launchFx->Play();
    PlaySfx(SoundType::STAR_SHOOT);
    ShowInFlightPanel(true);
    // Works on a copy, because balls can be added to or removed from the list during the waits
    // below. Balls created meanwhile are not fired in this volley, which fits their being counted
    // as in by CreateBall.
    const std::vector<eng::Ref<Ball>> volley = balls;
    for (const eng::Ref<Ball>& ref : volley) {
        if (isReadyToLaunch) co_return;  // the volley was ended meanwhile
        Ball* ball = ref.get();
        if (!ball || !HasBall(ball)) continue;  // removed since the release
        // Read anew for each ball. The ball is placed before its collider goes on, so it cannot
        // touch anything at the spot where it rested.
        ball->transform().SetPosition(transform().position());
        ball->gameObject()->SetActive(true);
        ball->SetColliderEnabled(true);
        // The push only gives the direction: the speed rule brings the ball to its speed at the next
        // physics step. Given as a velocity rather than a pending force, so that a recall in the
        // same frame puts the ball at rest for good.
        if (auto* rb = ball->Rb2D()) rb->SetVelocity(launchDirection);
        ball->ActiveParticle(true);
        ball->isthrow = true;
        ball->SetSpriteShown(true);
        if (ball->IsSuperBall()) {
            // Set before the wait below, which holds back the rest of the volley until the flag is
            // cleared or the ball is destroyed.
            ball->SetIsRocketLaunching(true);
            // A named wait: g++ 12 destroys a braced temporary holding a lambda twice in co_await.
            eng::WaitWhile launching{[ref] { return ref && ref->IsRocketLaunching(); }};
            co_await launching;
        }
        co_await eng::WaitForSeconds{timetoball};
    }
}

// Raises the time scale by timeToUp per call, capped at maxTimeScale. With a step of 0.4 and a cap
// of 2, a scale of 1 goes to 1.4, 1.8 and 2, and the call after that ends the repetition.
void BallLauncher::TimeUp() {
    if (eng::Time::timeScale() >= maxTimeScale) {
        CancelInvoke(kTimeUp);
        return;
    }
    const float scale = std::min(eng::Time::timeScale() + timeToUp, maxTimeScale);
    eng::Time::SetTimeScale(scale);
    eng::Log("Time upTime.timeScale " + eng::ToText(scale));
}

void BallLauncher::ReturnBalls(Ball* ball) {
    // Each ball counts once per volley: a second report (the catcher and a black hole, a super
    // ball's reset) changes nothing.
    if (!ball || !HasBall(ball) || !ballsCounted.insert(ball->instanceId()).second) return;
    ball->ActiveParticle(false);
    ball->isthrow = false;
    ball->isInWormHole = false;
    ball->wormHolePassed = false;
    // The first ball counted back fixes where the launcher stands next turn; later ones leave
    // posFirst alone.
    if (isfirstball) {
        posFirst = ball->transform().position();
        isfirstball = false;
    }
    // While a shot is out, the last missing ball ends the turn here. A ball reported after the
    // turn has ended starts no second reset.
    if (!isReadyToLaunch && AllBallsIn()) ResetLaunch(timetoball, [this] { PushDownBoard(); });
}

// With the collider off and the velocity at zero, the ball can be moved home through the blocks
// without hitting them or drifting. The star buff ends here too, so it lasts for one volley at
// most.
void BallLauncher::ResetBallState(Ball* ball) {
    if (!ball) return;
    ball->SetColliderEnabled(false);
    ball->isInWormHole = false;
    ball->wormHolePassed = false;
    ball->isthrow = false;
    ball->ActiveParticle(false);
    if (auto* rb = ball->Rb2D()) rb->SetVelocity({});
    ball->DesBuff();
}

// Ends the turn by any route: last ball in, recall, or a removal of the balls still awaited. The
// callback runs when the launcher and balls have arrived; it may be empty.
void BallLauncher::ResetLaunch(float timeBallreturn, std::function<void()> OnLauncherReset) {
    isReadyToLaunch = true;
    // A volleyStart of -1 means no volley is being timed, so a second reset adds nothing. A volley
    // begun at 12 and ended at 20 counts as 8 seconds.
    if (RunStats& run = RunStats::Current(); run.volleyStart >= 0) {
        run.longestVolley = std::max(run.longestVolley, eng::Time::time() - run.volleyStart);
        run.volleyStart = -1;
    }
    // A gathering already under way gives way to this one (the level was won meanwhile, say).
    StopCoroutine(rutineGathering);
    // A gathering stopped just above loses its callback if that has not run yet, so only the
    // callback given here takes effect.
    rutineGathering = StartCoroutine(ReturnBallsInLauncher(timeBallreturn, std::move(OnLauncherReset)));
    eng::Time::SetTimeScale(1);
    // Emptied for the next volley, together with the first-ball mark; ids left over would make
    // ReturnBalls ignore those balls when they land.
    ballsCounted.clear();
    isfirstball = true;
    if (GameManager* gm = GameManager::Instance(); gm && gm->uiManager) gm->uiManager->UpdateScoreEndTurn();
    // Raised without waiting for the gathering, so listeners must not assume that the balls are
    // home or that the rows have moved.
    Events::TurnEnd.Invoke();
}

eng::Routine BallLauncher::ReturnBallsInLauncher(float returnBallTime,
                                                 std::function<void()> onLauncherResetPos) {
    isGathering = true;
    // Balls still waiting to leave stay where they are, and the next line ends the speed-up, which
    // would otherwise raise the time scale again after ResetLaunch set it to 1.
    StopCoroutine(rutineLaunchBalls);
    CancelInvoke();
    // Takes x from the first landing and keeps the launcher's own height. If no ball came back
    // before a recall, posFirst still has its earlier value.
    const eng::Vec3 target{posFirst.x, transform().position().y, 0};
    const int launcherTween = eng::Tweens().Move(gameObject(), target, moveFirstBallTime).id();
    int lastBallTween = -1;
    for (const eng::Ref<Ball>& ref : balls) {
        Ball* ball = ref.get();
        if (!ball) continue;
        ResetBallState(ball);
        // All ball flights begin together and last equally long, so waiting for the last one is
        // enough. The id stays -1 when there are no balls.
        lastBallTween = eng::Tweens().Move(ball->gameObject(), target, returnBallTime).id();
    }
    while (eng::Tweens().IsTweening(launcherTween) || eng::Tweens().IsTweening(lastBallTween))
        co_await eng::NextFrame{};
    DisplayBall(true);
    // Runs before the wait for the board below, because the push-down it normally starts is the
    // very movement that loop waits for.
    if (onLauncherResetPos) onLauncherResetPos();
    ShowInFlightPanel(false);
    // The next shot waits for the board's push-down: balls must never fly under a moving board.
    const eng::Ref<Constelation> board = Board();
    while (board && eng::Tweens().IsTweening(board->gameObject())) co_await eng::NextFrame{};
    isGathering = false;
}

// Gathers the balls without a callback, so this route does not push the board down.
void BallLauncher::CheckReturn() {
    if (BallsReady() > 0) ResetLaunch(timetoball, nullptr);
}

// Recalls a volley in flight. ResetLaunch sets isReadyToLaunch, so pressing again does nothing and
// the rows move down once.
void BallLauncher::ForceReset() {
    if (isReadyToLaunch) return;
    ResetLaunch(timetoball, [this] { PushDownBoard(); });
}

void BallLauncher::SetAlphaLauncher(float value) {
    GlobalSetAlpha::Set(sprLauncher.get(), value);
    SetTextAlpha(txtBallCounts.get(), value);
    GlobalSetAlpha::Set(sprBrillo.get(), value);
}

// Between turns the balls lie on one spot, so showing the front one is enough; false shows them
// all.
void BallLauncher::DisplayBall(bool onlyFirst) {
    for (size_t i = 0; i < balls.size(); ++i)
        if (Ball* ball = balls[i].get()) ball->SetSpriteShown(!onlyFirst || i == 0);
}

void BallLauncher::OnRecallPressed() {
    if (eng::Time::unscaledTime() < recallArmedAt) return;
    ForceReset();
}

void BallLauncher::ShowInFlightPanel(bool show) {
    // Measured in unscaled time, so the volley's speed-up does not shorten the guard. With a guard
    // of 0.5 and the panel shown at 10, recalls before 10.5 are ignored.
    if (show) recallArmedAt = eng::Time::unscaledTime() + recallGuardSeconds;
    // The power-up inventory swaps this panel with its own; without one the launcher shows it.
    if (PowerUpManager* inventory = PowerUpManager::Instance()) {
        inventory->ShowPanel(show);
        return;
    }
    if (panelReturnBalls) panelReturnBalls->SetEnabled(show);
}

// Aiming.

void BallLauncher::DragController_onPointerDownClick() {
    if (PressDropped()) return;
    if (!CheckValidPlay() || isClickOutsite) return;
    // Coming back into the area during the same press keeps the aim found so far; a fresh press
    // must find a new one before it can fire.
    if (!isClickInside) hasAim = false;  // a new aim begins
    keyAiming = false;                   // the finger takes over from the keys
    isClickOutsite = false;
    isClickInside = true;
    if (!IsReadyToLaunch()) return;
    if (launchPreview) launchPreview->SetLineAvailable(true);
    // Set before the routine starts, since DragRoutine's loop ends as soon as this is false.
    isDrag = true;
    stateMouse = StateMouse::IsClicked;
    StartDragRoutine();
}

void BallLauncher::DragController_onPointerEnter() {
    if (PressDropped()) return;
    if (!CheckValidPlay()) return;
    // Ends the outside routine and clears the flag that would make the press handler below return
    // early.
    isClickOutsite = false;
    DragController_onPointerDownClick();
}

void BallLauncher::DragController_onPointerExit() {
    if (PressDropped()) return;
    // Stops the inside routine but leaves isClickInside set, which lets the outside area carry on
    // the same aim.
    if (CheckValidPlay()) isDrag = false;
}

void BallLauncher::DragController_Outsite_onPointerEnter() {
    if (PressDropped()) return;
    if (CheckValidPlay() && IsReadyToLaunch() && isClickInside) DragController_Outsite_onPointerDown();
}

void BallLauncher::DragController_Outsite_onPointerDown() {
    if (PressDropped()) return;
    // A press that did not begin in the inner area never aims from outside.
    if (!CheckValidPlay() || !isClickInside) return;
    isClickOutsite = true;
    StopCoroutine(rutineOutsideDrag);
    rutineOutsideDrag = StartCoroutine(OutSide_DragRoutine());
}

void BallLauncher::DragController_onPointerUpClick() {
    if (PressDropped()) return;
    // Both values are read before StopAiming, which clears isClickInside.
    const bool aiming = isClickInside;
    const bool overCancel = cancelShotHandler && cancelShotHandler->IsSelected();
    if (!CheckValidPlay()) {
        // An aim that play stopped allowing (a game over meanwhile) leaves nothing on screen.
        if (aiming || isClickOutsite || isDrag) {
            StopAiming();
            HideAim();
        }
        return;
    }
    StopAiming();
    // Over the cancel area its drop, which comes next, cancels the shot.
    if (!aiming || overCancel) return;
    // A release without a usable direction, such as a tap on the launcher itself, takes the line
    // away and costs no turn.
    if (!isFirstDrag || !hasAim || !IsReadyToLaunch()) {
        HideAim();
        return;
    }
    FireAim();
}

void BallLauncher::FireAim() {
    if (!CheckValidPlay() || !IsReadyToLaunch() || !hasAim) return;
    // CreateBall marks new balls as in, including those made between turns. Without this clearing
    // their landing would be ignored and the volley could end while they still fly.
    ballsCounted.clear();
    EndDrag();
}

void BallLauncher::DragController_Outsite_onPointerUp() {
    if (PressDropped()) return;
    if (!CheckValidPlay()) return;
    isClickOutsite = false;
    // The release outside shares the inner area's path, which decides between firing and hiding.
    if (isClickInside) DragController_onPointerUpClick();
}

void BallLauncher::CancelShotHandler_OnCancelShot() {
    StopAiming();
    if (launchPreview) launchPreview->SetLineAvailable(false);
}

// Drops the current aim when an overlay opens. A pointer still down has its press number
// remembered, so the rest of that press, including its release, neither aims nor fires.
void BallLauncher::CancelAim() {
    if (const eng::EventSystem* events = eng::EventSystem::current(); events && events->isPointerDown())
        droppedPress = events->pressNumber();
    if (std::exchange(keyAiming, false)) HideAim();
    if (!isDrag && !isClickInside && !isClickOutsite) return;
    StopAiming();
    HideAim();
}

// Zero means that no press was dropped. The next press has another number, so nothing needs
// resetting.
bool BallLauncher::PressDropped() const {
    const eng::EventSystem* events = eng::EventSystem::current();
    return droppedPress != 0 && events && events->pressNumber() == droppedPress;
}

// Clears the pointer state and both routines but leaves the line and hasAim alone; callers hide
// the line with HideAim or go on to fire.
void BallLauncher::StopAiming() {
    isDrag = false;
    isClickInside = false;
    isClickOutsite = false;
    StopCoroutine(rutineDrag);
    StopCoroutine(rutineOutsideDrag);
}

void BallLauncher::HideAim() {
    if (launchPreview) launchPreview->SetLineAvailable(false);
    if (cancelShotHandler) cancelShotHandler->Hide();
}

void BallLauncher::StartDragRoutine() {
    // One aim routine at a time.
    StopCoroutine(rutineDrag);
    rutineDrag = StartCoroutine(DragRoutine());
}

bool BallLauncher::PointerAim(eng::Vec2& aim) const {
    const eng::Camera* camera = eng::Camera::main();
    if (!camera) return false;
    aim = camera->ScreenToWorldPoint(eng::Input::mousePosition()).xy();
    // A finger on the launcher itself points nowhere; the floor must not turn it into a shot
    // straight up.
    if ((aim - transform().position().xy()).Length() < minAimDistance) return false;
    // Raises a finger below the floor to it: with posEndIsClick at 3, a y of -5 becomes -3.
    aim.y = std::max(aim.y, -posEndIsClick);
    return true;
}

eng::Routine BallLauncher::DragRoutine() {
    isFirstDrag = true;
    while (isDrag && IsReadyToLaunch()) {
        eng::Vec2 aim;
        if (PointerAim(aim)) {
            worldPosition = aim;
            ContinueDrag(aim);
        }
        co_await eng::NextFrame{};
    }
}

// Takes over aiming once the finger has left the inner area; it runs on isClickOutsite, as isDrag
// is already false by then.
eng::Routine BallLauncher::OutSide_DragRoutine() {
    while (isClickOutsite) {
        eng::Vec2 aim;
        if (PointerAim(aim)) {
            worldPosition = aim;
            ContinueDrag(aim);
        }
        co_await eng::NextFrame{};
    }
}

void BallLauncher::ContinueDrag(eng::Vec2 aim) {
    if (!AimTowards(aim)) return;
    // The cancel area appears once a real direction exists and the line is visible, not at the
    // mere touch.
    if (launchPreview && launchPreview->IsLineShown() && cancelShotHandler) cancelShotHandler->Show();
}

// Shared by finger and keys. Returns false, leaving the preview and hasAim untouched, when the
// point is too near the launcher.
bool BallLauncher::AimTowards(eng::Vec2 aim) {
    const eng::Vec2 from = transform().position().xy();
    const eng::Vec2 offset = aim - from;
    // Too close to the launcher to tell a direction: the aim stays as it was.
    if (offset.Length() < minAimDistance) return false;
    eng::Vec2 direction = offset.Normalized();
    const float minSin = std::sin(minAimAngle * eng::kDeg2Rad);
    // The direction has length 1, so its y is the sine of its angle. With a minimum of 10 degrees,
    // an aim at 5 becomes 10, and one pointing down-left becomes 170, because the sign of x
    // chooses the side.
    if (direction.y < minSin) {
        const eng::Vec2 lowest = eng::Vec2::FromAngle(minAimAngle);
        direction = {direction.x < 0 ? -lowest.x : lowest.x, lowest.y};
    }
    hasAim = true;
    // The quarter turn subtracted fits a sprite drawn pointing up: an aim of 90 degrees gives
    // rotation 0, an aim of 30 gives -60.
    if (!balls.empty() && balls.front() && balls.front()->IsSuperBall())
        if (eng::SpriteRenderer* rocket = balls.front()->Sprite())
            rocket->transform().SetRotation(std::atan2(direction.y, direction.x) * eng::kRad2Deg - 90);
    if (launchPreview) launchPreview->SetEndPoint(direction * launchPreview->size, -1);
    if (tutoHandler && tutoHandler->gameObject()->activeSelf()) tutoHandler->gameObject()->SetActive(false);
    return true;
}

// Aiming by keys.

bool BallLauncher::StartKeyAim() {
    if (!CheckValidPlay() || !IsReadyToLaunch()) return false;
    if (!keyAiming && (isClickInside || isClickOutsite || isDrag)) {
        StopAiming();  // the keys take over from a finger still down
        if (cancelShotHandler) cancelShotHandler->Hide();
    }
    keyAiming = true;
    return true;
}

void BallLauncher::TurnKeyAim(float degrees) {
    if (!StartKeyAim()) return;
    // Degrees run counter-clockwise from the right, so positive steps turn left. With a minimum of
    // 10, turning 165 by 10 stops at 170.
    keyAimAngle = std::clamp(keyAimAngle + degrees, minAimAngle, 180 - minAimAngle);
    UpdateKeyAim();
}

void BallLauncher::PointKeyAim(eng::Vec2 direction) {
    if (direction == eng::Vec2{} || !StartKeyAim()) return;
    const float angle = std::atan2(direction.y, direction.x) * eng::kRad2Deg;
    // Pointing down-left counts as the lowest left angle, down-right as the lowest right one.
    const float upward = angle < -90 ? 180 : angle < 0 ? 0 : angle;
    keyAimAngle = std::clamp(upward, minAimAngle, 180 - minAimAngle);
    UpdateKeyAim();
}

void BallLauncher::KeyFire() {
    // Read before UpdateKeyAim, which switches the line on. The first press therefore just shows
    // the aim, and a press with the line already visible fires.
    const bool shown = keyAiming && launchPreview && launchPreview->IsLineShown();
    if (!StartKeyAim()) return;
    UpdateKeyAim();
    if (shown) FireAim();
}

void BallLauncher::UpdateKeyAim() {
    if (!keyAiming || !CheckValidPlay() || !IsReadyToLaunch()) return;
    if (launchPreview && !launchPreview->IsLineShown()) launchPreview->SetLineAvailable(true);
    const eng::Vec2 direction = eng::Vec2::FromAngle(keyAimAngle);
    // The distance is chosen to lie beyond minAimDistance, so AimTowards does not reject the
    // point: a minimum of 0.5 puts it 2 units away.
    const eng::Vec2 at = transform().position().xy() + direction * (2 * minAimDistance + 1);
    worldPosition = at;
    AimTowards(at);
}

}  // namespace sv
