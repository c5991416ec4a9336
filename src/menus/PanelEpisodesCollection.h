#pragma once
// The episode list of the main menu: an entry for each open episode, a lock placeholder for each
// closed one, and a block that ends the list. An episode is open once the one before it has been
// finished (its last level completed). Choosing an entry opens its level list over this panel.
// Coming back from a Normal-mode level, the panel (and the level list of the episode played)
// reopens at once, without fading, as the game settings ask.
#include "core/IOverlayCanvas.h"
#include "data/EpisodeNormalMode.h"
#include "data/EpisodeSaveData.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"

namespace eng {
class Button;
class Canvas;
class CanvasGroup;
class GameObject;
class RectTransform;
class ScrollRect;
}  // namespace eng

namespace sv {

class BlockEpisodeHandler;
class PanelLevelsCollection;
struct PlayerSaveData;

class PanelEpisodesCollection : public eng::Component, public IOverlayCanvas {
  public:
    /// The list scrolls to the open episodes only when more than this many are open.
    int episodeScrollCountIgnore = 0;
    /// Test override: when 1 or more, exactly the first that many episodes are open.
    int testUnlockEpisode = 3;
    /// How many episodes the list holds; 0 or less for all.
    int showOnly = 12;
    /// Seconds of the panel's fade.
    float timeShowFade = 0.25f;
    eng::Prefab<BlockEpisodeHandler> blockEpisodePrefab;
    eng::Prefab<eng::GameObject> blockUnlockPrefab;
    eng::Prefab<eng::GameObject> blockFinalLevelPrefab;
    /// Parent of the entries, in list order.
    eng::Ref<eng::RectTransform> contentBlockEpisodes;
    eng::Ref<eng::Button> btnClose;
    eng::Ref<PanelLevelsCollection> pnlLevels;
    eng::Ref<eng::Canvas> canvas;
    eng::Ref<eng::CanvasGroup> canvasGp;
    eng::Ref<eng::ScrollRect> scrollRect;

    void Awake() override;
    void Start() override;

    void ShowPanel();
    void OnClose();
    void OnSelectEpisode(const EpisodeNormalMode& episode, const EpisodeSaveData& save);
    /// Scrolls towards the open episodes (none while the list sits exactly at 0: nothing to scroll).
    void UpdateScrollRect();
    void BuildEpisodeButtons();
    void ActionOnCanvas() override { OnClose(); }

    bool IsBuild() const { return isBuild; }
    float PercentNormEpisodeUnlock() const { return percentNormEpisodeUnlock; }
    /// The scroll position UpdateScrollRect heads for.
    float ScrollTarget() const { return 1 - percentNormEpisodeUnlock; }

    /// The stored record of an episode, or an empty record of its constellation.
    static EpisodeSaveData RecordOf(const PlayerSaveData& save, TypeConstelation type);

  private:
    bool isBuild = false;
    float percentNormEpisodeUnlock = 0;
};

}  // namespace sv
