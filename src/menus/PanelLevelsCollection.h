#pragma once
// The level list of the chosen episode, shown over the episode list and cross-faded against it.
// Entries are made once per level number and reused; their contents are rebuilt at every showing.
// Choosing a playable level stores the choice in the game settings and loads the gameplay scene.
#include <map>
#include <optional>

#include "core/IOverlayCanvas.h"
#include "data/EpisodeNormalMode.h"
#include "data/EpisodeSaveData.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"

namespace eng {
class Button;
class Canvas;
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace eng

namespace sv {

class BlockNivelHandler;

class PanelLevelsCollection : public eng::Component, public IOverlayCanvas {
  public:
    /// Test switch: every level can be played.
    bool testAllLevels = false;
    /// Seconds of the cross-fade.
    float timeShowFade = 0.25f;
    eng::Ref<eng::Text> txtTitle;
    eng::Ref<eng::Text> txtSubtitle;
    eng::Prefab<BlockNivelHandler> blockNivelPrefab;
    eng::Ref<eng::RectTransform> blockLevelContent;
    eng::Ref<eng::Button> btnClose;
    /// Says why a tapped level cannot be played yet ("lv_locked_hint" with the level to win first),
    /// then fades away.
    eng::Ref<eng::Text> txtLockedHint;
    /// Seconds the hint stays before it fades.
    float lockedHintSeconds = 2.5f;
    /// The episode panel's group, faded out while this panel fades in.
    eng::Ref<eng::CanvasGroup> canvasEpisodeSelect;

    void Awake() override;

    void ShowPanel(const EpisodeSaveData& epiSave);
    void OnClose();
    void OnCompleteFadeClose();
    /// This panel's alpha := value, the episode panel's := 1 - value.
    void UpdateAlphaCanvas(float value);
    void BuildBlockLevels(const EpisodeNormalMode& episode, const EpisodeSaveData& epiSave);
    /// The entry of that level number, shown again; made and registered the first time.
    BlockNivelHandler* GetBlock(const LevelNormalMode& levelDat);
    void OnSelectLevelBlock(const LevelNormalMode& levelDat, const std::optional<LevelSaveData>& save);
    void OnSelectLockedBlock(const LevelNormalMode& levelDat);
    void ActionOnCanvas() override { OnClose(); }

    /// The entry of a level number, or null.
    BlockNivelHandler* Block(int nivel) const;
    bool IsShown() const;

  private:
    eng::Ref<eng::Canvas> canvas;
    eng::Ref<eng::CanvasGroup> canvasGp;
    std::map<int, eng::Ref<BlockNivelHandler>> dicBlocksLvl;
};

}  // namespace sv
