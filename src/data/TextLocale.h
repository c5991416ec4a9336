#pragma once
// Puts the localized text of a fixed key on a label each time the label is shown; a key without a
// text shows as "## key ##" so the gap is visible.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace eng {
class Text;
}

namespace sv {

class TextLocale : public eng::Component {
  public:
    /// `label` is the text label on the same object.
    TextLocale(eng::Text* label, std::string key);

    std::string locKey;

    eng::Text* TextToLoc() const { return textToLoc.get(); }

    void OnEnable() override;

  private:
    eng::Ref<eng::Text> textToLoc;
};

}  // namespace sv
