#pragma once
// Marks the object of a power-up's button in the panel; the scene finds the buttons by it.
#include "engine/scene/Component.h"

namespace sv {

class ButtonPowerUp : public eng::Component {};

}  // namespace sv
