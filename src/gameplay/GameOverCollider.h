#pragma once
// A horizontal trigger area that reports blocks reaching it: the bottom line (its first report ends
// the game) and the warning zone above it (the HUD's danger warning).
#include <vector>

#include "engine/core/CallbackList.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace eng {
class Collider2D;
}

namespace sv {

class Block;

class GameOverCollider : public eng::Component {
  public:
    /// A block entered the area.
    eng::CallbackList<Block*> OnTriggerBlock = eng::CallbackList<Block*>::WithNoOp();
    /// A block left the area.
    eng::CallbackList<Block*> OnBlockLeave = eng::CallbackList<Block*>::WithNoOp();
    /// True after an entry, false after an exit.
    bool isBlockEnter = false;

    /// Entries minus exits since the last reset; may be negative.
    int BlockEnters() const { return blockEnters; }
    void ResetBlockEntersCount();

    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnTriggerEnter2D(eng::Collider2D* other) override;
    void OnTriggerExit2D(eng::Collider2D* other) override;

  private:
    void Enter(Block* block);
    void Leave(Block* block);
    /// A block deactivated (or freed, its collider off) while inside never sends an exit of its own:
    /// report it here so the area never stays full.
    void ReportBlocksGone();

    struct Inside {
        eng::Ref<Block> block;
        eng::Ref<eng::Collider2D> collider;
    };
    std::vector<Inside>::iterator Find(Block* block);

    int blockEnters = 0;
    std::vector<Inside> inside;
};

}  // namespace sv
