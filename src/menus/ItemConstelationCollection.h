#pragma once
// One entry of the constellation collection: a name, and for a won constellation its thumbnail and
// a button that opens it. A locked entry may lack the image and the button.
#include "engine/scene/Component.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

namespace sv {

class ItemConstelationCollection : public eng::Component {
  public:
    eng::Ref<eng::Text> txtName;
    eng::Ref<eng::Image> imgConstelation;
    eng::Ref<eng::Button> btnOpen;

    eng::Text* TxtName() const { return txtName.get(); }
    eng::Image* ImgConstelation() const { return imgConstelation.get(); }
    eng::Button* BtnOpen() const { return btnOpen.get(); }
};

}  // namespace sv
