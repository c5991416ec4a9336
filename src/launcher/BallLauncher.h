#pragma once
// The launcher at the bottom of the field. It owns the player's balls, fires a volley along the aim
// ball by ball, counts the balls as they come back, gathers them where the first one came back (the
// next launch point) and closes the turn: the board moves down one row. A long volley speeds game
// time up step by step. It also adds and removes bonus balls, fades with the level, starts the
// aiming guide and answers the pointer areas through which the player aims and shoots.
#include <cstdint>
#include <functional>
#include <set>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Prefab.h"
#include "engine/time/Routine.h"
#include "launcher/StateMouse.h"

namespace eng {
class Animator;
class Canvas;
class ParticleSystem;
class SpriteRenderer;
class TextMesh;
}  // namespace eng

namespace sv {

class Ball;
class CancelShotHandler;
class Constelation;
class DragController;
class LaunchPreview;
class TutorialLauncherHandler;

class BallLauncher : public eng::Component {
  public:
    /// World units: the aim point is never below Y = -posEndIsClick.
    static constexpr float posEndIsClick = 3.1f;

    // Settings.
    /// The cancel area shown while aiming.
    eng::Ref<CancelShotHandler> cancelShotHandler;
    /// Seconds the launcher takes to slide to the next launch point.
    float moveFirstBallTime = 0.2f;
    /// Played once at the start of each volley.
    eng::Ref<eng::ParticleSystem> launchFx;
    /// The launcher body and its glow, faded with the level.
    eng::Ref<eng::SpriteRenderer> sprLauncher, sprBrillo;
    /// Template of every ball.
    eng::Prefab<Ball> ballPrefabs;
    /// Seconds between two launched balls, and of the balls' slide home at a normal turn end.
    float timetoball = 0.1f;
    /// The inner and the outer pointer areas.
    eng::Ref<DragController> dragController, dragController_Outsite;
    /// The aim line; its hit point gives the launch direction.
    eng::Ref<LaunchPreview> launchPreview;
    /// Ball counter "X {0}" and its animator (trigger "StarCount").
    eng::Ref<eng::TextMesh> txtBallCounts;
    eng::Ref<eng::Animator> animBallCounts;
    /// Bonus-ball label "+{0} {1}" and its animator (trigger "ballsplus").
    eng::Ref<eng::TextMesh> txtBonusBallCounts;
    eng::Ref<eng::Animator> animBonusBallCounts;
    /// Colour of the ball counter while bonus balls are present.
    eng::Color colorTextPowerUp = eng::Color::Hex(0x7CF0B0);
    /// Time-scale step added at each speed-up.
    float timeToUp = 0.5f;
    /// Seconds from the launch to the first speed-up.
    float timeToStart = 5;
    /// Seconds between speed-ups.
    float timetoRepeat = 5;
    /// Time scale at which speeding up stops.
    float maxTimeScale = 3;
    /// The aiming guide.
    eng::Ref<TutorialLauncherHandler> tutoHandler;
    /// The in-flight panel with the recall button, shown during every volley.
    eng::Ref<eng::Canvas> panelReturnBalls;
    /// Real seconds for which the recall button ignores taps once it shows: it takes the place of
    /// the power-up buttons, and a tap meant for one of those must not lose the turn.
    float recallGuardSeconds = 0.5f;
    /// World units: aim points closer than this to the launcher give no direction and are ignored.
    float minAimDistance = 0.3f;
    /// Degrees: the smallest angle above horizontal a shot may take.
    float minAimAngle = 7.5f;

    // Pointer-input state.
    /// The aim follows the finger over the inner area.
    bool isDrag = false;
    /// The current press began on (or came back to) the inner area.
    bool isClickInside = false;
    /// The aim follows the finger over the outer area.
    bool isClickOutsite = false;
    StateMouse stateMouse = StateMouse::IsDragging;

    // State.
    const std::vector<eng::Ref<Ball>>& Balls() const { return balls; }
    /// The player may aim: between volleys, once the balls are gathered and the board has moved.
    bool IsReadyToLaunch() const { return isReadyToLaunch && !isGathering; }
    /// A volley has been fired and not all of its balls are back yet.
    bool IsVolleyInFlight() const { return !isReadyToLaunch; }
    /// Balls counted back in this volley (each once), plus balls created since the launch; between
    /// volleys, balls created since the last gathering.
    int BallsReady() const { return static_cast<int>(ballsCounted.size()); }
    /// Where the first ball of the last volley came back; its X is the next launch point.
    eng::Vec3 PosFirst() const { return posFirst; }
    /// The direction of the volley in flight, fixed at the release.
    eng::Vec2 LaunchDirection() const { return launchDirection; }
    bool IsFirstDrag() const { return isFirstDrag; }
    eng::Vec2 WorldPosition() const { return worldPosition; }

    // Balls.
    void CreateBall();
    void BallForLevel(int CreateBalls);
    /// Destroys the last `count` balls of the list (at the end of the frame) and updates the counter.
    void RemoveBalls(int count);
    void MoreBallsPowerUp(int count);
    void RemoveBallsPowerUp(int count);
    /// Puts `ball` in the list in the place of `current`, keeping the list's length (the super ball
    /// and the ball it stands in for); false when `current` is not in the list.
    bool ReplaceBall(const Ball* current, Ball* ball);

    // The volley.
    /// Fires the volley toward the aim line's hit point, when play is valid.
    void EndDrag();
    /// Counts one ball as back; the volley ends when every ball of it is back.
    void ReturnBalls(Ball* ball);
    /// Puts a ball at rest: collider off, no flight, no trail, no buff.
    void ResetBallState(Ball* ball);
    /// Ends the volley and gathers the balls; OnLauncherReset runs once they are home.
    void ResetLaunch(float timeBallreturn, std::function<void()> OnLauncherReset);
    eng::Routine ReturnBallsInLauncher(float returnBallTime, std::function<void()> onLauncherResetPos);
    /// Gathers the balls if any are counted as ready (level set-up).
    void CheckReturn();
    /// Recalls a volley early and closes the turn; nothing between volleys.
    void ForceReset();
    /// The recall button: ForceReset, once the button has been on screen for recallGuardSeconds.
    void OnRecallPressed();
    void SetAlphaLauncher(float value);
    /// Shows every ball, or only entry 0.
    void DisplayBall(bool onlyFirst);

    // Pointer handlers.
    void DragController_onPointerDownClick();
    void DragController_onPointerUpClick();
    void DragController_onPointerExit();
    void DragController_onPointerEnter();
    void DragController_Outsite_onPointerDown();
    void DragController_Outsite_onPointerUp();
    void DragController_Outsite_onPointerEnter();
    void CancelShotHandler_OnCancelShot();
    /// A panel opened over the field: an aim held now is dropped, and the press held now is dead
    /// until it is released (coming back onto the field when the panel closes, it aims nothing and
    /// its release fires nothing).
    void CancelAim();
    /// One aim step toward a world point: the aim line follows it, and the cancel area shows.
    void ContinueDrag(eng::Vec2 aim);
    /// What a release does: fires the volley along the aim when play is valid, the launcher is ready
    /// and the aim has given a direction.
    void FireAim();

    // Aiming by keys or a game controller: no finger, so the aim is an angle the keys turn (or the
    // stick points), and the aim line shows whenever the launcher is ready until the pointer aims.
    /// Degrees above the right-hand horizontal of the key aim.
    float KeyAimAngle() const { return keyAimAngle; }
    bool IsKeyAiming() const { return keyAiming; }
    /// Turns the key aim by `degrees` (positive to the left), starting it if needed.
    void TurnKeyAim(float degrees);
    /// Points the key aim along a direction (y up), starting it if needed; never below the lowest
    /// angle a shot may take.
    void PointKeyAim(eng::Vec2 direction);
    /// The fire key: shows the key aim when it is not shown yet (a shot is never fired unseen), else
    /// fires along it.
    void KeyFire();
    /// Keeps the key aim's line on the field while the launcher is ready: run once a frame.
    void UpdateKeyAim();

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    /// The level controller's permission to shoot; a launcher without one (a test, a benchmark)
    /// answers for itself.
    bool CheckValidPlay() const;
    Constelation* Board() const;
    void PushDownBoard();
    void ArmTutorial();
    void ActiveTutoGuide();
    void TimeUp();
    eng::Routine LaunchBalls();
    eng::Routine DragRoutine();
    eng::Routine OutSide_DragRoutine();
    void StartDragRoutine();
    /// The pointer in the world, raised to the aim floor; false without a camera, or while the
    /// pointer is on the launcher (closer than minAimDistance), which gives no aim at all.
    bool PointerAim(eng::Vec2& aim) const;
    /// The aim step without the cancel area; false when the point gives no direction.
    bool AimTowards(eng::Vec2 aim);
    /// Starts the key aim, the pointer's aim giving way; false when play does not allow aiming now.
    bool StartKeyAim();
    /// The pointer's press is the one held when a panel opened.
    bool PressDropped() const;
    /// Ends the aim: every aiming flag off and both aim routines stopped.
    void StopAiming();
    /// Hides the aim line and the cancel area.
    void HideAim();
    bool HasBall(const Ball* ball) const;
    bool AllBallsIn() const;
    void UpdateBallCounter();
    void ShowInFlightPanel(bool show);
    double recallArmedAt = 0;  // unscaled time from which the recall button acts

    std::vector<eng::Ref<Ball>> balls;
    std::set<uint64_t> ballsCounted;  // instance ids
    bool isReadyToLaunch = false;
    bool isGathering = false;
    bool isfirstball = true;
    eng::Vec3 posFirst{};
    eng::Vec2 launchDirection{0, 1};
    eng::RoutineHandle rutineLaunchBalls;
    eng::RoutineHandle rutineGathering;
    eng::RoutineHandle rutineDrag;
    eng::RoutineHandle rutineOutsideDrag;
    bool isFirstDrag = false;
    /// An aim point of the current press has given a direction.
    bool hasAim = false;
    eng::Vec2 worldPosition{};
    bool areasSubscribed = false;
    bool keyAiming = false;
    float keyAimAngle = 90;
    uint64_t droppedPress = 0;  // the event system's number of the press a panel took, 0 for none
};

}  // namespace sv
