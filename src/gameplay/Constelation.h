#pragma once
// The board: a movable frame holding the blocks of the level. It sets the level's hit-point strength,
// creates rows from the level controller's row table as they come down to the start line, moves down
// one row step after every volley, keeps registers of the live blocks by row and by cell, removes
// rows for the continue and the row power-up, and draws the constellation lines between freed stars.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/LevelData.h"
#include "engine/core/CallbackList.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Prefab.h"
#include "engine/time/Tween.h"

namespace eng {
class LineRenderer;
}

namespace sv {

class Block;

class Constelation : public eng::Component {
  public:
    /// World units: the board moves down this much per push-down step; also the drawn size of the
    /// rectangle and triangle kinds.
    static constexpr float distance = 0.45f;

    // Settings.
    /// Easing of the one-row push-down animation.
    eng::Ease tweenPushdown = eng::Ease::OutQuad;
    /// Development: every block gets 1 hit point.
    bool testweakBlock = false;
    /// Hit points added per Endless strength level.
    int nivelFactor = 8;
    /// Seconds: pause before each block destroyed by a row removal.
    float timeDestroyBlockContinue = 0.5f;
    /// Seconds: how long a constellation line takes to grow.
    float timeLineConnectStar = 0.25f;
    /// Template of a constellation line.
    eng::Prefab<eng::LineRenderer> lineStarPrefab;
    /// The start line: a row is created only when its world Y is at or below this object's.
    eng::Ref<eng::GameObject> startBlockPosition;
    /// World Y at which the lowest row of a level is placed when the level starts.
    float initialAdjust = 0;
    /// Seconds: delay before the initial rows, and fade-in time of a new block.
    float blockRowDelayStart = 0.5f;
    /// Seconds: duration of the one-row push-down animation.
    float moveDownTime = 0.25f;
    /// Board configuration asset.
    std::shared_ptr<sv::LevelData> levelData = std::make_shared<sv::LevelData>();
    /// Hit points taken off the Endless strength.
    int downHP = 3;
    /// Hit-point base of the current level.
    int valorStar = 0;
    /// Subtracted from valorStar for ordinary blocks.
    int numberadd = 0;

    /// One-shot handlers, run when the initial rows stand and the start animation has ended.
    eng::CallbackList<> OnInitialRowsEndTrigger;

    sv::LevelData& LevelData() { return *levelData; }
    int NTurn() const { return nTurn; }
    /// The board is setting up or removing rows: no shooting.
    bool InInitialRows() const { return itsLevelBusy; }
    const std::map<std::string, eng::Ref<Block>>& DicBlockPosCell() const { return dicBlockPosCell; }
    /// Blocks by the row they were created in, lowest row first.
    const std::map<int, std::vector<eng::Ref<Block>>>& ListBlockActive() const { return listBlockActive; }
    int RowsDestroyContinue() const { return rowsDestroyContinue; }
    int CountRowsStart() const { return countRowsStart; }

    void StartNewTurn();
    eng::Routine InitiatRow();
    void EndInitialRows();
    void PushDownCells(int rowCreated);
    void CrearNextRow();
    Block* CreateBlock(eng::Vec3 pos, Block* blockRef);
    void RemoveBlockActive(Block* block);
    /// Lowest row that still has a live block (and that block), or -1 and null.
    int GetIndexLowerRow(Block*& blockRef) const;
    /// Destroys the live blocks of a row one by one, then calls onFinish.
    eng::Routine RemoveRowPowerUp(int indexLowerRow, std::function<void()> onFinish);
    void ContinueTurn(std::function<void()> onFinish);
    void ResetBlockActive();
    void ClearLineStar();
    void CheckDrawLine(Block* block);
    void CrearLinea(Block* blockA, Block* blockB);
    eng::Routine MoveLineRutine(eng::Ref<Block> blockA, eng::Ref<Block> blockB,
                                eng::Ref<eng::LineRenderer> line);

    void Awake() override;
    void Start() override;

  private:
    eng::Routine RemoveLowerRows(int count, std::function<void()> onFinish);
    float StartLineY() const;
    void FinishPushDownTween();

    int nTurn = 0;
    std::map<int, std::vector<eng::Ref<Block>>> listBlockActive;
    std::map<std::string, eng::Ref<Block>> dicBlockPosCell;
    std::vector<eng::Ref<eng::LineRenderer>> lineStarConnCreated;
    std::vector<std::string> linesCreatedID;
    bool itsLevelBusy = true;
    bool lineTemplateReported = false;
    int rowsDestroyContinue = 0;
    int countRowsStart = 0;
    std::optional<int> ballsCount;
    int tweenPushId = -1;
    eng::Vec3 pushTarget{};
};

}  // namespace sv
