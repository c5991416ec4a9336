#include "scenes/SettingsPrefabs.h"

#include "audio/Setting.h"
#include "engine/ui/UI.h"
#include "scenes/MenuValues.h"
#include "scenes/MenuWidgets.h"

namespace sv {
namespace {

using W = MenuWidgets;

/// A switch with its label on one row; a tap anywhere on the row flips the switch.
W::SwitchParts SwitchRow(const std::string& name, eng::GameObject* card, float y,
                         const std::string& labelKey) {
    eng::GameObject* row = W::Place(name + "Row", card, {60, y - 20, 780, menu::kSwitchSize.y + 10});
    auto* area = row->AddComponent<eng::Image>();
    area->color = eng::Color::Clear();
    W::Label(name + "Label", row, {20, 27, 450, 96}, labelKey, menu::kFontBody, menu::kText,
             eng::TextAlign::Left, true);
    W::SwitchParts parts =
        W::Switch(name, row, {780 - menu::kSwitchSize.x - 10, 5, menu::kSwitchSize.x, menu::kSwitchSize.y});
    auto* tap = row->AddComponent<eng::Button>();
    tap->targetGraphic = area;
    eng::Ref<eng::Toggle> toggle = parts.toggle;
    tap->onClick.Add([toggle] {
        if (eng::Toggle* t = toggle.get()) t->Press();
    });
    return parts;
}

}  // namespace

Setting* SettingsPrefabs::BuildSetting(eng::GameObject* parent) {
    W::PanelParts panel = W::Panel("Setting", menu::kOrderSetting, parent);
    // Awake wires the controls, so they must all exist first.
    panel.root->SetActive(false);
    W::Backdrop(panel.root, menu::kBackdrop);
    const eng::Rect cardRect{90, 700, 900, 1060};
    eng::Image* fill = W::Card("Card", panel.root, cardRect, menu::kCard, menu::kViolet);
    eng::GameObject* card = fill->gameObject()->transform().parent()->gameObject();
    W::Label("Title", card, {50, 900, 800, 110}, "settings_title", 80, menu::kText, eng::TextAlign::Center,
             true, true);

    auto* setting = panel.root->AddComponent<Setting>();
    W::SwitchParts sfx = SwitchRow("TgSfx", card, 750, "settings_sfx");
    W::SwitchParts music = SwitchRow("TgMusic", card, 590, "settings_music");
    // How to play without a finger: the keyboard, a game controller, and the menus by keys.
    W::Label("Controls", card, {50, 200, 800, 360}, "settings_controls", menu::kFontSmall, menu::kText,
             eng::TextAlign::Left, true);
    setting->tgSfx = sfx.toggle;
    setting->sfxOffMarker = sfx.offMarker;
    setting->tgMusic = music.toggle;
    setting->musicOffMarker = music.offMarker;
    setting->btnClose =
        W::MakeButton("BtnSettingsClose", card, {270, 50, 360, scene::kMinTarget}, menu::kButtonSecondary,
                      menu::kViolet, "common_close", menu::kFontBody, menu::kText);
    // The way home stands under the card: where it is hidden (the menu) the card keeps no hole.
    setting->btnHome =
        W::MakeButton("BtnSettingsHome", panel.root, {290, 490, 500, scene::kMinTarget},
                      menu::kButtonSecondary, menu::kCyan, "settings_home", menu::kFontButton, menu::kText);
    setting->canvas = panel.canvas;
    setting->canvasGp = panel.group;
    panel.root->SetActive(true);
    return setting;
}

}  // namespace sv
