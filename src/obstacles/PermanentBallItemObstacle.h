#pragma once
// The extra-ball container: opened, it runs the add-balls effect at once, without spending one of the
// player's uses.
#include "obstacles/PowerUpItemContainerObstacle.h"

namespace sv {

class PermanentBallItemObstacle : public PowerUpItemContainerObstacle {
  public:
    /// The number shown when the container opens.
    int permanentBallsAdd = 1;

    void OnUnlock() override;
};

}  // namespace sv
