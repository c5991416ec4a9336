/*
 * Looks the text up again on every enable, and leaves things alone when the label reference is
 * empty.
 */
#include "data/TextLocale.h"

#include "data/Localization.h"
#include "engine/ui/UI.h"

namespace sv {

TextLocale::TextLocale(eng::Text* label, std::string key) : locKey(std::move(key)), textToLoc(label) {}

void TextLocale::OnEnable() {
    if (eng::Text* label = TextToLoc()) label->text = Localization::GetTextOrMarker(locKey);
}

}  // namespace sv
