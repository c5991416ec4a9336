/*
 * Builds the board of blocks and moves it. StartNewTurn fixes the hit-point base and the frame's
 * start height; after a delay PushDownCells creates the rows that have reached the start line and
 * steps the frame down. CrearNextRow fills two registers, by row and by cell name, which row
 * removal and line drawing then search. itsLevelBusy holds from the clearing of the board until
 * EndInitialRows, and again while a row is being removed.
 */
#include "gameplay/Constelation.h"

#include <algorithm>

#include "core/Events.h"
#include "core/PoolManager.h"
#include "data/GameMode.h"
#include "data/GameSettingManager.h"
#include "data/RemoteSettingManager.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/render/Renderers.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "gameplay/Block.h"
#include "gameplay/GameManager.h"
#include "launcher/BallLauncher.h"
#include "powerups/PowerUpManager.h"
#include "ui/UIManager.h"

namespace sv {
namespace {

bool Contains(const std::vector<std::string>& list, const std::string& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

void Constelation::Awake() {
    // Without remote settings both counts stay 0, so the level starts with no row created.
    if (auto* remote = RemoteSettingManager::Instance()) {
        rowsDestroyContinue = remote->Gameplay_rows_destroy_continue();
        countRowsStart = remote->Gameplay_rows_start();
    }
    itsLevelBusy = true;
}

void Constelation::Start() {
    // For the life of the scene: the board stays busy until the level's start animation has ended.
    if (auto* gm = GameManager::Instance(); gm && gm->uiManager)
        gm->uiManager->OnEndStartAnim.Add(this, &Constelation::EndInitialRows);
}

float Constelation::StartLineY() const {
    // When no start line object is set, the frame's own height serves, and rows with a local Y
    // above 0 have to wait.
    return startBlockPosition ? startBlockPosition->transform().position().y : transform().position().y;
}

// Starting a level.

void Constelation::StartNewTurn() {
    // nTurn is added to the hit points of new ordinary blocks, so each level begins again from its
    // own base.
    nTurn = 0;
    // The launcher's ball count at the first level of the scene: the balls it is made with.
    if (!ballsCount) {
        auto* remote = RemoteSettingManager::Instance();
        ballsCount = remote ? remote->Gameplay_balls_start() : 0;
    }
    auto* gm = GameManager::Instance();
    auto* settings = GameSettingManager::Instance();
    if (settings && settings->CurrentMode() == GameMode::Endless) {
        // With 1 ball, nivelFactor 8, a LevelPoint of 2 and downHP 3 the base is 1 + 16 - 3 = 14.
        valorStar = *ballsCount + nivelFactor * (gm ? gm->LevelPoint() : 0) - downHP;
    } else if (settings) {
        valorStar = settings->CurrentLevelSelect().blockStartLife;
    }
    // Every block starts with at least one hit point, as the balance values do.
    if (const int startLife = eng::mathf::AddSaturated(valorStar, -numberadd); startLife < 1) {
        eng::LogWarning(eng::Format("Vida inicial de los bloques {0} menor que 1: se usa 1", startLife));
        // Adding numberadd back makes valorStar - numberadd come out as 1, the value CrearNextRow
        // hands to SetHits.
        valorStar = eng::mathf::AddSaturated(1, numberadd);
    }
    // Record positions are local to this frame, so taking off the lowest Y puts that row at
    // initialAdjust: with a lowest Y of -2 and initialAdjust 3 the frame goes to 5, and 5 - 2 = 3.
    transform().SetPosition({0, initialAdjust - (gm ? gm->CurrentLowerY() : 0), 0});
    StartCoroutine(InitiatRow());
    if (BallLauncher* launcher = gm ? gm->BLauncher() : nullptr) launcher->CheckReturn();
}

eng::Routine Constelation::InitiatRow() {
    if (auto* gm = GameManager::Instance(); gm && gm->BLauncher()) gm->BLauncher()->CheckReturn();
    co_await eng::WaitForSeconds{blockRowDelayStart};
    PushDownCells(countRowsStart);
    if (auto* gm = GameManager::Instance(); gm && gm->uiManager) gm->uiManager->ShowStartLevelAnim();
}

void Constelation::EndInitialRows() {
    itsLevelBusy = false;
    if (OnInitialRowsEndTrigger.Empty()) return;
    OnInitialRowsEndTrigger.Invoke();
    OnInitialRowsEndTrigger.Clear();
}

// Pushing down.

void Constelation::FinishPushDownTween() {
    // tweenPushId keeps the id of a finished tween, so the id alone does not show that one is
    // still running.
    if (tweenPushId < 0 || !eng::Tweens().IsTweening(tweenPushId)) return;
    eng::Tweens().Cancel(tweenPushId);
    transform().SetPosition(pushTarget);
}

void Constelation::PushDownCells(int rowCreated) {
    if (PowerUpManager* inventory = PowerUpManager::Instance())
        inventory->ResetPowerUp(PowerUpType::SuperBall);
    if (GameManager* gm = GameManager::Instance()) gm->StartCheckObstacleSpawner();
    // A push-down still animating ends where it was going, so the board never drifts off its rows.
    FinishPushDownTween();
    // Kept because the loop moves the frame at once; a single step is put back here and then
    // animated.
    eng::Vec3 p0 = transform().position();
    for (int i = 0; i < rowCreated; ++i) {
        // The row is tested at the height before the step. nTurn rises even when no row was due;
        // starting from 0, three due rows get 0, 1 and 2 extra hit points.
        CrearNextRow();
        ++nTurn;
        transform().SetPosition(transform().position() - eng::Vec3{0, distance, 0});
    }
    // Several steps at once leave the frame at its final place without animation.
    if (rowCreated == 1) {
        pushTarget = transform().position();
        transform().SetPosition(p0);
        tweenPushId = eng::Tweens().Move(gameObject(), pushTarget, moveDownTime).Ease(tweenPushdown).id();
    }
    levelData->EndTurn();
    // Sent without waiting for the push-down tween to end.
    Events::PostTurnStart.Invoke();
}

void Constelation::CrearNextRow() {
    auto* gm = GameManager::Instance();
    if (!gm) return;
    int r = gm->IndexCurrentRow();
    const auto& rows = gm->BlockDatasGrid();
    // Once the whole table has been created, later push-downs just move the board.
    if (r < 0 || r >= static_cast<int>(rows.size())) return;
    auto* pool = PoolManager::Instance();
    const std::vector<BlockData>& row = rows[static_cast<size_t>(r)];
    for (size_t i = 0; i < row.size(); ++i) {
        // The records of a row share one Y, so the check below stops at the first one, before a
        // block is taken from the pool, or lets the whole row through.
        const BlockData& record = row[i];
        eng::Vec3 local{record.GetX(), record.GetY(), 0};
        // Not due yet: the row waits for a later push-down.
        if (transform().TransformPoint(local).y > StartLineY()) return;
        Block* block = pool ? pool->GetBlock(record.blockType) : nullptr;
        if (!block) continue;
        block->gameObject()->SetName(eng::Format("B_[{0},{1}]", r, i));
        CreateBlock(local, block);
        if (record.blockType == CellType::BlockStart) {
            block->SetHits(1, 0, false);
        } else {
            // With a base of 14, numberadd 0 and nTurn 2 a block gets 16 hit points, or 32 when
            // doubled.
            bool doble = eng::Random::Value() < levelData->dobleHPBrickProbability;
            block->SetHits(eng::mathf::AddSaturated(valorStar, -numberadd), nTurn, doble);
            if (testweakBlock) block->SetHits(1, 0, false);
        }
        ++block->pointScore;
        block->posCell = record.posCell;
        block->ListTarget() = record.relationShip;
        listBlockActive[r].emplace_back(block);
        dicBlockPosCell[block->posCell] = block;
        block->FadeIn(blockRowDelayStart);
    }
    // Reached only when the row was due; the early return leaves the index alone, so the next step
    // tries the same row again.
    gm->NextRowIndex();
}

Block* Constelation::CreateBlock(eng::Vec3 pos, Block* blockRef) {
    CellType kind = blockRef->BlockType();
    // Plain blocks and stars take their size from the board asset, the other kinds from the class
    // constant that is also the push-down step.
    float size = (kind == CellType::Block || kind == CellType::BlockStart) ? levelData->distance : distance;
    blockRef->transform().SetParent(&transform(), true);
    blockRef->transform().SetLocalPosition({pos.x, pos.y, 0});
    blockRef->ReScale(size);
    return blockRef;
}

// Registers.

void Constelation::RemoveBlockActive(Block* block) {
    if (!block) return;
    for (auto& [index, blocks] : listBlockActive) {
        auto it = std::find_if(blocks.begin(), blocks.end(), [block](const eng::Ref<Block>& b) {
            // Matched by cell name, not by pointer. A row whose last block goes keeps its empty
            // list in the map, which GetIndexLowerRow passes over.
            return b && b->posCell == block->posCell;
        });
        if (it == blocks.end()) continue;
        blocks.erase(it);
        dicBlockPosCell.erase(block->posCell);
        return;
    }
}

// The map runs by rising row number, and rows are numbered from the lowest up, so the first live
// block found settles the answer. Freed stars are still registered but are skipped through
// IsDestroy().
int Constelation::GetIndexLowerRow(Block*& blockRef) const {
    for (const auto& [index, blocks] : listBlockActive)
        for (const auto& b : blocks)
            if (b && b->gameObject()->activeSelf() && !b->IsDestroy()) {
                blockRef = b.get();
                return index;
            }
    blockRef = nullptr;
    return -1;
}

// Removing rows.

eng::Routine Constelation::RemoveRowPowerUp(int indexLowerRow, std::function<void()> onFinish) {
    itsLevelBusy = true;
    auto row = listBlockActive.find(indexLowerRow);
    std::vector<eng::Ref<Block>> blocks;
    // A copy, because RemoveBlockActive can erase from the registered list while this routine
    // waits.
    if (row != listBlockActive.end()) blocks = row->second;
    for (auto& block : blocks) {
        if (!block || !block->gameObject()->activeSelf() || block->IsDestroy()) continue;
        // Blocks already gone cost no time: a row with three live blocks at 0.5 s takes 1.5 s.
        co_await eng::WaitForSeconds{timeDestroyBlockContinue};
        if (block) block->DestroyBlock();
    }
    itsLevelBusy = false;
    if (onFinish) onFinish();
}

void Constelation::ContinueTurn(std::function<void()> onFinish) {
    // The row power-up clears the rows, with its effect, sound and shake, when the scene has one.
    if (PowerUpManager* inventory = PowerUpManager::Instance()) {
        inventory->RemoveRow(rowsDestroyContinue, std::move(onFinish));
        return;
    }
    StartCoroutine(RemoveLowerRows(rowsDestroyContinue, std::move(onFinish)));
}

eng::Routine Constelation::RemoveLowerRows(int count, std::function<void()> onFinish) {
    for (int i = 0; i < count; ++i) {
        Block* lowest = nullptr;
        // Looked up again each round, after the previous row has been cleared. With fewer live
        // rows than count the loop ends early and onFinish still runs.
        int index = GetIndexLowerRow(lowest);
        if (index < 0) break;
        // No callback is passed per row, so onFinish runs once, after the last one.
        co_await RemoveRowPowerUp(index, nullptr);
    }
    if (onFinish) onFinish();
}

void Constelation::ResetBlockActive() {
    for (auto& [index, blocks] : listBlockActive)
        for (auto& block : blocks)
            if (block) block->ResetBlock();
    listBlockActive.clear();
    dicBlockPosCell.clear();
    itsLevelBusy = true;
}

// Constellation lines.

void Constelation::ClearLineStar() {
    // Lines are switched off rather than destroyed, because CrearLinea reuses inactive ones.
    for (auto& line : lineStarConnCreated)
        if (line) line->gameObject()->SetActive(false);
    // Without this, a later level with the same cell names would have its lines turned away as
    // duplicates.
    linesCreatedID.clear();
}

void Constelation::CheckDrawLine(Block* block) {
    if (!block || !block->IsStar()) return;
    for (const auto& [index, blocks] : listBlockActive)
        for (const auto& a : blocks) {
            if (!a || !a->IsStar() || !a->IsDestroy()) continue;
            // A link may be recorded on either star, so both lists are checked. The two directions
            // have different names: a pair that lists each other gets two lines.
            if (Contains(a->ListTarget(), block->posCell)) CrearLinea(a.get(), block);
            if (Contains(block->ListTarget(), a->posCell)) CrearLinea(block, a.get());
        }
}

void Constelation::CrearLinea(Block* blockA, Block* blockB) {
    std::string id = "Linea_" + blockA->posCell + "-" + blockB->posCell;
    // When two linked stars fly at the same time, each arrival asks for the line; the second
    // request is dropped here.
    if (Contains(linesCreatedID, id)) {
        eng::LogWarning("Linea igual ya existe. Se descarta creacion de linea: <b>" + id + "</b>");
        return;
    }
    eng::LineRenderer* line = nullptr;
    for (auto& made : lineStarConnCreated)
        if (made && !made->gameObject()->activeSelf()) {
            line = made.get();
            break;
        }
    if (!line) {
        auto* gm = GameManager::Instance();
        line = eng::Instantiate(lineStarPrefab, gm ? &gm->transform() : nullptr);
        if (!line) {
            if (!lineTemplateReported)
                eng::LogWarning("Constelation: no hay plantilla de linea; las lineas no se dibujan");
            lineTemplateReported = true;
            return;
        }
        line->gameObject()->SetName(id);
        lineStarConnCreated.emplace_back(line);
    }
    // Recorded only once a line is in hand, so a missing template does not block the name.
    linesCreatedID.push_back(id);
    line->gameObject()->SetActive(true);
    StartCoroutine(MoveLineRutine(blockA, blockB, line));
}

eng::Routine Constelation::MoveLineRutine(eng::Ref<Block> blockA, eng::Ref<Block> blockB,
                                          eng::Ref<eng::LineRenderer> line) {
    if (!blockA || !blockB || !line) co_return;
    line->SetPositionCount(2);
    eng::Vec3 a = blockA->transform().localPosition();
    line->SetPosition(0, a);
    // Both ends start on the first star, so the line has no length while either star is still
    // flying.
    line->SetPosition(1, a);
    while (blockA && blockB && (blockA->IsStarMoving() || blockB->IsStarMoving())) co_await eng::NextFrame{};
    for (float t = 0; t <= timeLineConnectStar;) {
        t += eng::Time::deltaTime();
        if (!blockA || !blockB || !line) co_return;
        a = blockA->transform().localPosition();
        // With 0.25 s and frames of 0.1 s the fraction runs 0.4, 0.8, 1. A duration of 0 gives 1
        // in the single pass, without a division by zero.
        float f = timeLineConnectStar > 0 ? std::min(t / timeLineConnectStar, 1.0f) : 1.0f;
        line->SetPosition(0, a);
        line->SetPosition(1, eng::Vec3::Lerp(a, blockB->transform().localPosition(), f));
        co_await eng::NextFrame{};
    }
    if (!blockA || !blockB || !line) co_return;
    line->SetPosition(0, blockA->transform().localPosition());
    line->SetPosition(1, blockB->transform().localPosition());
}

}  // namespace sv
