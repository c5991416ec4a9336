/*
 * Builds the collection's entries from one of two templates and ties each open button back to the
 * list. Add stores the level in the button's callback, and OnClickBlock passes it on to the
 * listeners of OnSelectLevel.
 */
#include "menus/ScrollViewConstelationCollection.h"

#include "engine/ui/UI.h"
#include "menus/ItemConstelationCollection.h"
#include "menus/LoadArtConstelationManager.h"

namespace sv {

ItemConstelationCollection* ScrollViewConstelationCollection::Add(bool isLock, const std::string& name,
                                                                  const StateLevel& level) {
    // Without a content parent the entry goes under this object itself.
    eng::RectTransform* parent = content.get();
    ItemConstelationCollection* item = eng::Instantiate(isLock ? itemLockTemplate : itemConstelationTemplate,
                                                        parent ? &parent->transform() : &transform());
    if (!item) return nullptr;
    // A locked entry keeps its template's picture, as does a won one without a thumbnail.
    if (eng::Image* image = item->ImgConstelation(); image && !isLock)
        if (LoadArtConstelationManager* art = LoadArtConstelationManager::Instance())
            if (eng::SpriteRef thumb = art->GetThumbConstelation(level.typeConstelation))
                image->sprite = thumb;
    item->gameObject()->SetName("block_[" + name + "]");
    if (eng::Text* label = item->TxtName()) label->text = name;
    item->gameObject()->SetActive(true);
    // The level is captured by value, since the caller's reference may be gone when the button is
    // pressed.
    if (eng::Button* open = item->BtnOpen()) open->onClick.Add(this, [this, level] { OnClickBlock(level); });
    return item;
}

void ScrollViewConstelationCollection::OnClickBlock(const StateLevel& level) {
    if (!OnSelectLevel.Empty()) OnSelectLevel.Invoke(level);
}

}  // namespace sv
