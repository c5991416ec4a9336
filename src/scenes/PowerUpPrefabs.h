#pragma once
// Scene objects of the power-ups: the icons, the power-up panel under the field with the four
// power-ups and the inventory, the super ball, the claim popup, and the star tier bar of the level
// complete screen with its marks.
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "powerups/PowerUpType.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace sv {

class Ball;
class BallLauncher;
class PanelTierStarsProgressHandler;
class PowerUpClaimHandler;
class PowerUpManager;
class TierStarHandler;

class PowerUpPrefabs {
  public:
    /// The icon of a power-up (drawn once); null for Unknown.
    static eng::SpriteRef Icon(PowerUpType type);

    /// The whole power-up part of the gameplay scene under `parent` (a scene object, never null: the
    /// services under it live and die with the scene), in the order its parts need: the claim
    /// popup, the super ball, then the panel with the inventory. `launcher` may be null (no super
    /// ball, no in-flight panel to swap).
    static PowerUpManager* BuildGameplayPowerUps(eng::Transform* parent, BallLauncher* launcher);
    /// The claim popup on a canvas of its own, with its two configuration tables loaded.
    static PowerUpClaimHandler* BuildClaimPopup(eng::Transform* parent);
    /// The super ball: a ball from the launcher's template with the rocket's look, parked out of
    /// sight and inactive.
    static Ball* BuildRocketBall(eng::Transform* parent, BallLauncher& launcher);
    /// The four power-ups on the panel under the field, then the inventory, which swaps the panel
    /// with the launcher's in-flight panel.
    static PowerUpManager* BuildPanel(eng::Transform* parent, BallLauncher* launcher, Ball* rocketBall);

    /// The star tier bar, centred at `centre` of the UI object `parent`, `width` reference pixels
    /// long, with its bars read from the configuration. Keep it active from the scene's start: it
    /// reads the player's total of stars as it wakes, before the level's result is stored.
    static PanelTierStarsProgressHandler* BuildTierBar(eng::GameObject* parent, eng::Vec2 centre,
                                                       float width);
    /// One mark of the tier bar (the bar's template).
    static TierStarHandler* BuildTierMark(eng::Transform* parent);
};

}  // namespace sv
