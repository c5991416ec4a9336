/*
 * Builds one column of star images and finds them again by cell name. AddStar fills the map that
 * the other two methods read, so a cell is known here only once its star has been made.
 */
#include "gameplay/StarColumnController.h"

#include "data/GameSettingManager.h"
#include "engine/core/Format.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/StarDrawController.h"

namespace sv {

StarDrawController* StarColumnController::AddStar(const std::string& posCell) {
    StarDrawController* star = eng::Instantiate(starDrawPrefab, &transform());
    if (!star) return nullptr;
    star->gameObject()->SetName(eng::Format("start_[{0}]", posCell));
    // Cell names must be unique within a column: a second star of the same name would take over
    // the entry, and the first could no longer be found or cleared.
    dicImagenStarPosCell[posCell] = star;
    // The star picture at its own size: texture pixels as reference pixels.
    if (eng::Image* img = star->ImgStar(); img && img->sprite && img->sprite->texture)
        if (auto* rect = img->rectTransform())
            rect->sizeDelta = {static_cast<float>(img->sprite->texture->width()),
                               static_cast<float>(img->sprite->texture->height())};
    star->SetActive(false);
    // The glow's own alpha goes into the theme lookup; without settings the template's colour
    // stays.
    if (eng::Image* light = star->ImgLight())
        if (const GameSettingManager* settings = GameSettingManager::Instance())
            light->color = settings->GetColorTheme(light->color.a);
    return star;
}

void StarColumnController::ClearAllStar() {
    for (auto& [cell, star] : dicImagenStarPosCell)
        if (star) star->SetActive(false);
}

StarDrawController* StarColumnController::GetStar(const std::string& posCell) const {
    auto it = dicImagenStarPosCell.find(posCell);
    return it == dicImagenStarPosCell.end() ? nullptr : it->second.get();
}

}  // namespace sv
