#pragma once
// The combo message shown while a volley destroys more than one block: "Combo x5" and the turn's
// points so far. It sits on a canvas of its own, switched on and off.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace eng {
class Canvas;
class Text;
}  // namespace eng

namespace sv {

class ComboHitMessageHandler : public eng::Component {
  public:
    static constexpr const char* LOC_POINTS_FORMAT = "point_format";
    static constexpr const char* LOC_COMBO_TEXT = "combohit_text";

    /// "Combo x" followed by the count.
    eng::Ref<eng::Text> txtMessage;
    /// The turn's points in the "point_format" pattern.
    eng::Ref<eng::Text> txtPtsMessage;

    void OnEnable() override;
    void Show(int comboCount, int points);
    void Hide();
    bool IsShown() const;

  private:
    /// Reads the texts and finds the canvas, once.
    void SetUp();

    bool ready = false;
    std::string strPtsFormat;
    std::string comboStr;
    eng::Ref<eng::Canvas> canvas;
};

}  // namespace sv
