#pragma once
// A refused press answered: the pressed widget shakes sideways and a short hint in the player's
// language shows above it for a moment, kept inside the screen. Added to a widget's object at its
// first refusal.
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace eng {
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace eng

namespace sv {

class RefusedPressHint : public eng::Component {
  public:
    /// Seconds of the shake, and how far it goes each way (reference pixels).
    float shakeTime = 0.35f;
    float shakeDistance = 14;
    /// Seconds the hint stays, the last `fadeTime` of them fading out.
    float hintTime = 1.8f;
    float fadeTime = 0.4f;
    /// Reference pixels: the hint's text size and its gap above the widget.
    float fontSize = 36;
    float gap = 12;

    /// The one on the widget's object, added there on first use.
    static RefusedPressHint* On(eng::Component& widget);
    /// Shakes the widget and shows the text of `locKey` above it (only the shake for an empty key).
    void Show(const std::string& locKey);
    /// The text of the hint on screen, or "" when none shows.
    std::string ShownHint() const;
    bool IsShaking() const;

    void OnDisable() override;

  private:
    void BuildHint();
    void PlaceHint(const std::string& text);
    void Settle();

    eng::Ref<eng::RectTransform> hintRect;
    eng::Ref<eng::Text> hintText;
    eng::Ref<eng::CanvasGroup> hintGroup;
    eng::Vec2 restPosition{};  ///< where the widget stands when it does not shake
    int shakeTween = -1, hintTween = -1;
};

}  // namespace sv
