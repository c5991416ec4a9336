#pragma once
// A horizontal trigger area that reports blocks reaching it: the bottom line (its first report ends
// the game) and the warning zone above it (the HUD's danger warning). A block destroyed or freed
// inside the area reports its exit too, since switching its collider off ends its contacts.
#include "engine/core/CallbackList.h"
#include "engine/scene/Component.h"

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
    void OnTriggerEnter2D(eng::Collider2D* other) override;
    void OnTriggerExit2D(eng::Collider2D* other) override;

  private:
    int blockEnters = 0;
};

}  // namespace sv
