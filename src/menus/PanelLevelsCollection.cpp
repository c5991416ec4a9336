/*
 * Shows the levels of the current episode through entries kept by level number, and passes a
 * chosen level to the gameplay scene by way of the settings. One fade value drives this panel and
 * the episode panel in opposite directions, while their interactable flags are switched so that
 * the list in use takes the input. Closing hides the entries once the fade is over, and GetBlock
 * brings back those the next episode needs.
 */
#include "menus/PanelLevelsCollection.h"

#include <algorithm>

#include "audio/SoundManager.h"
#include "core/LoadSceneManager.h"
#include "core/SceneController.h"
#include "data/GameSettingManager.h"
#include "data/Localization.h"
#include "engine/core/Format.h"
#include "engine/ui/UI.h"
#include "menus/BlockNivelHandler.h"
#include "menus/PanelFade.h"

namespace sv {

void PanelLevelsCollection::Awake() {
    // Set up at creation rather than start, so the episode panel may open this one from its own
    // start (coming back from a level) in any order.
    canvas = GetComponent<eng::Canvas>();
    canvasGp = GetComponent<eng::CanvasGroup>();
    if (eng::Canvas* c = canvas.get()) c->SetEnabled(false);
    if (eng::CanvasGroup* g = canvasGp.get()) g->alpha = 0;
    if (eng::Button* b = btnClose.get()) b->onClick.Add(this, &PanelLevelsCollection::OnClose);
}

// Stays true during the fade-out, since the canvas is disabled only at its end.
bool PanelLevelsCollection::IsShown() const {
    const eng::Canvas* c = canvas.get();
    return c && c->enabled();
}

void PanelLevelsCollection::ShowPanel(const EpisodeSaveData& epiSave) {
    if (SceneController* scene = SceneController::Instance()) scene->AddOverlay(this);
    // The episode panel keeps its canvas enabled underneath, so its input has to be turned off
    // here until OnClose gives it back.
    if (eng::CanvasGroup* episodes = canvasEpisodeSelect.get()) episodes->interactable = false;
    if (eng::CanvasGroup* g = canvasGp.get()) g->interactable = true;
    if (eng::Canvas* c = canvas.get()) c->SetEnabled(true);
    const GameSettingManager* settings = GameSettingManager::Instance();
    const bool atOnce = settings && settings->LoadLevelsMenu();
    // The fade belongs to this panel's game object, as does the one in OnClose, so whichever
    // starts later replaces the other.
    PanelFade::Value(gameObject(), 0, 1, atOnce ? 0 : timeShowFade,
                     [this](float v) { UpdateAlphaCanvas(v); });

    const EpisodeNormalMode episode = settings ? settings->CurrentEpisode() : EpisodeNormalMode{};
    if (eng::Text* t = txtTitle.get()) t->text = Localization::GetConstelationName(episode.typeConstelation);
    if (eng::Text* t = txtSubtitle.get())
        t->text = Localization::GetConstelationSubtitle(episode.typeConstelation);
    BuildBlockLevels(episode, epiSave);
}

void PanelLevelsCollection::UpdateAlphaCanvas(float value) {
    if (eng::CanvasGroup* g = canvasGp.get()) g->alpha = value;
    if (eng::CanvasGroup* episodes = canvasEpisodeSelect.get()) episodes->alpha = 1 - value;
}

void PanelLevelsCollection::BuildBlockLevels(const EpisodeNormalMode& episode,
                                             const EpisodeSaveData& epiSave) {
    // New entries are made in the order of the loop below, so sorting first puts them in level
    // order under their parent.
    std::vector<LevelNormalMode> levels = episode.levelsData;
    std::stable_sort(levels.begin(), levels.end(),
                     [](const LevelNormalMode& a, const LevelNormalMode& b) { return a.nivel < b.nivel; });
    for (const LevelNormalMode& level : levels) {
        std::optional<LevelSaveData> save = epiSave.GetLevel(level.nivel);
        // A level without blocks could never be played: it is dimmed like a closed one.
        const bool playable = !level.stateLevel.blockData.empty();
        // The test switch overrides the save but not the check for blocks, so an empty level stays
        // closed even with testAllLevels on.
        const bool available = playable && (testAllLevels || epiSave.IsLevelAvailable(level.nivel));
        if (BlockNivelHandler* entry = GetBlock(level)) entry->Build(level, save, available);
    }
}

BlockNivelHandler* PanelLevelsCollection::GetBlock(const LevelNormalMode& levelDat) {
    // Block gives null both for an unknown number and for an entry that no longer exists, so
    // either case leads to a new entry that replaces the stored one.
    if (BlockNivelHandler* entry = Block(levelDat.nivel)) {
        entry->gameObject()->SetActive(true);
        return entry;
    }
    eng::RectTransform* content = blockLevelContent.get();
    BlockNivelHandler* entry =
        eng::Instantiate(blockNivelPrefab, content ? &content->transform() : &transform());
    if (!entry) return nullptr;
    entry->gameObject()->SetActive(true);
    // Subscribed only when the entry is made; doing it on reuse as well would add the handlers
    // again at each showing.
    entry->OnSelectLevel.Add(this, &PanelLevelsCollection::OnSelectLevelBlock);
    entry->OnSelectLocked.Add(this, &PanelLevelsCollection::OnSelectLockedBlock);
    entry->gameObject()->SetName(eng::Format("block_nvl - {0}", levelDat.nivel));
    dicBlocksLvl[levelDat.nivel] = entry;
    return entry;
}

BlockNivelHandler* PanelLevelsCollection::Block(int nivel) const {
    auto it = dicBlocksLvl.find(nivel);
    return it == dicBlocksLvl.end() ? nullptr : it->second.get();
}

void PanelLevelsCollection::OnSelectLevelBlock(const LevelNormalMode& levelDat,
                                               const std::optional<LevelSaveData>& save) {
    GameSettingManager* settings = GameSettingManager::Instance();
    if (!settings) return;
    // The gameplay scene is loaded without arguments, so the save, the level and the mode must all
    // be in the settings before LoadScene.
    settings->SetCurrentSaveLevel(save);
    settings->SetLevel(levelDat);
    settings->SwitchMode(GameMode::Normal);
    // The list leaves the screen: a second press must not choose again.
    if (eng::CanvasGroup* g = canvasGp.get()) g->interactable = false;
    if (LoadSceneManager* scenes = LoadSceneManager::Instance())
        scenes->LoadScene(LoadSceneManager::Scenes::Gameplay);
}

// Names the level to win first: a press on locked level 5 names level 4. The lower bound of 1
// keeps level 1, which is locked when it has no blocks, from naming a level 0.
void PanelLevelsCollection::OnSelectLockedBlock(const LevelNormalMode& levelDat) {
    eng::Text* hint = txtLockedHint.get();
    if (!hint) return;
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySfx(SoundType::PRESS_BUTTON);
    // Levels open one after the other: the one before must be won first.
    hint->text = eng::Format(Localization::GetText("lv_locked_hint"), std::max(1, levelDat.nivel - 1));
    hint->SetEnabled(true);
    eng::Ref<eng::Text> label = hint;
    constexpr float kFade = 0.5f;
    // With the default hold of 2.5 seconds the whole run lasts 3 seconds.
    const float total = lockedHintSeconds + kFade;
    // The value is the time since the tap: shown at once, held, then faded over the last part.
    PanelFade::Value(hint->gameObject(), 0, total, total, [label, total](float t) {
        if (eng::Text* l = label.get()) l->color.a = std::clamp((total - t) / kFade, 0.0f, 1.0f);
    });
}

void PanelLevelsCollection::OnClose() {
    if (SceneController* scene = SceneController::Instance()) scene->RemoveOverlay(this);
    // The episode list takes input again as soon as the close begins, not when the fade ends.
    if (eng::CanvasGroup* episodes = canvasEpisodeSelect.get()) episodes->interactable = true;
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySfx(SoundType::PRESS_BUTTON);
    if (eng::CanvasGroup* g = canvasGp.get()) g->interactable = false;
    PanelFade::Value(
        gameObject(), 1, 0, timeShowFade, [this](float v) { UpdateAlphaCanvas(v); },
        [this] { OnCompleteFadeClose(); });
}

void PanelLevelsCollection::OnCompleteFadeClose() {
    if (eng::Canvas* c = canvas.get()) c->SetEnabled(false);
    // Entries are hidden, not destroyed, so they can be reused. If the next episode has fewer
    // levels, the numbers it lacks stay hidden, because only GetBlock switches an entry on.
    for (auto& [nivel, entry] : dicBlocksLvl)
        if (BlockNivelHandler* e = entry.get()) e->gameObject()->SetActive(false);
}

}  // namespace sv
