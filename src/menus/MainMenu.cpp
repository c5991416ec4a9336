/*
 * Sets up the menu in Start and then sends each button press to the panel it opens. The handlers
 * share one pattern: play a sound, then open the target if it is there. Panels, buttons and
 * services may be absent, in which case just their step is skipped.
 */
#include "menus/MainMenu.h"

#include "audio/Setting.h"
#include "audio/SoundManager.h"
#include "data/CollectionLeves.h"
#include "data/LevelFileLoader.h"
#include "data/LoadSaveManager.h"
#include "engine/core/Format.h"
#include "engine/ui/UI.h"
#include "menus/PanelConstelationCollection.h"
#include "menus/PanelEndlessMode.h"
#include "menus/PanelEpisodesCollection.h"
#include "menus/TermUsesPanel.h"

namespace sv {
namespace {
// Does nothing without a sound manager, so the handlers can call it unconditionally.
void Press(SoundType type) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySfx(type);
}
}  // namespace

void MainMenu::Start() {
    // The collection receives the endless levels before its button is bound, so its data is loaded
    // by the first press.
    if (PanelConstelationCollection* collection = panelConstelacion.get())
        collection->Load(CollectionLeves{LevelFileLoader::LoadEndlesLevels()});
    if (eng::Button* b = btnPlay.get()) b->onClick.Add(this, &MainMenu::OnClickPlay);
    if (eng::Button* b = btnSetting.get()) b->onClick.Add(this, &MainMenu::OnClickSetting);
    if (eng::Button* b = btnStarCollection.get()) b->onClick.Add(this, &MainMenu::OnClickStarCollection);
    if (eng::Button* b = btnEndless.get()) b->onClick.Add(this, &MainMenu::OnPlayEndless);
    if (eng::Text* total = txtStarsTotal.get()) {
        // The total is read once, when the menu starts, and shows 0 if there is no save manager.
        const LoadSaveManager* saves = LoadSaveManager::Instance();
        total->text = eng::ToText(saves ? saves->CurrentPlayerData().GetAllPlayerStars() : 0);
    }
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayMusic(MusicType::MAIN_MENU);
    // The terms are asked for last, after the buttons, the total and the music are set up.
    if (TermUsesPanel* terms = pnlTermUses.get(); terms && !LoadSaveManager::IsTermUsesCheck()) terms->Show();
}

void MainMenu::OnClickPlay() {
    // Play has a sound of its own; the other handlers use the common press sound.
    Press(SoundType::PRESS_BUTTON_PLAY);
    if (PanelEpisodesCollection* panel = pnlEpisodes.get()) panel->ShowPanel();
}

void MainMenu::OnPlayEndless() {
    Press(SoundType::PRESS_BUTTON);
    if (PanelEndlessMode* panel = pnlEndless.get()) panel->ShowPanel();
}

void MainMenu::OnClickSetting() {
    Press(SoundType::PRESS_BUTTON);
    if (Setting* setting = Setting::Instance()) setting->Open(false);
}

void MainMenu::OnClickStarCollection() {
    Press(SoundType::PRESS_BUTTON);
    if (PanelConstelationCollection* panel = panelConstelacion.get()) panel->Show();
}

}  // namespace sv
