#pragma once
// One brick of the board: hit points that balls take off, a sprite chosen by them, and, for a star
// of the constellation, the freed star that flies home and carries a bonus star.
#include <memory>
#include <string>
#include <vector>

#include "data/Block_SO.h"
#include "data/CellType.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "gameplay/IHitBalls.h"

namespace eng {
class Animator;
class Collider2D;
class ParticleSystem;
class SpriteRenderer;
class TextMesh;
}  // namespace eng

namespace sv {

class BuffStar;

class Block : public eng::Component, public IHitBalls {
  public:
    // Settings, filled by the block's template.
    /// The bonus star of a star block; none on other kinds.
    eng::Ref<BuffStar> buffStarHandler;
    /// The block kind: its sprites by hit points and its CellType.
    std::shared_ptr<const Block_SO> blockSO;
    /// The star image and its glow; the glow shows only on a freed star.
    eng::Ref<eng::SpriteRenderer> starSprite;
    eng::Ref<eng::SpriteRenderer> starBrightness;
    /// Drawing order of a freed star's picture and bubble: under live blocks, so that a star parked
    /// over a block never hides its number.
    int freedStarOrder = 9;
    /// Shows the hit points.
    eng::Ref<eng::TextMesh> text;
    /// A label hidden when the block is destroyed.
    eng::Ref<eng::TextMesh> textDamage;
    /// Star highlight while aimed at (bool "isAim").
    eng::Ref<eng::Animator> starAnimator;
    /// Plays when an unbuffed ball enters the bonus star.
    eng::Ref<eng::ParticleSystem> particuleBuff;

    /// Grid cell name of the level record.
    std::string posCell;
    /// Grows by 1 each time the block is placed on the board; handed to the HUD's score step.
    int pointScore = 0;

    CellType BlockType() const { return blockSO ? blockSO->blocktypes : CellType::Block; }
    bool IsStar() const { return BlockType() == CellType::BlockStart; }

    bool IsStarMoving() const { return isStarMoving; }
    void SetIsStarMoving(bool moving) { isStarMoving = moving; }
    int HealthPoints() const { return healthPoints; }
    /// Sets the hit points and rewrites the text.
    void SetHealthPoints(int value);
    bool IsDestroy() const { return isDestroy; }
    /// Constellation targets: the cells a line is drawn to from this star.
    std::vector<std::string>& ListTarget() { return listTarget; }
    const std::vector<std::string>& ListTarget() const { return listTarget; }
    /// The renderer of the block's body, looked up once.
    eng::SpriteRenderer* SpriteRenderer();
    eng::Collider2D* BlockCollider() const { return blockCollider.get(); }
    eng::SpriteRef colorIni();
    void SetColorIni(eng::SpriteRef sprite);

    /// First sprite, collider lookup and glow colour; the pool calls it when it makes the block.
    void Init();
    /// Hit points := (startshooting + turns), doubled when isdobleHP.
    void SetHits(int startshooting, int turns, bool isdobleHP);
    void FadeIn(float time);
    /// Drawn size; triangles are drawn a little larger so that they fill their cell.
    void ReScale(float tamano);
    void OnHitBalls(Ball* ball) override;
    void DestroyBlock();
    /// Restores the block (alpha, star parts, no targets) and deactivates it.
    void ResetBlock();
    void SetStartAnimAim(bool isAim);
    /// Rewrites the text and returns the sprite for a hit-point count (sprites cycle with it).
    eng::SpriteRef UpdateVisualState(int count);
    void SetAllAlpha(float value);

    void OnEnable() override;
    void OnDisable() override;
    void OnCollisionEnter2D(const eng::Collision2D& collision) override;
    void OnCollisionStay2D(const eng::Collision2D& collision) override;

  private:
    /// Puts the star's picture and bubble in the freed order, or back in the order they were made in.
    void SetStarFreedOrder(bool freed);
    int liveStarOrder = 0, liveBubbleOrder = 0;

    void BuffStarHandler_OnBallEnter(Ball* ball);
    void FixBallStuck(Ball* ball);
    void ExplosionDestroy(Ball* ball);
    eng::Routine DelayExplosionDestroy(int adjacentBlocks, float delayExplode);
    void OnDestroyBlockStar();
    bool IsFading() const;

    eng::Ref<eng::Collider2D> blockCollider;
    eng::Ref<eng::SpriteRenderer> spriteRenderer;
    eng::Ref<Ball> ballHit;
    std::vector<std::string> listTarget;
    int healthPoints = 0;
    int tweenFadeId = -1;
    bool isStarMoving = false;
    bool isDestroy = false;
};

}  // namespace sv
