#include "app/AutoplayBot.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "core/RunStats.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/UI.h"
#include "gameplay/Block.h"
#include "gameplay/Constelation.h"
#include "gameplay/GameManager.h"
#include "launcher/Ball.h"
#include "launcher/BallLauncher.h"
#include "launcher/BallReturns.h"
#include "launcher/LaunchPreview.h"
#include "obstacles/ObstaclesSpawner.h"
#include "obstacles/PermanentBallItemObstacle.h"
#include "obstacles/PowerUpItemContainerObstacle.h"
#include "powerups/PowerUpClaimHandler.h"
#include "powerups/PowerUpHandler.h"
#include "powerups/PowerUpManager.h"
#include "scenes/ObstacleValues.h"
#include "ui/UIManager.h"
#include "ui/UINormalLevelCompleteHandler.h"

namespace sv {
namespace {

// Where the finger goes down: just above the launcher, inside its area.
constexpr float kPressAbove = 0.35f;
// Aim points are drawn inside the field, away from its edges so the finger stays over the area.
constexpr eng::Rect kAimArea{-2.8f, -3.05f, 5.6f, 7.4f};
constexpr float kJitter = 0.15f;  ///< world units of random offset around a block
// A shot's path is followed for this many contacts or this length, whichever comes first.
constexpr int kPathContacts = 30;
constexpr float kPathLength = 90;
/// Balls of a volley the look-ahead follows: the first ones open the way for the rest.
constexpr int kLookAheadBalls = 8;
constexpr float kFieldAcross = 10.5f;  ///< the field's diagonal: every cast meets a wall within it
constexpr float kStarWeight = 1.5f;    ///< a star hit is worth more: freed stars buff the balls
// Hits on blocks near the bottom line count more, up to (1 + kDangerWeight) times at the line:
// those blocks end the game.
constexpr float kBottomLineY = -2.9f;
constexpr float kDangerReach = 3.0f;
constexpr float kDangerWeight = 2.0f;
// A volley's k-th broken block scores k points: one volley that breaks many pays far more than
// several that break a few. Each block the look-ahead breaks adds kComboWeight times its place in
// the volley, and breaking one high on the field costs kHoldCost while the board is safe: its damage
// is kept for a big volley later.
constexpr float kComboWeight = 1.25f;
constexpr float kHoldCost = 11;
/// A container gives power-ups: worth a few blocks. One with a ball keeps giving, every volley.
constexpr float kContainerWeight = 4;
constexpr float kBallContainerWeight = 8;
/// A ball passing this close to a freed star's centre goes through its bonus star.
constexpr float kBuffReach = 0.2f;

// Power-ups. The board's row step: a row this close above the bottom line ends the game at the
// next push-downs.
constexpr float kRowStep = 0.45f;
constexpr float kRowDangerRows = 2.2f;
/// Live blocks from which the board is full enough for five more balls.
constexpr int kFullBoard = 20;
/// Blocks (the first one hit and its neighbours) from which the super ball's explosion pays.
constexpr int kDenseCluster = 4;
/// A block counts as a neighbour of the one hit within this distance (one cell, not diagonally).
constexpr float kNeighbourReach = 0.5f;
/// Each block the explosion takes is worth this many hits of an ordinary ball.
constexpr float kClusterWeight = 6;
/// The obstacle destroyer pays when the best line without obstacles is this much better.
constexpr float kObstacleGain = 1.5f;
constexpr float kObstacleMinGain = 4;

struct Path {
    float score = 0;
    const Block* first = nullptr;  ///< the first live block the path meets
};

struct LiveBlock {
    const Block* block;
    eng::Vec2 at;
};

/// The direction the launcher would fire for an aim point (its floor and smallest angle).
std::optional<eng::Vec2> ShotDirection(const BallLauncher& launcher, eng::Vec2 aim) {
    const eng::Vec2 from = launcher.transform().position().xy();
    aim.y = std::max(aim.y, -BallLauncher::posEndIsClick);
    const eng::Vec2 offset = aim - from;
    if (offset.Length() < launcher.minAimDistance) return std::nullopt;
    eng::Vec2 direction = offset.Normalized();
    if (direction.y < std::sin(launcher.minAimAngle * eng::kDeg2Rad)) {
        const eng::Vec2 lowest = eng::Vec2::FromAngle(launcher.minAimAngle);
        direction = {direction.x < 0 ? -lowest.x : lowest.x, lowest.y};
    }
    return direction;
}

/// Whether the segment from a to b passes within reach of a point.
bool Passes(eng::Vec2 a, eng::Vec2 b, eng::Vec2 point, float reach) {
    const eng::Vec2 ab = b - a;
    const float t =
        ab.SqrLength() > 0 ? std::clamp(eng::Vec2::Dot(point - a, ab) / ab.SqrLength(), 0.0f, 1.0f) : 0;
    return eng::Vec2::Distance(a + ab * t, point) < reach;
}

/// How much damage a volley sent this way deals before its balls come back down. The balls are
/// followed one after the other: each takes its hits off what the blocks have left (doubled once it
/// has passed through a freed star), and a block it breaks is gone for the balls after it, which
/// go further in. Damage counts more on blocks close to the bottom line; item containers count as a
/// few blocks. Broken blocks count for the combo; `hold` (0 to 1: how safe the board is) weighs the
/// cost of breaking blocks high on the field.
Path FollowVolley(eng::Vec2 start, eng::Vec2 launch, int balls, int layerMask,
                  const std::vector<eng::Vec2>& freedStars, float hold) {
    Path path;
    std::unordered_map<const Block*, int> left;
    std::vector<const eng::Collider2D*> broken;
    for (int ball = 0; ball < balls; ++ball) {
        eng::Vec2 from = start, direction = launch;
        float travelled = 0;
        int damage = 1;
        for (int contact = 0; contact < kPathContacts && travelled < kPathLength; ++contact) {
            // Never further than across the field: a long cast's swept box would hold every block.
            const float reach = std::min(kFieldAcross, kPathLength - travelled);
            eng::RaycastHit2D hit = eng::Physics2D::CircleCast(from, LaunchPreview::radiusBall, direction,
                                                               reach, layerMask, broken);
            if (!hit) break;
            if (damage == 1)
                for (eng::Vec2 star : freedStars)
                    if (Passes(from, hit.centroid, star, kBuffReach)) damage = 2;
            eng::GameObject* other = hit.collider->gameObject();
            if (other->GetComponentInParent<BallReturns>()) break;  // back on the floor
            if (ball == 0) {
                // A container counts once a volley, for what it hands out.
                if (other->GetComponentInParent<PermanentBallItemObstacle>())
                    path.score += kBallContainerWeight;
                else if (other->GetComponentInParent<PowerUpItemContainerObstacle>())
                    path.score += kContainerWeight;
            }
            if (const Block* block = other->GetComponentInParent<Block>(); block && !block->IsDestroy()) {
                if (!path.first) path.first = block;
                int& hitPoints = left.try_emplace(block, block->HealthPoints()).first->second;
                const int dealt = std::min(damage, hitPoints);
                hitPoints -= dealt;
                const float height = block->transform().position().y - kBottomLineY;
                const float danger = std::clamp(1 - height / kDangerReach, 0.0f, 1.0f);
                if (hitPoints <= 0) {
                    broken.push_back(hit.collider);
                    path.score +=
                        kComboWeight * static_cast<float>(broken.size()) - kHoldCost * hold * (1 - danger);
                }
                path.score += static_cast<float>(dealt) * (block->IsStar() ? kStarWeight : 1) *
                              (1 + kDangerWeight * danger);
            }
            travelled += hit.distance;
            from = hit.centroid;
            direction = eng::Vec2::Reflect(direction, hit.normal);
        }
    }
    return path;
}

/// The blocks a super ball's explosion on `hit` takes: the block and its live neighbours.
int ClusterAround(const Block* hit, const std::vector<LiveBlock>& live) {
    if (!hit) return 0;
    const eng::Vec2 at = hit->transform().position().xy();
    return static_cast<int>(std::count_if(live.begin(), live.end(), [at](const LiveBlock& b) {
        return eng::Vec2::Distance(b.at, at) < kNeighbourReach;
    }));
}

/// The launcher holds the super ball for this volley.
bool SuperBallLoaded(const BallLauncher& launcher) {
    return std::any_of(launcher.Balls().begin(), launcher.Balls().end(),
                       [](const eng::Ref<Ball>& ball) { return ball && ball->IsSuperBall(); });
}

}  // namespace

std::optional<BotSkill> BotSkillFromName(std::string_view name) {
    if (name == "strong") return BotSkill::Strong;
    if (name == "casual") return BotSkill::Casual;
    if (name == "random") return BotSkill::Random;
    return std::nullopt;
}

PowerUpHandler* AutoplayBot::Pressable(PowerUpType type) const {
    // One press of a kind a volley: a press the game turns down is not repeated for ever.
    if (pressedAtTurn[static_cast<size_t>(type)] == RunStats::Current().turns) return nullptr;
    const PowerUpManager* inventory = PowerUpManager::Instance();
    PowerUpHandler* powerUp = inventory ? inventory->GetPowerUp(type) : nullptr;
    const eng::Button* button = powerUp ? powerUp->BtnActive() : nullptr;
    if (!button || powerUp->PowerUpCountLeft() <= 0) return nullptr;
    if (!button->isActiveAndEnabled() || !button->IsInteractable() ||
        !eng::Canvas::IsShown(button->gameObject()))
        return nullptr;
    return powerUp;
}

AutoplayBot::AutoplayBot(uint64_t seed, bool usePowerUps, BotSkill skill)
    : random(seed), usePowerUps(usePowerUps), skill(skill) {}

float AutoplayBot::Range(float from, float to) {
    return std::uniform_real_distribution<float>(from, to)(random);
}

void AutoplayBot::Feed(int phase, eng::Vec2 world) {
    const eng::Camera* camera = eng::Camera::main();
    if (!camera) return;
    eng::Input::Pointer(static_cast<eng::PointerPhase>(phase),
                        camera->WorldToScreenPoint({world.x, world.y, 0}));
}

void AutoplayBot::BeforeFrame() {
    if (step >= 0) {
        // The gesture under way: drag toward the aim point, then release there.
        ++step;
        const bool release = step > dragFrames;
        const float t = std::min(1.0f, static_cast<float>(step) / static_cast<float>(dragFrames));
        Feed(static_cast<int>(release ? eng::PointerPhase::Up : eng::PointerPhase::Move),
             eng::Vec2::Lerp(pressAt, target, t));
        if (release) step = -1;
        return;
    }
    if (AnswerRewardPopup() || AcceptContinue() || GoToNextLevel()) return;
    const GameManager* gm = GameManager::Instance();
    const BallLauncher* launcher = gm ? gm->BLauncher() : nullptr;
    if (launcher && RecallLongVolley(*launcher)) return;
    if (!launcher || !gm->CheckValidPlay()) {
        waited = 0;
        return;
    }
    if (levelSeen != RunStats::Current().levels) {
        levelSeen = RunStats::Current().levels;
        extraBallsUsed = false;
    }
    if (++waited < thinkFrames) return;
    if (usePowerUps)
        if (PowerUpHandler* powerUp = ChoosePowerUp(*launcher)) {
            waited = 0;
            if (powerUp->Type() == PowerUpType::AddBalls) extraBallsUsed = true;
            pressedAtTurn[static_cast<size_t>(powerUp->Type())] = RunStats::Current().turns;
            Tap(powerUp->BtnActive());
            return;
        }
    std::optional<Shot> shot = ChooseShot(*launcher, false);
    if (!shot) return;
    waited = 0;
    target = shot->aim;
    const eng::Vec3 from = launcher->transform().position();
    pressAt = {from.x, from.y + kPressAbove};
    step = 0;
    Feed(static_cast<int>(eng::PointerPhase::Down), pressAt);
}

PowerUpHandler* AutoplayBot::ChoosePowerUp(const BallLauncher& launcher) {
    const GameManager* gm = GameManager::Instance();
    const Constelation* board = gm ? gm->constelation.get() : nullptr;
    if (!board) return nullptr;
    std::vector<LiveBlock> live;
    float lowestY = 1e9f;
    for (const auto& [row, blocks] : board->ListBlockActive())
        for (const eng::Ref<Block>& ref : blocks)
            if (const Block* block = ref.get();
                block && block->gameObject()->activeInHierarchy() && !block->IsDestroy()) {
                live.push_back({block, block->transform().position().xy()});
                lowestY = std::min(lowestY, live.back().at.y);
            }
    if (live.empty()) return nullptr;

    // A row about to reach the line ends the run: clear it first.
    if (lowestY < kBottomLineY + kRowDangerRows * kRowStep)
        if (PowerUpHandler* rows = Pressable(PowerUpType::RowDestroy)) return rows;
    if (const ObstaclesSpawner* spawner = gm->ObsSpawner(); spawner && spawner->GetObstacleActiveCount() > 0)
        if (PowerUpHandler* clear = Pressable(PowerUpType::ObstacleDestroy)) {
            const std::optional<Shot> around = ChooseShot(launcher, false);
            const std::optional<Shot> through = ChooseShot(launcher, true);
            if (around && through && through->score >= around->score * kObstacleGain &&
                through->score - around->score >= kObstacleMinGain)
                return clear;
        }
    if (!extraBallsUsed && static_cast<int>(live.size()) >= kFullBoard)
        if (PowerUpHandler* balls = Pressable(PowerUpType::AddBalls)) return balls;
    if (!SuperBallLoaded(launcher))
        if (PowerUpHandler* super = Pressable(PowerUpType::SuperBall)) {
            // Where would the best line's first hit be, and how many blocks stand around it?
            const int mask =
                launcher.launchPreview ? launcher.launchPreview->layerMask : eng::Physics2D::kAllLayers;
            const eng::Vec2 from = launcher.transform().position().xy();
            int best = 0;
            for (const LiveBlock& b : live) {
                if (b.block->IsStar()) continue;
                const std::optional<eng::Vec2> direction = ShotDirection(launcher, b.at);
                if (!direction) continue;
                const Path path = FollowVolley(from, *direction, 1, mask, {}, 0);
                if (path.first == b.block) best = std::max(best, ClusterAround(b.block, live));
            }
            if (best >= kDenseCluster) return super;
        }
    return nullptr;
}

bool AutoplayBot::RecallLongVolley(const BallLauncher& launcher) {
    const RunStats& run = RunStats::Current();
    if (!launcher.IsVolleyInFlight() || run.volleyStart < 0 || recalledTurn == run.turns ||
        eng::Time::time() - run.volleyStart < kRecallAfterSeconds)
        return false;
    const eng::Canvas* panel = launcher.panelReturnBalls.get();
    const eng::Button* recall = panel ? panel->gameObject()->GetComponentInChildren<eng::Button>() : nullptr;
    if (!recall || !recall->isActiveAndEnabled() || !recall->IsInteractable() ||
        !eng::Canvas::IsShown(recall->gameObject()))
        return false;
    recalledTurn = run.turns;
    Tap(recall);
    return true;
}

bool AutoplayBot::AnswerRewardPopup() {
    const PowerUpClaimHandler* claim = PowerUpClaimHandler::Instance();
    if (!claim || !claim->IsShowRewardLevel()) return false;
    // The reward first, then the claim, as a finger would tap them.
    TapButton(claim->IsShowingPowerUp() ? claim->btnClaim.get() : claim->btnTapToReward.get());
    return true;
}

bool AutoplayBot::AcceptContinue() {
    const GameManager* gm = GameManager::Instance();
    const UIManager* hud = gm ? gm->uiManager.get() : nullptr;
    if (!hud || !hud->IsContinueOffered()) return false;
    TapButton(hud->btnViewVideo.get());
    return true;
}

bool AutoplayBot::GoToNextLevel() {
    const GameManager* gm = GameManager::Instance();
    const UIManager* hud = gm ? gm->uiManager.get() : nullptr;
    const UINormalLevelCompleteHandler* screen = hud ? hud->uiNormalModeLvlComplete.get() : nullptr;
    const eng::Button* next = screen ? screen->btnNext.get() : nullptr;
    if (!next || !next->isActiveAndEnabled() || !eng::Canvas::IsShown(next->gameObject())) return false;
    TapButton(next);
    return true;
}

void AutoplayBot::TapButton(const eng::Button* button) {
    if (++waited < thinkFrames) return;
    waited = 0;
    if (button && button->IsInteractable()) Tap(button);
}

void AutoplayBot::Tap(const eng::Button* button) {
    const eng::RectTransform* rect = button ? button->GetComponent<eng::RectTransform>() : nullptr;
    if (!rect) return;
    const eng::Vec2 at = eng::Canvas::CanvasToScreen(rect->WorldRect().Center());
    eng::Input::Pointer(eng::PointerPhase::Down, at);
    eng::Input::Pointer(eng::PointerPhase::Up, at);
}

std::optional<AutoplayBot::Shot> AutoplayBot::ChooseShot(const BallLauncher& launcher,
                                                         bool throughObstacles) {
    const GameManager* gm = GameManager::Instance();
    const Constelation* board = gm ? gm->constelation.get() : nullptr;
    if (!board) return std::nullopt;
    if (!weighsShots) {
        const float x = launcher.transform().position().x;
        return Shot{{std::clamp(x, kAimArea.x, kAimArea.x + kAimArea.width), kAimArea.y + kAimArea.height},
                    0};
    }

    // The strong player's candidates: the lowest live row and the stars (where a human would look
    // first), then random points of the field. The others draw theirs in the arc.
    std::vector<eng::Vec2> aims, freedStars;
    std::vector<LiveBlock> live;
    float lowestY = 1e9f;
    std::vector<eng::Vec2> lowest;
    for (const auto& [row, blocks] : board->ListBlockActive())
        for (const eng::Ref<Block>& ref : blocks) {
            const Block* block = ref.get();
            if (!block || !block->gameObject()->activeInHierarchy()) continue;
            const eng::Vec2 at = block->transform().position().xy();
            if (block->IsDestroy()) {
                if (block->IsStar() && !block->IsStarMoving()) freedStars.push_back(at);
                continue;
            }
            live.push_back({block, at});
            if (block->IsStar()) aims.push_back(at);
            if (at.y < lowestY - 1e-3f) {
                lowestY = at.y;
                lowest.clear();
            }
            if (std::fabs(at.y - lowestY) <= 1e-3f) lowest.push_back(at);
        }
    if (skill == BotSkill::Strong) {
        aims.insert(aims.end(), lowest.begin(), lowest.end());
        for (eng::Vec2& a : aims) a += {Range(-kJitter, kJitter), Range(-kJitter, kJitter)};
        while (static_cast<int>(aims.size()) < candidates)
            aims.push_back({Range(kAimArea.x, kAimArea.x + kAimArea.width),
                            Range(kAimArea.y, kAimArea.y + kAimArea.height)});
    } else {
        aims.clear();
        const int draws = skill == BotSkill::Casual ? kCasualCandidates : 1;
        for (int i = 0; i < draws; ++i) aims.push_back(RandomAimInArc(launcher));
    }

    const bool super = SuperBallLoaded(launcher);
    const int balls = std::clamp(static_cast<int>(launcher.Balls().size()), 1, kLookAheadBalls);
    const eng::Vec2 from = launcher.transform().position().xy();
    int mask = launcher.launchPreview ? launcher.launchPreview->layerMask : eng::Physics2D::kAllLayers;
    if (throughObstacles) mask &= ~(1 << obstacle::kObstacleLayer);
    // Holding blocks back is the strong player's plan, and safe only while the lowest one is far
    // from the line; the casual player breaks what its shot can.
    const float hold =
        skill == BotSkill::Strong ? std::clamp((lowestY - kBottomLineY) / kDangerReach, 0.0f, 1.0f) : 0;
    std::optional<Shot> best;
    for (eng::Vec2 aim : aims) {
        aim = {std::clamp(aim.x, kAimArea.x, kAimArea.x + kAimArea.width),
               std::clamp(aim.y, kAimArea.y, kAimArea.y + kAimArea.height)};
        std::optional<eng::Vec2> direction = ShotDirection(launcher, aim);
        if (!direction) continue;
        const Path path = FollowVolley(from, *direction, balls, mask, freedStars, hold);
        // The super ball leaves first: its explosion takes the first block hit and its neighbours.
        const float score = path.score + (super ? kClusterWeight * ClusterAround(path.first, live) : 0);
        if (!best || score > best->score) best = Shot{aim, score};
    }
    return best;
}

eng::Vec2 AutoplayBot::RandomAimInArc(const BallLauncher& launcher) {
    const float angle = Range(launcher.minAimAngle, 180 - launcher.minAimAngle);
    const eng::Vec2 direction = eng::Vec2::FromAngle(angle);
    const eng::Vec2 from = launcher.transform().position().xy();
    // The stretch of the ray inside the aim area (slab by slab); any point of it gives the direction.
    float enter = 0, leave = kFieldAcross;
    const auto slab = [&](float start, float step, float low, float high) {
        if (std::fabs(step) < 1e-6f) {
            if (start < low || start > high) leave = -1;
            return;
        }
        float t0 = (low - start) / step, t1 = (high - start) / step;
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
    };
    slab(from.x, direction.x, kAimArea.x, kAimArea.x + kAimArea.width);
    slab(from.y, direction.y, kAimArea.y, kAimArea.y + kAimArea.height);
    if (enter <= leave) return from + direction * ((enter + leave) / 2);
    // A shot this low never crosses the area: the lowest a finger on the field gives that way.
    return {direction.x < 0 ? kAimArea.x : kAimArea.x + kAimArea.width, kAimArea.y};
}

}  // namespace sv
