#include "app/AutoplayBot.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UI.h"
#include "gameplay/Block.h"
#include "gameplay/Constelation.h"
#include "gameplay/GameManager.h"
#include "launcher/BallLauncher.h"
#include "launcher/BallReturns.h"
#include "launcher/LaunchPreview.h"
#include "obstacles/PowerUpItemContainerObstacle.h"
#include "powerups/PowerUpClaimHandler.h"
#include "ui/UIManager.h"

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
constexpr float kFieldAcross = 10.5f;  ///< the field's diagonal: every cast meets a wall within it
constexpr float kStarWeight = 1.5f;    ///< a star hit is worth more: freed stars buff the balls
// Hits on blocks near the bottom line count more, up to (1 + kDangerWeight) times at the line:
// those blocks end the game.
constexpr float kBottomLineY = -2.9f;
constexpr float kDangerReach = 3.0f;
constexpr float kDangerWeight = 2.0f;
/// A container gives balls or power-ups: worth a few blocks.
constexpr float kContainerWeight = 3;
/// A ball passing this close to a freed star's centre goes through its bonus star.
constexpr float kBuffReach = 0.2f;

struct Candidate {
    eng::Vec2 aim;
    float score = -1;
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

/// How much damage a ball sent this way deals before it comes back down: its hits, doubled once it
/// has passed through a freed star, weighed by how close each block is to the bottom line.
float PathScore(eng::Vec2 from, eng::Vec2 direction, int layerMask,
                const std::vector<eng::Vec2>& freedStars) {
    float score = 0, travelled = 0, damage = 1;
    for (int contact = 0; contact < kPathContacts && travelled < kPathLength; ++contact) {
        // Never further than across the field: a long cast's swept box would hold every block.
        const float reach = std::min(kFieldAcross, kPathLength - travelled);
        eng::RaycastHit2D hit =
            eng::Physics2D::CircleCast(from, LaunchPreview::radiusBall, direction, reach, layerMask);
        if (!hit) break;
        if (damage == 1)
            for (eng::Vec2 star : freedStars)
                if (Passes(from, hit.centroid, star, kBuffReach)) damage = 2;
        eng::GameObject* other = hit.collider->gameObject();
        if (other->GetComponentInParent<BallReturns>()) break;  // back on the floor
        if (other->GetComponentInParent<PowerUpItemContainerObstacle>()) score += kContainerWeight;
        if (const Block* block = other->GetComponentInParent<Block>(); block && !block->IsDestroy()) {
            const float height = block->transform().position().y - kBottomLineY;
            const float danger = std::clamp(1 - height / kDangerReach, 0.0f, 1.0f);
            score += damage * (block->IsStar() ? kStarWeight : 1) * (1 + kDangerWeight * danger);
        }
        travelled += hit.distance;
        from = hit.centroid;
        direction = eng::Vec2::Reflect(direction, hit.normal);
    }
    return score;
}

}  // namespace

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
    if (AnswerRewardPopup() || AcceptContinue()) return;
    const GameManager* gm = GameManager::Instance();
    const BallLauncher* launcher = gm ? gm->BLauncher() : nullptr;
    if (!launcher || !gm->CheckValidPlay()) {
        waited = 0;
        return;
    }
    if (++waited < thinkFrames) return;
    std::optional<eng::Vec2> aim = ChooseTarget(*launcher);
    if (!aim) return;
    waited = 0;
    target = *aim;
    const eng::Vec3 from = launcher->transform().position();
    pressAt = {from.x, from.y + kPressAbove};
    step = 0;
    Feed(static_cast<int>(eng::PointerPhase::Down), pressAt);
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

void AutoplayBot::TapButton(const eng::Button* button) {
    if (++waited < thinkFrames) return;
    waited = 0;
    const eng::RectTransform* rect = button ? button->GetComponent<eng::RectTransform>() : nullptr;
    if (!rect || !button->IsInteractable()) return;
    const eng::Vec2 at = eng::Canvas::CanvasToScreen(rect->WorldRect().Center());
    eng::Input::Pointer(eng::PointerPhase::Down, at);
    eng::Input::Pointer(eng::PointerPhase::Up, at);
}

std::optional<eng::Vec2> AutoplayBot::ChooseTarget(const BallLauncher& launcher) const {
    const GameManager* gm = GameManager::Instance();
    const Constelation* board = gm ? gm->constelation.get() : nullptr;
    if (!board) return std::nullopt;

    // Candidates: the lowest live row and the stars (where a human would look first), then random
    // points of the field.
    std::vector<eng::Vec2> aims, freedStars;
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
            if (block->IsStar()) aims.push_back(at);
            if (at.y < lowestY - 1e-3f) {
                lowestY = at.y;
                lowest.clear();
            }
            if (std::fabs(at.y - lowestY) <= 1e-3f) lowest.push_back(at);
        }
    aims.insert(aims.end(), lowest.begin(), lowest.end());
    for (eng::Vec2& a : aims)
        a += {eng::Random::Range(-kJitter, kJitter), eng::Random::Range(-kJitter, kJitter)};
    while (static_cast<int>(aims.size()) < candidates)
        aims.push_back({eng::Random::Range(kAimArea.x, kAimArea.x + kAimArea.width),
                        eng::Random::Range(kAimArea.y, kAimArea.y + kAimArea.height)});

    const eng::Vec2 from = launcher.transform().position().xy();
    const int mask = launcher.launchPreview ? launcher.launchPreview->layerMask : eng::Physics2D::kAllLayers;
    Candidate best;
    for (eng::Vec2 aim : aims) {
        aim = {std::clamp(aim.x, kAimArea.x, kAimArea.x + kAimArea.width),
               std::clamp(aim.y, kAimArea.y, kAimArea.y + kAimArea.height)};
        std::optional<eng::Vec2> direction = ShotDirection(launcher, aim);
        if (!direction) continue;
        const float score = PathScore(from, *direction, mask, freedStars);
        if (score > best.score) best = {aim, score};
    }
    if (best.score < 0) return std::nullopt;
    return best.aim;
}

}  // namespace sv
