#pragma once
// One entry of the level list: the level's number (or, for the last level of the episode, the
// constellation's thumbnail), the stars won, a reward icon and a marker on the next level to play.
// A level that cannot be played yet is dimmed and its button does not react; a tap on it raises
// OnSelectLocked, so that the list can say why. A press raises OnSelectLevel with the level and its
// stored result.
#include <optional>

#include "data/LevelNormalMode.h"
#include "data/LevelSaveData.h"
#include "engine/core/CallbackList.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

namespace eng {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace eng

namespace sv {

class BlockNivelHandler : public eng::Component, public eng::IPointerClickHandler {
  public:
    /// An empty and a full star image; one of them shows.
    struct PairStarImage {
        eng::Ref<eng::Image> empty;
        eng::Ref<eng::Image> full;
        void Show(bool isFull) const;
        void Hide() const;
    };

    /// The marker of the next level to play.
    eng::Ref<eng::GameObject> currentAnimSelect;
    eng::Ref<eng::Text> txtLevelNumber;
    PairStarImage star1, star2, star3;
    /// The constellation's thumbnail, shown on the last level.
    eng::Ref<eng::Image> imgConstellation;
    eng::Ref<eng::Image> imgReward;

    using SelectList = eng::CallbackList<const LevelNormalMode&, const std::optional<LevelSaveData>&>;
    SelectList OnSelectLevel = SelectList::WithNoOp();
    /// A tap on a level that cannot be played yet.
    eng::CallbackList<const LevelNormalMode&> OnSelectLocked;

    void Awake() override;
    /// Shows the level with its stored result; `isAvailable` tells whether it can be played.
    void Build(const LevelNormalMode& dataLvl, const std::optional<LevelSaveData>& saveLvl, bool isAvailable);
    void OnSelect();
    /// Taps reach the entry whether or not its button reacts; only a locked level's are taken here.
    void OnPointerClick(const eng::PointerEventData& data) override;
    bool IsAvailable() const { return isAvailable; }

    eng::Button* BtnRef() const { return btnRef.get(); }
    const LevelNormalMode& CurrentLvl() const { return currentLvl; }
    const std::optional<LevelSaveData>& CurrentSave() const { return currentSave; }

  private:
    eng::Ref<eng::Button> btnRef;
    LevelNormalMode currentLvl;
    std::optional<LevelSaveData> currentSave;
    bool isAvailable = false;
};

}  // namespace sv
