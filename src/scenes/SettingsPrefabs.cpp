#include "scenes/SettingsPrefabs.h"

#include "audio/Setting.h"
#include "engine/ui/UI.h"
#include "scenes/MenuValues.h"
#include "scenes/MenuWidgets.h"

namespace sv {

Setting* SettingsPrefabs::BuildSetting(eng::GameObject* parent) {
    using W = MenuWidgets;
    W::PanelParts panel = W::Panel("Setting", menu::kOrderSetting, parent);
    // Awake wires the controls, so they must all exist first.
    panel.root->SetActive(false);
    W::Backdrop(panel.root, menu::kBackdrop);
    const eng::Rect cardRect{90, 700, 900, 720};
    eng::Image* fill = W::Card("Card", panel.root, cardRect, menu::kCard, menu::kViolet);
    eng::GameObject* card = fill->gameObject()->transform().parent()->gameObject();
    W::Label("Title", card, {50, 560, 800, 110}, "settings_title", 80, menu::kText, eng::TextAlign::Center,
             true, true);

    auto* setting = panel.root->AddComponent<Setting>();
    W::Label("SfxLabel", card, {80, 410, 500, 96}, "settings_sfx", menu::kFontBody, menu::kText,
             eng::TextAlign::Left, true);
    W::SwitchParts sfx = W::Switch("TgSfx", card, {620, 410, 200, 96});
    W::Label("MusicLabel", card, {80, 270, 500, 96}, "settings_music", menu::kFontBody, menu::kText,
             eng::TextAlign::Left, true);
    W::SwitchParts music = W::Switch("TgMusic", card, {620, 270, 200, 96});
    setting->tgSfx = sfx.toggle;
    setting->sfxOffMarker = sfx.offMarker;
    setting->tgMusic = music.toggle;
    setting->musicOffMarker = music.offMarker;
    setting->btnClose = W::MakeButton("BtnSettingsClose", card, {270, 70, 360, 110}, menu::kButtonSecondary,
                                      menu::kViolet, "common_close", menu::kFontBody, menu::kText);
    // The way home stands under the card: where it is hidden (the menu) the card keeps no hole.
    setting->btnHome =
        W::MakeButton("BtnSettingsHome", panel.root, {290, 500, 500, 130}, menu::kButtonSecondary,
                      menu::kCyan, "settings_home", menu::kFontButton, menu::kText);
    setting->canvas = panel.canvas;
    setting->canvasGp = panel.group;
    panel.root->SetActive(true);
    return setting;
}

}  // namespace sv
