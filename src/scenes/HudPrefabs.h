#pragma once
// Templates and scene objects of the HUD: the two HUD bands above the field, the options button,
// the combo and praise messages, the danger warning, the game over screen with its continue and
// failed popups, the start / complete sequences with their ships, and the floating damage text.
#include <string>
#include <vector>

#include "engine/scene/Prefab.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace sv {

class AnimStartCompleteLevelHandler;
class GameOverCollider;
class UIManager;
class txtDamage;

class HudPrefabs {
  public:
    /// The whole HUD under parent, wired to its UIManager; `warningZone` (may be null) drives the
    /// danger warning.
    static UIManager* BuildHud(eng::Transform* parent, GameOverCollider* warningZone);
    /// A floating text for the pool, left inactive.
    static txtDamage* BuildDamageText(eng::Transform* parent);
    /// One template per ship design.
    static std::vector<eng::Prefab<eng::GameObject>> ShipDesigns();
    /// A sequence of `ships` ships crossing the sky: the start clip and the complete clip. A
    /// non-empty `bannerKey` adds that text, shown during the complete clip.
    static AnimStartCompleteLevelHandler* BuildLevelSequence(eng::Transform* parent, const std::string& name,
                                                             int ships, const std::string& bannerKey = {});
};

}  // namespace sv
