#pragma once
// The list of the constellation collection: makes a won or a locked entry per constellation and
// raises OnSelectLevel when an entry's open button is pressed.
#include <string>

#include "data/StateLevel.h"
#include "engine/core/CallbackList.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"

namespace eng {
class RectTransform;
}

namespace sv {

class ItemConstelationCollection;

class ScrollViewConstelationCollection : public eng::Component {
  public:
    eng::Prefab<ItemConstelationCollection> itemConstelationTemplate;
    eng::Prefab<ItemConstelationCollection> itemLockTemplate;
    /// Parent of the entries.
    eng::Ref<eng::RectTransform> content;
    eng::CallbackList<const StateLevel&> OnSelectLevel;

    eng::RectTransform* Content() const { return content.get(); }
    ItemConstelationCollection* Add(bool isLock, const std::string& name, const StateLevel& level);
    void OnClickBlock(const StateLevel& level);
};

}  // namespace sv
