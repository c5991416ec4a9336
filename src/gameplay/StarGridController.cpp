/*
 * Draws a constellation in two separate stages: first the picture (stars, lines, artwork), then an
 * optional animated sequence. DrawConstelation builds the lattice on first use and hands the work
 * to a coroutine, which clears the old picture, pauses and draws the new one. LightStars must run
 * before DrawLineStar, because it fills the map of lit cells from which the lines take their ends.
 * Completion callbacks of the two sequences wait in one-shot lists until the matching End method
 * runs them.
 */
#include "gameplay/StarGridController.h"

#include "audio/SoundManager.h"
#include "data/Localization.h"
#include "engine/anim/Animator.h"
#include "engine/core/Format.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIPolyline.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "gameplay/GameManager.h"
#include "gameplay/StarColumnController.h"
#include "gameplay/StarDrawController.h"

namespace sv {
namespace {

constexpr float kClearPause = 0.15f;  // seconds between clearing the picture and drawing the new one

void PlaySfx(SoundType type) {
    if (SoundManager* sounds = SoundManager::Instance()) sounds->PlaySfx(type);
}

/// Runs the handlers of a one-shot list and empties it; a handler added while they run waits for
/// the next end.
void RunOnce(eng::CallbackList<>& list) {
    if (list.Empty()) return;
    eng::CallbackList<> handlers = std::move(list);
    // A moved-from list has no guaranteed content, so it is emptied explicitly before any handler
    // can add to it.
    list = eng::CallbackList<>();
    handlers.Invoke();
}

}  // namespace

void StarGridController::Init() {
    // A cell's name is its row followed by its column. The level's posCell and relationShip
    // strings must be spelled the same way, or the lookups below skip them.
    for (std::string_view column : GameManager::COL_DEF) {
        StarColumnController* col =
            eng::Instantiate(starColTemplate, starColContent ? &starColContent->transform() : &transform());
        if (!col) break;
        col->gameObject()->SetName("starCol_" + std::string(column));
        for (std::string_view row : GameManager::ROW_DEF)
            col->AddStar(std::string(row) + std::string(column));
        listStarColumns.emplace_back(col);
    }
    // Set even if the loop broke off, so the lattice is attempted once and not again at the next
    // draw.
    isInit = true;
}

void StarGridController::DrawConstelation(const StateLevel& level, ModoAnim modo,
                                          std::function<void()> onComplete, bool isNewLevel) {
    if (!isInit) Init();
    StartCoroutine(DrawConstRutine(level, modo, std::move(onComplete), isNewLevel));
}

// The level is taken by value: the routine outlives the caller's statement, and a reference could
// dangle after the pause.
eng::Routine StarGridController::DrawConstRutine(StateLevel level, ModoAnim modo, std::function<void()> onEnd,
                                                 bool isNewLevel) {
    // Complete keeps what an earlier draw left on screen, so the level must have been drawn before
    // with Start or Ninguno.
    if (modo != ModoAnim::Complete) {
        ClearAllStar();
        co_await eng::WaitForSeconds{kClearPause};
        LightStars(level);
        DrawLineStar(level);
        ShowArt(level);
    }
    switch (modo) {
        case ModoAnim::Start:
            OnStartLevel(std::move(onEnd));
            break;
        case ModoAnim::Complete:
            OnCompleteLevel(std::move(onEnd), isNewLevel, level.typeConstelation);
            break;
        case ModoAnim::Ninguno:
            if (onEnd) onEnd();
            break;
    }
}

// Lights the level's star blocks and records where they are. A cell off the lattice is skipped; a
// star without a RectTransform is lit but not recorded, so no line reaches it.
void StarGridController::LightStars(const StateLevel& level) {
    for (const BlockData& block : level.blockData) {
        if (block.blockType != CellType::BlockStart) continue;
        StarDrawController* star = GetStar(block.posCell);
        if (!star) continue;
        star->SetActive(true);
        if (auto* rect = star->GetComponent<eng::RectTransform>()) dicPosCellActice[block.posCell] = rect;
    }
}

// Joins lit stars along their relations; both ends must be in dicPosCellActice. If A lists B and C
// but C is not lit, one line is drawn. A relation listed from both sides gives two lines, one over
// the other.
void StarGridController::DrawLineStar(const StateLevel& level) {
    // The ends are read from the stars' rectangles below, which are only right once the layouts
    // have placed them.
    RebuildLattice();
    for (const BlockData& block : level.blockData) {
        if (block.blockType != CellType::BlockStart || block.relationShip.empty()) continue;
        // A star off the lattice has no place to draw its lines from.
        auto from = dicPosCellActice.find(block.posCell);
        if (from == dicPosCellActice.end() || !from->second) continue;
        for (const std::string& related : block.relationShip) {
            auto to = dicPosCellActice.find(related);
            if (to == dicPosCellActice.end() || !to->second) continue;
            eng::UIPolyline* line = GetLine();
            if (!line) return;
            // Points in the line's own frame, which is lineContent's: the line fills it.
            eng::RectTransform* frame = line->rectTransform();
            auto local = [frame](const eng::RectTransform* star) {
                eng::Vec2 canvas = star->WorldRect().Center();
                return frame ? frame->CanvasToLocal(canvas) : canvas;
            };
            line->points = {local(from->second.get()), local(to->second.get())};
            line->gameObject()->SetName(
                eng::Format("{0} - {1} --> {2}", line->gameObject()->name(), block.posCell, related));
        }
    }
}

void StarGridController::ShowArt(const StateLevel& level) {
    if (!imgConstelationArtRef) return;
    // Made transparent first, so that a level without artwork doesn't show the previous level's
    // sprite. Whether the image is enabled is a separate matter, left to the two sequences.
    imgConstelationArtRef->color = imgConstelationArtRef->color.WithAlpha(0);
    eng::SpriteRef art = loadArtConstelation ? loadArtConstelation(level) : nullptr;
    if (!art) return;
    imgConstelationArtRef->sprite = std::move(art);
    imgConstelationArtRef->color = eng::Color::White();
}

// Hands out a line from a pool in which an inactive object means a free line. After a draw with 5
// lines, one that needs 7 reuses those 5 and creates 2.
eng::UIPolyline* StarGridController::GetLine() {
    for (auto& line : listLineConnect)
        if (line && !line->gameObject()->activeSelf()) {
            // The caller appends the cells to the current name; without this reset a reused line's
            // name would grow with every draw.
            line->gameObject()->SetName("line_");
            line->gameObject()->SetActive(true);
            return line.get();
        }
    eng::UIPolyline* line =
        eng::Instantiate(lineStarConnect, lineContent ? &lineContent->transform() : &transform());
    if (!line) return nullptr;
    line->gameObject()->SetName("line_");
    // Must be active before it is returned, otherwise the next call would take it for a free one.
    line->gameObject()->SetActive(true);
    listLineConnect.emplace_back(line);
    return line;
}

// A star's place depends on both layouts: the column's, which stacks the stars, and the content's,
// which arranges the columns.
void StarGridController::RebuildLattice() const {
    for (const auto& col : listStarColumns)
        if (col)
            if (auto* layout = col->GetComponent<eng::VerticalLayoutGroup>()) layout->Rebuild();
    if (starColContent)
        if (auto* layout = starColContent->GetComponent<eng::GridLayoutGroup>()) layout->Rebuild();
}

void StarGridController::ClearAllStar() {
    for (auto& col : listStarColumns)
        if (col) col->ClearAllStar();
    // Forgotten together with the lit images, or the next draw could join its lines to stars of
    // the old level.
    dicPosCellActice.clear();
    for (auto& line : listLineConnect)
        if (line) line->gameObject()->SetActive(false);
}

StarDrawController* StarGridController::GetStar(const std::string& posCell) const {
    for (const auto& col : listStarColumns)
        if (col)
            if (StarDrawController* star = col->GetStar(posCell)) return star;
    return nullptr;
}

void StarGridController::SetLabelsShown(bool shown) {
    if (txtStageClearTitle) txtStageClearTitle->gameObject()->SetActive(shown);
    if (txtConstelationName) txtConstelationName->gameObject()->SetActive(shown);
}

void StarGridController::OnStartLevel(std::function<void()> onEnd) {
    // The artwork loaded by ShowArt stays hidden during play; OnCompleteLevel enables the same
    // image to reveal it.
    if (imgConstelationArtRef) imgConstelationArtRef->SetEnabled(false);
    PlaySfx(SoundType::START_LEVEL);
    SetLabelsShown(false);
    if (goNewConstelation) goNewConstelation->SetActive(false);
    // Added before the sequence is started: without an animator the list runs a few lines below,
    // and a callback added later would miss it.
    if (onEnd) OnStartAnimEndTrigger.Add(std::move(onEnd));
    // Without an animator there is no clip to wait for: the sequence is over at once.
    if (animator)
        animator->SetTrigger(START_LEVEL);
    else
        EndStartLevelAnim();
}

// Reveals the picture already drawn, with its title, name and, for a new level, the badge. Ends
// like the start sequence, but through its own list, so the two never run each other's callbacks.
void StarGridController::OnCompleteLevel(std::function<void()> onEnd, bool isNewLevel,
                                         TypeConstelation type) {
    if (imgConstelationArtRef) imgConstelationArtRef->SetEnabled(true);
    PlaySfx(SoundType::COMPLETE_LEVEL);
    SetLabelsShown(true);
    if (txtConstelationName) txtConstelationName->text = Localization::GetConstelationName(type);
    if (goNewConstelation) goNewConstelation->SetActive(isNewLevel);
    if (onEnd) OnCompleteAnimEndTrigger.Add(std::move(onEnd));
    if (animator)
        animator->SetTrigger(COMPLETE_LEVEL);
    else
        EndCompleteLevelAnim();
}

// Does nothing when no callback waits. If several draws added theirs before the clip ended, they
// all run here.
void StarGridController::EndStartLevelAnim() {
    RunOnce(OnStartAnimEndTrigger);
}

void StarGridController::EndCompleteLevelAnim() {
    RunOnce(OnCompleteAnimEndTrigger);
}

// Looked up on first use and kept; while the object has no such component, each call looks again
// and returns null.
eng::Canvas* StarGridController::Canvas() {
    if (!canvas) canvas = GetComponent<eng::Canvas>();
    return canvas.get();
}

eng::CanvasGroup* StarGridController::CanvasGp() {
    if (!canvasGp) canvasGp = GetComponent<eng::CanvasGroup>();
    return canvasGp.get();
}

}  // namespace sv
