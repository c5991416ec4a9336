#pragma once
// The user-interface toolkit: screen-space canvases scaled from a 1080 x 1920 reference, rect
// transforms with anchors, canvas groups, images, rich text, buttons, toggles, a vertical scroll
// view, polylines, simple layouts and the pointer event system. Positions are reference pixels,
// y up, origin bottom-left; draw commands and pointer positions are screen pixels, y down.
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIPolyline.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/VerticalLayoutGroup.h"
