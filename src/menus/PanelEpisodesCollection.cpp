/*
 * Builds a scrolling list of episodes from the settings and the save, and reopens it on start when
 * the settings ask for that. The first ShowPanel makes the entries; later calls keep them and just
 * scroll. BuildEpisodeButtons also works out which share of the list is open, and UpdateScrollRect
 * scrolls to the position derived from it. A selected entry goes through OnSelectEpisode to the
 * level panel.
 */
#include "menus/PanelEpisodesCollection.h"

#include <algorithm>

#include "audio/SoundManager.h"
#include "data/GameSettingManager.h"
#include "data/LoadSaveManager.h"
#include "engine/core/Format.h"
#include "engine/scene/World.h"
#include "engine/ui/UI.h"
#include "menus/BlockEpisodeHandler.h"
#include "menus/PanelFade.h"
#include "menus/PanelLevelsCollection.h"

namespace sv {
namespace {

constexpr float kBuildScrollDelay = 0.1f;  // seconds: the new entries are laid out by then
constexpr float kScrollSeconds = 0.35f;

// Falls back to a default save when there is no manager, so callers need no null check.
PlayerSaveData CurrentSave() {
    const LoadSaveManager* saves = LoadSaveManager::Instance();
    return saves ? saves->CurrentPlayerData() : PlayerSaveData{};
}

}  // namespace

EpisodeSaveData PanelEpisodesCollection::RecordOf(const PlayerSaveData& save, TypeConstelation type) {
    return save.GetEpisode(type).value_or(EpisodeSaveData{type, {}});
}

void PanelEpisodesCollection::Awake() {
    if (eng::Canvas* c = canvas.get()) c->SetEnabled(false);
    if (eng::CanvasGroup* g = canvasGp.get()) g->alpha = 0;
    if (eng::Button* b = btnClose.get()) b->onClick.Add(this, &PanelEpisodesCollection::OnClose);
}

void PanelEpisodesCollection::Start() {
    GameSettingManager* settings = GameSettingManager::Instance();
    if (!settings) return;
    // The flag is cleared after ShowPanel, which reads it to skip the fade; clearing it first
    // would make the panel fade in.
    if (settings->LoadEpisodeMenu()) {
        ShowPanel();
        settings->SetLoadEpisodeMenu(false);
    }
    if (settings->LoadLevelsMenu()) {
        // Takes the same path as a press on an entry, including the click sound.
        // PanelLevelsCollection::ShowPanel reads the LoadLevelsMenu flag itself, so that flag too
        // is cleared only afterwards.
        const EpisodeNormalMode episode = settings->CurrentEpisode();
        OnSelectEpisode(episode, RecordOf(CurrentSave(), episode.typeConstelation));
        settings->SetLoadLevelsMenu(false);
    }
}

void PanelEpisodesCollection::ShowPanel() {
    const GameSettingManager* settings = GameSettingManager::Instance();
    const bool atOnce = settings && settings->LoadEpisodeMenu();
    PanelFade::Show(this, canvas.get(), canvasGp.get(), atOnce ? 0 : timeShowFade);
    if (isBuild) {
        UpdateScrollRect();
    } else {
        BuildEpisodeButtons();
        Invoke([this] { UpdateScrollRect(); }, kBuildScrollDelay);
    }
}

void PanelEpisodesCollection::OnClose() {
    PanelFade::Close(this, canvas.get(), canvasGp.get(), timeShowFade);
}

void PanelEpisodesCollection::OnSelectEpisode(const EpisodeNormalMode& episode, const EpisodeSaveData& save) {
    // Must come before the level panel opens: that panel receives only the save record and takes
    // the episode's title and levels from the settings.
    if (GameSettingManager* settings = GameSettingManager::Instance()) settings->SetEpisode(episode);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySfx(SoundType::PRESS_BUTTON);
    if (PanelLevelsCollection* levels = pnlLevels.get()) levels->ShowPanel(save);
}

void PanelEpisodesCollection::UpdateScrollRect() {
    eng::ScrollRect* scroll = scrollRect.get();
    if (!scroll) return;
    // Position 1 is the start of the list and 0 its end, which is why ScrollTarget subtracts the
    // open share from 1.
    const float from = scroll->verticalNormalizedPosition();
    if (from == 0) return;
    eng::Ref<eng::ScrollRect> target = scroll;
    eng::GameObject* owner = scroll->gameObject();
    // Stops a scroll left from an earlier showing, which would otherwise set the position in turn
    // with the new one.
    owner->world()->tweens().Cancel(owner);
    owner->world()
        ->tweens()
        .Value(owner, from, ScrollTarget(), kScrollSeconds)
        .Ease(eng::Ease::InOutCubic)
        .IgnoreTimeScale()
        .OnUpdate([target](float v) {
            if (eng::ScrollRect* s = target.get()) s->SetVerticalNormalizedPosition(v);
        });
}

void PanelEpisodesCollection::BuildEpisodeButtons() {
    const GameSettingManager* settings = GameSettingManager::Instance();
    eng::RectTransform* content = contentBlockEpisodes.get();
    // Leaves isBuild false, so the next ShowPanel tries to build again.
    if (!settings || !content) return;
    std::vector<EpisodeNormalMode> episodes = settings->CollectionEpisodes();
    std::stable_sort(episodes.begin(), episodes.end(),
                     [](const EpisodeNormalMode& a, const EpisodeNormalMode& b) {
                         return a.numberEpisode < b.numberEpisode;
                     });
    const PlayerSaveData save = CurrentSave();
    eng::Transform* parent = &content->transform();

    // i is the position in the sorted list, counted from 1 and including locked episodes; built
    // counts the open entries that were really made.
    int i = 0, built = 0;
    bool stopped = false;
    for (const EpisodeNormalMode& episode : episodes) {
        ++i;
        // The loop ends at the first episode past the limit, with i already counting it. With
        // showOnly 12 and 3 open entries this gives 3 / 13, about 0.23, and a scroll target of
        // about 0.77. When too few are open the share stays 0 and the target is 1, the start of
        // the list.
        if (showOnly >= 1 && i > showOnly) {
            if (built > episodeScrollCountIgnore) percentNormEpisodeUnlock = static_cast<float>(built) / i;
            stopped = true;
            break;
        }
        // With 2 episodes completed, numbers 1 to 3 are open. The test override compares the list
        // position i instead of the episode number, and ignores the save.
        const bool open = testUnlockEpisode <= 0 ? episode.numberEpisode <= save.episodesCompleted + 1
                                                 : i <= testUnlockEpisode;
        if (open) {
            BlockEpisodeHandler* block = eng::Instantiate(blockEpisodePrefab, parent);
            if (!block) continue;
            block->gameObject()->SetActive(true);
            // An episode with no stored record gets an empty one from RecordOf, so the entry can
            // be loaded either way.
            block->LoadBlock(episode, RecordOf(save, episode.typeConstelation));
            block->OnSelect.Add(this, &PanelEpisodesCollection::OnSelectEpisode);
            block->gameObject()->SetName(eng::Format("Episode-{0}-[{1}]", episode.numberEpisode,
                                                     TypeConstelationName(episode.typeConstelation)));
            ++built;
        } else if (eng::GameObject* lock = eng::Instantiate(blockUnlockPrefab, parent)) {
            lock->SetName(eng::Format("unlock [{0}]", i));
            lock->SetActive(true);
        }
    }
    // A list that holds every episode still scrolls to the open ones: the final block counts as
    // the position after the last episode, as the first episode left out would.
    if (!stopped && built > episodeScrollCountIgnore)
        percentNormEpisodeUnlock = static_cast<float>(built) / static_cast<float>(i + 1);
    if (eng::GameObject* final = eng::Instantiate(blockFinalLevelPrefab, parent)) final->SetActive(true);
    isBuild = true;
}

}  // namespace sv
