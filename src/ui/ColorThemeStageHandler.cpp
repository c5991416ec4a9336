/*
 * Recolours the listed graphics and sprites on the first enabling only. The alpha each one has at
 * that moment is passed to GetColorTheme, and empty references are skipped.
 */
#include "ui/ColorThemeStageHandler.h"

#include "data/GameSettingManager.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Graphic.h"

namespace sv {

void ColorThemeStageHandler::OnEnable() {
    if (applied) return;
    // Set before the settings are looked up, so an enabling without them counts too.
    applied = true;
    const GameSettingManager* settings = GameSettingManager::Instance();
    if (!settings) return;  // no mode chosen: the authored colours stay
    for (const eng::Ref<eng::Graphic>& g : graphicColorChange)
        if (eng::Graphic* graphic = g.get()) graphic->color = settings->GetColorTheme(graphic->color.a);
    for (const eng::Ref<eng::SpriteRenderer>& s : sprRenders)
        if (eng::SpriteRenderer* sprite = s.get()) sprite->color = settings->GetColorTheme(sprite->color.a);
}

}  // namespace sv
