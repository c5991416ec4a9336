#pragma once
// The star grid: a user-interface picture of a level's constellation. A fixed 15 x 13 lattice of star
// images, one per cell of the level grid, of which only the level's stars are lit, joined by lines,
// with the constellation's artwork. Drawn when a level starts and revealed when it is complete; the
// collection shows a finished constellation with a copy of it.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "data/StateLevel.h"
#include "engine/core/CallbackList.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Prefab.h"

namespace eng {
class Animator;
class Canvas;
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Text;
class UIPolyline;
}  // namespace eng

namespace sv {

class StarColumnController;
class StarDrawController;

class StarGridController : public eng::Component {
  public:
    enum class ModoAnim {
        Ninguno = 0,   ///< draw, no sequence
        Start = 1,     ///< draw, then the start sequence
        Complete = 2,  ///< no drawing, the complete sequence only
    };

    static constexpr const char* START_LEVEL = "startLevel";
    static constexpr const char* COMPLETE_LEVEL = "completeLevel";

    // Scene settings.
    /// The constellation's artwork; may be absent.
    eng::Ref<eng::Image> imgConstelationArtRef;
    /// Title shown by the complete sequence.
    eng::Ref<eng::Text> txtStageClearTitle;
    /// Constellation name shown by the complete sequence.
    eng::Ref<eng::Text> txtConstelationName;
    /// Badge announcing a newly won constellation.
    eng::Ref<eng::GameObject> goNewConstelation;
    /// Template of one connecting line.
    eng::Prefab<eng::UIPolyline> lineStarConnect;
    /// Parent of every line.
    eng::Ref<eng::RectTransform> lineContent;
    /// Template of one column of the lattice.
    eng::Prefab<StarColumnController> starColTemplate;
    /// Parent of the columns; its layout arranges them.
    eng::Ref<eng::RectTransform> starColContent;
    /// Plays the two sequences; their clips call EndStartLevelAnim and EndCompleteLevelAnim at their ends.
    eng::Ref<eng::Animator> animator;
    /// Where the artwork of a constellation comes from; none means the grid shows no artwork.
    std::function<eng::SpriteRef(const StateLevel&)> loadArtConstelation;

    /// One-shot lists, run and emptied when the start / complete clip ends.
    eng::CallbackList<> OnStartAnimEndTrigger;
    eng::CallbackList<> OnCompleteAnimEndTrigger;

    /// Draws the level and runs the chosen sequence; onComplete runs once, when the sequence ends
    /// (0.15 s later for Ninguno), never before this call has returned.
    void DrawConstelation(const StateLevel& level, ModoAnim modo, std::function<void()> onComplete,
                          bool isNewLevel);
    /// Called by the end of the start clip.
    void EndStartLevelAnim();
    /// Called by the end of the complete clip.
    void EndCompleteLevelAnim();

    /// Switches every star off, forgets the lit ones and hides every line.
    void ClearAllStar();
    /// The star of a cell, or null when the cell is not on the lattice.
    StarDrawController* GetStar(const std::string& posCell) const;

    eng::Canvas* Canvas();
    eng::CanvasGroup* CanvasGp();

    bool IsInit() const { return isInit; }
    const std::vector<eng::Ref<StarColumnController>>& ListStarColumns() const { return listStarColumns; }
    const std::vector<eng::Ref<eng::UIPolyline>>& ListLineConnect() const { return listLineConnect; }
    /// The lit stars of the last draw, by cell.
    const std::map<std::string, eng::Ref<eng::RectTransform>>& DicPosCellActice() const {
        return dicPosCellActice;
    }

  private:
    void Init();
    eng::Routine DrawConstRutine(StateLevel level, ModoAnim modo, std::function<void()> onEnd,
                                 bool isNewLevel);
    void LightStars(const StateLevel& level);
    void DrawLineStar(const StateLevel& level);
    void ShowArt(const StateLevel& level);
    eng::UIPolyline* GetLine();
    /// Lays the lattice out now, so star positions can be read in the frame it changed.
    void RebuildLattice() const;
    void OnStartLevel(std::function<void()> onEnd);
    void OnCompleteLevel(std::function<void()> onEnd, bool isNewLevel, TypeConstelation type);
    void SetLabelsShown(bool shown);

    std::vector<eng::Ref<StarColumnController>> listStarColumns;
    std::vector<eng::Ref<eng::UIPolyline>> listLineConnect;
    std::map<std::string, eng::Ref<eng::RectTransform>> dicPosCellActice;
    bool isInit = false;
    eng::Ref<eng::Canvas> canvas;
    eng::Ref<eng::CanvasGroup> canvasGp;
};

}  // namespace sv
