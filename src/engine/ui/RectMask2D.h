#pragma once
// Clips what is under this object (drawing and pointer hits) to its rectangle: the viewport of a
// scroll view.
#include "engine/scene/Component.h"

namespace eng {

class RectMask2D : public Component {};

}  // namespace eng
