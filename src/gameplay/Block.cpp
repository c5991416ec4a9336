/*
 * Carries a block from its hit points through damage to destruction and back to a reusable state.
 * Collisions lead to OnHitBalls, which takes points off or, for a super ball, starts a delayed
 * explosion; both can end in DestroyBlock. An ordinary block is then deactivated, while a star
 * block stays active with its body hidden and is handed to the game manager. isDestroy makes
 * further hits and destruction do nothing until ResetBlock clears it.
 */
#include "gameplay/Block.h"

#include <utility>

#include "audio/FxManager.h"
#include "audio/SoundManager.h"
#include "core/Tags.h"
#include "data/GameSettingManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Renderers.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "gameplay/BuffStar.h"
#include "gameplay/GameManager.h"
#include "launcher/Ball.h"
#include "ui/UIManager.h"
#include "ui/txtDamage.h"

namespace sv {
namespace {

constexpr float kTriangleGrowth = 0.13f;  // triangles fill their cell only when drawn this much larger

bool IsTriangle(CellType type) {
    return type == CellType::Triangle0 || type == CellType::Triangle90 || type == CellType::Triangle180 ||
           type == CellType::Triangle270;
}

void SetAlpha(eng::SpriteRenderer* renderer, float value) {
    if (renderer) renderer->color.a = value;
}

void PlaySfx(SoundType type) {
    if (auto* sound = SoundManager::Instance()) sound->PlaySfx(type);
}

void PlayFx(FxManager::TypeFx type, eng::Vec3 position) {
    if (auto* fx = FxManager::Instance()) fx->PlayFx(type, position);
}

}  // namespace

void Block::SetHealthPoints(int value) {
    healthPoints = value;
    if (text) text->text = eng::ToText(healthPoints);
}

// Looked up on first use and kept, so it works before Init has run. It is null when the object has
// no such component, and callers check for that.
eng::SpriteRenderer* Block::SpriteRenderer() {
    if (!spriteRenderer) spriteRenderer = GetComponent<eng::SpriteRenderer>();
    return spriteRenderer.get();
}

eng::SpriteRef Block::colorIni() {
    auto* renderer = SpriteRenderer();
    return renderer ? renderer->sprite : nullptr;
}

void Block::SetColorIni(eng::SpriteRef sprite) {
    if (auto* renderer = SpriteRenderer()) renderer->sprite = std::move(sprite);
}

void Block::Init() {
    SetColorIni(UpdateVisualState(healthPoints));
    blockCollider = GetComponent<eng::Collider2D>();
    if (starBrightness) {
        starBrightness->gameObject()->SetActive(false);
        if (auto* settings = GameSettingManager::Instance())
            starBrightness->color = settings->GetColorTheme(starBrightness->color.a);
    }
}

void Block::OnEnable() {
    // Paired with the removal in OnDisable, so a block that is switched off and on again is not
    // subscribed twice.
    if (buffStarHandler) buffStarHandler->OnBallEnter.Add(this, &Block::BuffStarHandler_OnBallEnter);
}

void Block::OnDisable() {
    // The fade's callback captures this block and would go on writing alpha after it was disabled.
    eng::Tweens().Cancel(tweenFadeId);
    if (buffStarHandler) buffStarHandler->OnBallEnter.Remove(this, &Block::BuffStarHandler_OnBallEnter);
}

void Block::BuffStarHandler_OnBallEnter(Ball* ball) {
    if (ball && !ball->IsBuff() && particuleBuff) particuleBuff->Play();
}

void Block::SetHits(int startshooting, int turns, bool isdobleHP) {
    // A level's hit-point base may be as large as its file says: saturate rather than overflow.
    const int hits = eng::mathf::AddSaturated(startshooting, turns);
    // A base of 10 and 5 turns give 15 points, or 30 when doubled.
    SetHealthPoints(isdobleHP ? eng::mathf::MulSaturated(hits, 2) : hits);
    SetColorIni(UpdateVisualState(healthPoints));
}

// Returns the sprite without applying it; callers pass it to SetColorIni. The text shows
// healthPoints, whereas count only picks the sprite.
eng::SpriteRef Block::UpdateVisualState(int count) {
    if (text) text->text = eng::ToText(healthPoints);
    // With no sprites to choose from, the current one is returned, so applying it changes nothing.
    if (!blockSO || blockSO->blocksSprites.empty()) return colorIni();
    int n = static_cast<int>(blockSO->blocksSprites.size());
    // The second modulo keeps the index in range for negative counts: with 5 sprites, 12 gives 2
    // and -1 gives 4.
    return blockSO->blocksSprites[static_cast<size_t>((count % n + n) % n)];
}

void Block::SetAllAlpha(float value) {
    SetAlpha(SpriteRenderer(), value);
    if (text) text->color.a = value;
    SetAlpha(starSprite.get(), value);
}

bool Block::IsFading() const {
    // The id is kept after a fade ends, so the tween system has to be asked whether it still runs.
    return tweenFadeId >= 0 && eng::Tweens().IsTweening(tweenFadeId);
}

void Block::FadeIn(float time) {
    // Hidden at once, so the block does not show at full alpha before the tween's first update.
    SetAllAlpha(0);
    tweenFadeId = eng::Tweens()
                      .Value(gameObject(), 0, 1, time)
                      .OnUpdate([this](float alpha) { SetAllAlpha(alpha); })
                      .id();
}

void Block::ReScale(float tamano) {
    // A triangle asked for at 0.8 is drawn at 0.93.
    if (IsTriangle(BlockType())) tamano += kTriangleGrowth;
    transform().SetLocalScale({tamano, tamano, 1});
}

void Block::OnCollisionEnter2D(const eng::Collision2D& collision) {
    if (!collision.gameObject || !collision.gameObject->CompareTag(Tags::BALL)) return;
    Ball* ball = collision.gameObject->GetComponent<Ball>();
    ballHit = ball;
    OnHitBalls(ball);
}

void Block::OnCollisionStay2D(const eng::Collision2D& collision) {
    if (!collision.gameObject || !collision.gameObject->CompareTag(Tags::BALL)) return;
    Ball* ball = collision.gameObject->GetComponent<Ball>();
    // A hit is normally counted on entering, so a ball at rest against the block would not hit it
    // again. Zero velocity is the sign of that.
    if (ball && ball->Rb2D() && ball->Rb2D()->velocity() == eng::Vec2{}) FixBallStuck(ball);
}

// The ball and its rigid body must exist; OnCollisionStay2D checks both before calling.
void Block::FixBallStuck(Ball* ball) {
    if (ball->isInWormHole) return;
    bool colliderOn = ball->BallCollider() && ball->BallCollider()->enabled();
    eng::LogWarning(eng::Format("force ball stuck: {0}, collider enable: {1}", ball->name(),
                                colliderOn ? "True" : "False"));
    // The forced hit does full damage, so it can destroy the block; the random push then gets the
    // ball moving again.
    OnHitBalls(ball);
    ball->Rb2D()->AddForce(eng::Random::InsideUnitCircle(), eng::ForceMode2D::Force);
}

void Block::OnHitBalls(Ball* ball) {
    if (!ball || isDestroy) return;
    // A super ball takes no hit points off and shows no damage number; the block goes when the
    // explosion's delay has passed.
    if (ball->IsSuperBall()) {
        ExplosionDestroy(ball);
        return;
    }
    SetHealthPoints(healthPoints - ball->Damage());
    const eng::Color color = ball->IsBuff() ? ball->TrailColorBuff().Evaluate(0) : eng::Color::White();
    const eng::Vec3 at = transform().position();
    txtDamage::ShowFromPool(color, eng::ToText(ball->Damage()), {at.x, at.y, 0}, TypeInfoText::damage);
    // Damage can exceed what is left: 3 points less 5 gives -2, which must destroy the block too.
    if (healthPoints <= 0) {
        DestroyBlock();
    } else {
        SetColorIni(UpdateVisualState(healthPoints));
        PlaySfx(SoundType::BLOCK_HIT);
    }
}

void Block::ExplosionDestroy(Ball* ball) {
    eng::SpriteRenderer* ballSprite = ball->Sprite();
    // A super ball whose sprite is missing, hidden or inactive leaves the block untouched.
    if (!ballSprite || !ballSprite->visible || !ballSprite->isActiveAndEnabled()) return;
    // The ball's numbers are read now and passed by value, so the coroutine does not need the ball
    // after its wait.
    StartCoroutine(DelayExplosionDestroy(ball->ExplosionCount(), ball->ExplodeDelayRocket()));
    ball->ExplodeRocket(transform().position(), true);
}

eng::Routine Block::DelayExplosionDestroy(int adjacentBlocks, float delayExplode) {
    co_await eng::WaitForSeconds{delayExplode};
    // Neighbours are dealt with before this block is removed through DestroyBlock, whose own check
    // covers a block already destroyed during the wait.
    if (auto* gm = GameManager::Instance()) gm->DestroyBlockAdjacent(this, adjacentBlocks);
    DestroyBlock();
}

void Block::DestroyBlock() {
    // Marked first, so a second ball, an explosion or a row removal reaching the block while it is
    // being destroyed finds it gone: it is counted, scored and freed once.
    if (isDestroy) return;
    isDestroy = true;
    if (auto* gm = GameManager::Instance(); gm && gm->uiManager)
        gm->uiManager->UpdateScoreByBlock(pointScore);
    if (textDamage) textDamage->gameObject()->SetActive(false);
    // A fade still running would keep overwriting the alpha, which matters for a star because its
    // object stays active.
    if (IsFading()) {
        eng::Tweens().Cancel(tweenFadeId);
        SetAllAlpha(0);
    }
    if (IsStar()) {
        OnDestroyBlockStar();
    } else {
        gameObject()->SetActive(false);
        PlaySfx(SoundType::BLOCK_DESTROY);
    }
    PlayFx(FxManager::TypeFx::BLOCK_DESTROY, transform().position());
    if (auto* gm = GameManager::Instance()) gm->RemoveBlockLeft(this);
}

void Block::OnDestroyBlockStar() {
    if (buffStarHandler && buffStarHandler->burbuja) buffStarHandler->burbuja->SetActive(true);
    // Makes the star sprite visible again after a cancelled fade. It makes the block's own sprite
    // opaque as well, so the clearing of that colour has to come later.
    SetAllAlpha(1);
    if (auto* fx = FxManager::Instance()) {
        fx->PlayFx(FxManager::TypeFx::STAR_FREE, transform().position());
    } else {
        static bool warned = false;  // one line per run is enough to show the set-up fault
        if (!warned) eng::LogWarning("Block: no FxManager in the scene; freed stars show no effect");
        warned = true;
    }
    if (text) text->SetEnabled(false);
    if (auto* renderer = SpriteRenderer()) renderer->color = eng::Color::Clear();
    // The object stays active to show the star, so the collider is switched off separately to let
    // balls pass.
    if (blockCollider) blockCollider->SetEnabled(false);
    if (starBrightness) starBrightness->gameObject()->SetActive(true);
    SetStarFreedOrder(true);
    PlaySfx(SoundType::STAR_FREE);
    if (auto* gm = GameManager::Instance()) gm->MoveBlockStar(this);
}

void Block::SetStarFreedOrder(bool freed) {
    eng::SpriteRenderer* bubble = buffStarHandler && buffStarHandler->burbuja
                                      ? buffStarHandler->burbuja->GetComponent<eng::SpriteRenderer>()
                                      : nullptr;
    if (freed) {
        // The check keeps a repeated call from saving the raised order as the live one: with a
        // live order of 3 and a freed order of 10, a second exchange would store 10 and lose the
        // 3.
        if (starSprite && starSprite->sortingOrder != freedStarOrder)
            liveStarOrder = std::exchange(starSprite->sortingOrder, freedStarOrder);
        if (bubble && bubble->sortingOrder != freedStarOrder)
            liveBubbleOrder = std::exchange(bubble->sortingOrder, freedStarOrder);
    } else {
        // ResetBlock also runs this for stars that were not freed, so only a sprite standing at
        // the freed order is put back.
        if (starSprite && starSprite->sortingOrder == freedStarOrder)
            starSprite->sortingOrder = liveStarOrder;
        if (bubble && bubble->sortingOrder == freedStarOrder) bubble->sortingOrder = liveBubbleOrder;
    }
}

// Undoes the changes of DestroyBlock and OnDestroyBlockStar and leaves the object inactive. Hit
// points and sprite stay as they were; SetHits gives new ones.
void Block::ResetBlock() {
    SetAllAlpha(1);
    listTarget.clear();
    if (IsStar()) {
        if (text) text->SetEnabled(true);
        // Freeing the star replaced the whole colour, not just its alpha, so SetAllAlpha alone
        // would not bring it back.
        if (auto* renderer = SpriteRenderer()) renderer->color = eng::Color::White();
        if (blockCollider) blockCollider->SetEnabled(true);
        if (starBrightness) starBrightness->gameObject()->SetActive(false);
        SetStarFreedOrder(false);
        if (buffStarHandler) {
            if (buffStarHandler->burbuja) buffStarHandler->burbuja->SetActive(false);
            buffStarHandler->transform().SetLocalScale(eng::Vec3::One());
        }
    }
    // Deactivated before the flag is cleared, so whatever this triggers on a destroyed block still
    // finds it marked.
    gameObject()->SetActive(false);
    isDestroy = false;
    if (text) text->SetEnabled(true);
}

void Block::SetStartAnimAim(bool isAim) {
    if (starAnimator) starAnimator->SetBool("isAim", isAim);
}

}  // namespace sv
