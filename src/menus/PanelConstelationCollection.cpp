/*
 * Fills a list with one entry per constellation and fades both the list panel and a star-grid
 * detail view in and out. Load turns the save into a set of won constellations, walks the level
 * records in episode order and subscribes to the list's selection event, which leads to
 * ShowConstelationView. The flag isConstelationOpen links the two layers: StartClose reads it to
 * pick the layer to close, and the grid's draw callback reads it before fading the view in.
 */
#include "menus/PanelConstelationCollection.h"

#include <algorithm>
#include <set>

#include "audio/SoundManager.h"
#include "core/SceneController.h"
#include "data/GameSettingManager.h"
#include "data/LoadSaveManager.h"
#include "data/Localization.h"
#include "engine/core/Format.h"
#include "engine/ui/UI.h"
#include "gameplay/StarGridController.h"
#include "menus/PanelFade.h"
#include "menus/ScrollViewConstelationCollection.h"

namespace sv {
namespace {
void PressSound() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySfx(SoundType::PRESS_BUTTON);
}
}  // namespace

void PanelConstelationCollection::Awake() {
    if (eng::Canvas* c = canvas.get()) c->SetEnabled(false);
    if (StarGridController* grid = starGridConstelation.get())
        if (eng::Canvas* c = grid->Canvas()) c->SetEnabled(false);
    if (eng::Button* b = btnClose.get()) b->onClick.Add(this, &PanelConstelationCollection::StartClose);
    if (eng::Button* b = btnCloseConstelationView.get())
        b->onClick.Add(this, &PanelConstelationCollection::CloseConstelationView);
}

void PanelConstelationCollection::Load(const CollectionLeves& levelCollection) {
    const GameSettingManager* settings = GameSettingManager::Instance();
    const LoadSaveManager* saves = LoadSaveManager::Instance();
    // Keyed by the save record's epi, so it can be looked up with a level record's
    // typeConstelation. Without settings or saves the set stays empty and every entry is listed as
    // locked.
    std::set<TypeConstelation> won;
    if (settings && saves)
        for (const EpisodeSaveData& record : saves->CurrentPlayerData().episodesData)
            if (settings->isCompletedEpisode(record)) won.insert(record.epi);

    std::vector<StateLevel> records = levelCollection.nivelData;
    auto order = [settings](const StateLevel& l) {
        return settings ? settings->GetOrderEpisode(l.typeConstelation) : 0;
    };
    // The sort is stable, so records of one constellation keep their order in the collection and
    // the first of them is the one listed. Without settings every key is 0 and the order is left
    // as it was.
    std::stable_sort(records.begin(), records.end(),
                     [&order](const StateLevel& a, const StateLevel& b) { return order(a) < order(b); });

    // The level file holds several levels per constellation; the collection lists each one once.
    std::set<TypeConstelation> listed;
    // A showOnly of 0 or less still lists one constellation. Taking the maximum before the cast
    // keeps a negative number from becoming a huge size_t.
    const size_t limit = static_cast<size_t>(std::max(showOnly, 1));
    unLockConstelations = 0;
    for (const StateLevel& record : records) {
        if (listed.size() >= limit) break;
        // The insert fails for a constellation already listed, so its further records are skipped
        // without using up the limit. With records A, A, B and a limit of 2, the first A and B are
        // added.
        if (!listed.insert(record.typeConstelation).second) continue;
        const bool isWon = won.count(record.typeConstelation) > 0;
        const std::string name = isWon ? Localization::GetConstelationName(record.typeConstelation) : "???";
        if (ScrollViewConstelationCollection* list = scrollViewConstelation.get())
            list->Add(!isWon, name, record);
        if (isWon) ++unLockConstelations;
    }
    if (ScrollViewConstelationCollection* list = scrollViewConstelation.get())
        list->OnSelectLevel.Add(this, &PanelConstelationCollection::ShowConstelationView);
    if (eng::Text* t = txtUnlocks.get()) t->text = eng::Format("{0}/{1}", unLockConstelations, showOnly);
}

void PanelConstelationCollection::Show() {
    PanelFade::Show(this, canvas.get(), canvasGp.get(), fadeTime);
    // StartClose switches this button off, and reopening during the fade-out cancels the fade
    // whose end would have run OnClose, so it has to be switched on here as well.
    if (eng::Button* b = btnClose.get()) b->interactable = true;
}

void PanelConstelationCollection::StartClose() {
    // One request goes one step back: with the view open, the panel itself stays on the overlay
    // stack and needs a second request.
    if (isConstelationOpen) {
        CloseConstelationView();
        return;
    }
    // Keeps a second press during the fade-out from starting the close again.
    if (eng::Button* b = btnClose.get()) b->interactable = false;
    PanelFade::Close(this, canvas.get(), canvasGp.get(), fadeTime, [this] { OnClose(); });
}

void PanelConstelationCollection::OnClose() {
    if (eng::Canvas* c = canvas.get()) c->SetEnabled(false);
    if (eng::Button* b = btnClose.get()) b->interactable = true;
}

void PanelConstelationCollection::ShowConstelationView(const StateLevel& level) {
    // Set before the drawing starts, because the callback passed to DrawConstelation tests it.
    isConstelationOpen = true;
    PressSound();
    const TypeConstelation type = level.typeConstelation;
    if (eng::Text* t = txtTituloConstelacionView.get()) t->text = Localization::GetConstelationName(type);
    if (eng::Text* t = txtSubtitleConstelacionView.get())
        t->text = Localization::GetConstelationSubtitle(type);
    if (eng::Button* b = btnCloseConstelationView.get()) b->interactable = true;
    StarGridController* grid = starGridConstelation.get();
    if (!grid) return;
    if (eng::Canvas* c = grid->Canvas()) c->SetEnabled(true);
    eng::Ref<eng::CanvasGroup> group = grid->CanvasGp();
    if (group) {
        // Kept invisible while the stars are drawn; the callback below raises the alpha.
        // Interactable is set again because CloseConstelationView turns it off.
        group->alpha = 0;
        group->interactable = true;
    }
    // The grid shows once the constellation is drawn, unless the view was closed meanwhile.
    eng::Ref<PanelConstelationCollection> self = this;
    // The callback tests its references when it runs, since the drawing may end well after this
    // method has returned.
    grid->DrawConstelation(
        level, StarGridController::ModoAnim::Ninguno,
        [self, group] {
            if (self && self->isConstelationOpen && group)
                PanelFade::Alpha(group.get(), 0, 1, self->fadeTime);
        },
        false);
}

void PanelConstelationCollection::CloseConstelationView() {
    // Cleared before anything else, so that a drawing still under way finds the view closed and
    // does not fade it in.
    isConstelationOpen = false;
    PressSound();
    if (eng::Button* b = btnCloseConstelationView.get()) b->interactable = false;
    StarGridController* grid = starGridConstelation.get();
    if (!grid) return;
    eng::Ref<eng::Canvas> surface = grid->Canvas();
    if (eng::CanvasGroup* g = grid->CanvasGp()) {
        g->interactable = false;
        // Starts from the current alpha, so a view closed while fading in at 0.4 goes from 0.4 to
        // 0 without jumping to 1 first. The canvas stays enabled until the fade ends, or the fade
        // would not be seen.
        PanelFade::Alpha(g, g->alpha, 0, fadeTime, [surface] {
            if (eng::Canvas* c = surface.get()) c->SetEnabled(false);
        });
    } else if (surface) {
        surface->SetEnabled(false);
    }
}

}  // namespace sv
