/*
 * Shrinks a label's font in proportion to how far its text overflows, remeasuring when the text or
 * the width has changed.
 */
#include "ui/TextFitWidth.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace sv {

void TextFitWidth::Fit() {
    eng::Text* label = GetComponent<eng::Text>();
    const eng::RectTransform* rect = GetComponent<eng::RectTransform>();
    if (!label || !rect) return;
    const float width = rect->RectSize().x;
    if (label->text == fittedText && width == fittedWidth) return;
    fittedText = label->text;
    fittedWidth = width;
    const float textWidth = eng::Text::Measure(label->text, maxFontSize, label->bold);
    float size = maxFontSize;
    // A text 400 wide in a rectangle of 300 takes 48 * 300 / 400 = 36.
    if (textWidth > width && textWidth > 0) size = std::max(minFontSize, maxFontSize * width / textWidth);
    label->fontSize = size;
}

}  // namespace sv
