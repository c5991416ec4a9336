#pragma once
// The praise shown at the end of a turn ("Great!" and the turn's points); its animation shows the
// message and hides it again.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace eng {
class Animator;
class Text;
}  // namespace eng

namespace sv {

class FeedbackMessagePointHandler : public eng::Component {
  public:
    static constexpr const char* LOC_POINTS_FORMAT = "point_format";
    static constexpr const char* ANIM_TG_SHOW_MSG = "showMessage";

    eng::Ref<eng::Text> txtMessage;
    eng::Ref<eng::Text> txtPtsMessage;
    eng::Ref<eng::Animator> anim;

    void OnEnable() override;
    void Show(const std::string& message, int points);

  private:
    bool ready = false;
    std::string strPtsFormat;
};

}  // namespace sv
