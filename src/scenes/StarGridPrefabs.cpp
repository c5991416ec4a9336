/*
 * Builds the star grid's object trees in code and wires them into a StarGridController.
 * BuildStarGrid makes the full canvas: backdrop, lattice, texts, and an animator whose clips fade
 * it in and out and call the controller back at the end. BuildViewGrid puts only the lattice on an
 * object made elsewhere. Both go through BuildLattice, which leaves the star columns and lines
 * unmade and hands the controller BuildColumn and BuildLine as templates; BuildColumn in turn
 * hands on BuildStar.
 */
#include "scenes/StarGridPrefabs.h"

#include "data/Localization.h"
#include "engine/anim/Animator.h"
#include "engine/render/SpriteFactory.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UI.h"
#include "gameplay/StarColumnController.h"
#include "gameplay/StarDrawController.h"
#include "gameplay/StarGridController.h"
#include "menus/LoadArtConstelationManager.h"
#include "scenes/LevelEndValues.h"
#include "scenes/StarGridArt.h"

namespace sv {
namespace {

namespace le = levelend;
using eng::Vec2;

// Anchored to the parent's opposite corners with no offset, so it follows the parent's rectangle
// when that changes size.
eng::GameObject* Stretched(const char* name, eng::GameObject* parent) {
    return eng::CreateUIObject(name, parent, {0, 0}, {1, 1});
}

/// A UI object centred on a point of its parent's rectangle, in reference pixels from its bottom-left.
eng::GameObject* Placed(const char* name, eng::GameObject* parent, Vec2 centre, Vec2 size) {
    return eng::CreateUIObject(name, parent, {0, 0}, {0, 0}, centre, size);
}

// Anchored to the parent's middle. It takes no raycasts, so a star never swallows a press meant
// for something below it.
eng::Image* CentredImage(const char* name, eng::GameObject* parent, eng::SpriteRef sprite, float side,
                         eng::Color color) {
    auto* img = eng::CreateUIObject(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {side, side})
                    ->AddComponent<eng::Image>();
    img->sprite = std::move(sprite);
    img->color = color;
    img->raycastTarget = false;
    return img;
}

// The box is 1000 wide and 1.4 font sizes high, so size 50 gives 70. Wrapping is off, which keeps
// a long constellation name on one line instead of breaking it into a second one the box has no
// height for.
eng::Text* Label(const char* name, eng::GameObject* parent, Vec2 centre, float size, eng::Color color,
                 bool bold) {
    auto* text = Placed(name, parent, centre, {1000, size * 1.4f})->AddComponent<eng::Text>();
    text->fontSize = size;
    text->color = color;
    text->bold = bold;
    text->wrap = false;
    return text;
}

// One lattice cell, stacked back to front: slot dot, glow, star picture. The controller is given
// only the glow and the picture; the dot is not handed over, so it marks the slot whether or not
// the star is lit.
StarDrawController* BuildStar(eng::Transform* parent) {
    eng::GameObject* cell = eng::CreateUIObject("star", parent->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {},
                                                {le::kCellSize, le::kCellSize});
    CentredImage("dot", cell, eng::SpriteFactory::Circle(le::kSlotDotPixels / 100, 100), le::kSlotDotPixels,
                 le::kSlotDotColor);
    auto* star = cell->AddComponent<StarDrawController>();
    star->imgLight = CentredImage("light", cell, eng::SpriteFactory::Glow(le::kStarGlowPixels / 100, 100),
                                  le::kStarGlowPixels, eng::Color::White().WithAlpha(le::kStarGlowAlpha));
    star->imgStar =
        CentredImage("img", cell, eng::SpriteFactory::Star(le::kStarPicturePixels / 100, 0.45f, 100),
                     le::kStarPicturePixels, le::kStarColor);
    return star;
}

StarColumnController* BuildColumn(eng::Transform* parent) {
    eng::GameObject* go = eng::CreateUIObject("starCol", parent->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {},
                                              {le::kCellSize, le::kLatticeHeight});
    // Cells stack with no gap and the column keeps its fixed height, so a row sits at the same
    // height in each column and the lines can meet the stars.
    auto* layout = go->AddComponent<eng::VerticalLayoutGroup>();
    layout->spacing = 0;
    layout->resizeContentHeight = false;
    auto* column = go->AddComponent<StarColumnController>();
    column->starDrawPrefab = BuildStar;
    return column;
}

// The line's object covers the whole line layer rather than just its own stroke, so the points of
// different lines share one coordinate space. The points themselves are not set here.
eng::UIPolyline* BuildLine(eng::Transform* parent) {
    auto* line = Stretched("line_", parent->gameObject())->AddComponent<eng::UIPolyline>();
    line->thickness = le::kLineThickness;
    line->color = le::kLineColor;
    return line;
}

/// The two clips: the start one shows the drawn constellation and hides it again; the complete one
/// also reveals the artwork. Each calls the grid back at its end.
void AddClips(eng::Animator* animator, eng::CanvasGroup* group, eng::CanvasGroup* art,
              eng::Transform* lattice, StarGridController* grid) {
    // The setters hold raw pointers. That works because the animator sits on the same root as the
    // groups, the lattice and the controller, so they go away together.
    auto fade = [group](float v) { group->alpha = v; };
    auto artFade = [art](float v) { art->alpha = v; };
    auto grow = [lattice](float v) { lattice->SetLocalScale({v, v, 1}); };

    // The third key of the fade lies one fade-out before the end, which leaves full alpha for
    // exactly the hold. With a fade-in of 0.5, a hold of 1 and a fade-out of 0.5, the keys fall at
    // 0, 0.5, 1.5 and 2.
    const float startEnd = le::kGridFadeIn + le::kStartHold + le::kGridFadeOut;
    eng::AnimationClip start{"StartLevel", startEnd};
    start.tracks.push_back(
        {fade, {{0, 0}, {le::kGridFadeIn, 1}, {startEnd - le::kGridFadeOut, 1}, {startEnd, 0}}});
    // A single key keeps the artwork hidden for the whole clip. It is needed because the complete
    // clip ends with the artwork's own alpha still at 1.
    start.tracks.push_back({artFade, {{0, 0}}});
    start.tracks.push_back({grow, {{0, 0.94f}, {le::kGridFadeIn, 1}}, eng::Ease::OutQuad});
    start.events.push_back({startEnd, "EndStartLevelAnim"});

    // The artwork starts to appear only once the grid is fully in. With a fade-in of 0.5, a reveal
    // of 1, a hold of 2 and a fade-out of 0.5, the reveal ends at 1.5, the grid starts to fade at
    // 3.5 and the clip ends at 4.
    const float revealEnd = le::kGridFadeIn + le::kArtReveal;
    const float completeEnd = revealEnd + le::kCompleteHold + le::kGridFadeOut;
    eng::AnimationClip complete{"CompleteLevel", completeEnd};
    complete.tracks.push_back(
        {fade, {{0, 0}, {le::kGridFadeIn, 1}, {completeEnd - le::kGridFadeOut, 1}, {completeEnd, 0}}});
    // There is no key back to 0: the root group's fade takes the artwork out along with everything
    // else.
    complete.tracks.push_back(
        {artFade, {{0, 0}, {le::kGridFadeIn, 0}, {revealEnd, 1}}, eng::Ease::InOutSine});
    complete.tracks.push_back({grow, {{0, 0.94f}, {le::kGridFadeIn, 1}}, eng::Ease::OutQuad});
    // The event name must match the one given to SetEventHandler below, or the controller never
    // learns that the clip has ended.
    complete.events.push_back({completeEnd, "EndCompleteLevelAnim"});

    animator->AddClip(std::move(start));
    animator->AddClip(std::move(complete));
    animator->AddTriggerTransition(StarGridController::START_LEVEL, "StartLevel");
    animator->AddTriggerTransition(StarGridController::COMPLETE_LEVEL, "CompleteLevel");
    animator->SetEventHandler("EndStartLevelAnim", [grid] { grid->EndStartLevelAnim(); });
    animator->SetEventHandler("EndCompleteLevelAnim", [grid] { grid->EndCompleteLevelAnim(); });
}

struct Lattice {
    eng::GameObject* lattice;
    eng::CanvasGroup* artFade;  ///< the artwork's own fade
};

/// The 13 x 15 lattice on root, over the constellation's artwork and under nothing but the lines:
/// the controller's columns, lines and artwork image.
Lattice BuildLattice(eng::GameObject* root, StarGridController* controller) {
    eng::GameObject* lattice =
        Placed("lattice", root, le::kLatticeCentre, {le::kLatticeWidth, le::kLatticeHeight});
    // Added to a stretched size, this is the total growth, hence the factor 2: a margin of 1 cell
    // of 60 adds 120, which is 60 on each side.
    const float artMargin = 2 * le::kArtMarginCells * le::kCellSize;
    eng::GameObject* artGroup =
        eng::CreateUIObject("art", lattice, {0, 0}, {1, 1}, {}, {artMargin, artMargin});
    auto* artFade = artGroup->AddComponent<eng::CanvasGroup>();
    auto* art = Stretched("artImage", artGroup)->AddComponent<eng::Image>();
    art->raycastTarget = false;
    // An image with no sprite is drawn as a plain rectangle, so it stays transparent until there
    // is artwork to show.
    art->color = eng::Color::Clear();
    // Lines are created after the artwork and before the columns, so they run over the picture and
    // under the stars.
    eng::GameObject* lines = Stretched("lines", lattice);
    eng::GameObject* columns = Stretched("columns", lattice);
    auto* grid = columns->AddComponent<eng::GridLayoutGroup>();
    grid->cellSize = {le::kCellSize, le::kLatticeHeight};
    grid->spacing = {0, 0};
    // Each cell of this layout is a whole column of stars, so 13 of them form a single row. The
    // count has to agree with the number of columns the controller makes.
    grid->columns = 13;
    grid->resizeContentHeight = false;

    controller->imgConstelationArtRef = art;
    controller->lineStarConnect = BuildLine;
    controller->lineContent = lines->GetComponent<eng::RectTransform>();
    controller->starColTemplate = BuildColumn;
    controller->starColContent = columns->GetComponent<eng::RectTransform>();
    return {lattice, artFade};
}

}  // namespace

// A null parent puts the grid at the root of the scene.
StarGridController* StarGridPrefabs::BuildStarGrid(eng::Transform* parent) {
    eng::GameObject* root = Stretched("StarGrid", parent ? parent->gameObject() : nullptr);
    root->AddComponent<eng::Canvas>()->sortingOrder = le::kStarGridSortingOrder;
    auto* group = root->AddComponent<eng::CanvasGroup>();
    group->alpha = 0;
    group->interactable = false;
    group->blocksRaycasts = false;  // a picture over the field: play goes on under it

    eng::GameObject* backdropObject = Stretched("backdrop", root);
    backdropObject->GetComponent<eng::RectTransform>()->screenEdge = eng::ScreenEdge::Fill;
    auto* backdrop = backdropObject->AddComponent<eng::Image>();
    backdrop->color = le::kBackdropColor;
    backdrop->raycastTarget = false;
    auto* controller = root->AddComponent<StarGridController>();
    const Lattice lattice = BuildLattice(root, controller);

    auto* title =
        Label("stageClear", root, le::kStageClearTitlePos, le::kStageClearTitleSize, le::kTitleColor, true);
    title->text = Localization::GetTextOrMarker("gp_level_complete_title");
    // The name's text is not set here, since it depends on the level; the two fixed texts are
    // looked up once, at build time.
    auto* name = Label("constelationName", root, le::kConstelationNamePos, le::kConstelationNameSize,
                       le::kNameColor, false);
    auto* badge = Label("newConstelation", root, le::kNewConstelationPos, le::kNewConstelationSize,
                        le::kBadgeColor, true);
    badge->text = Localization::GetTextOrMarker("gp_new_constellation");

    controller->txtStageClearTitle = title;
    controller->txtConstelationName = name;
    controller->goNewConstelation = badge->gameObject();
    controller->loadArtConstelation = StarGridArt::Draw;
    auto* animator = root->AddComponent<eng::Animator>();
    controller->animator = animator;
    // The root group fades backdrop, texts and lattice together, while the scaling touches the
    // lattice alone, so the texts keep their size.
    AddClips(animator, group, lattice.artFade, &lattice.lattice->transform(), controller);
    return controller;
}

// The controller's animator and text fields stay unset here, and the artwork's own fade is left as
// created because no clip drives it.
StarGridController* StarGridPrefabs::BuildViewGrid(eng::GameObject* view) {
    auto* controller = view->AddComponent<StarGridController>();
    BuildLattice(view, controller);
    // The artwork comes from the art service, which keeps one at a time.
    controller->loadArtConstelation = [](const StateLevel& level) -> eng::SpriteRef {
        // Without the service the result is null, the same answer StarGridArt gives for a level
        // with no star to draw.
        LoadArtConstelationManager* art = LoadArtConstelationManager::Instance();
        return art ? art->LoadArtConstelation(level.typeConstelation) : nullptr;
    };
    return controller;
}

}  // namespace sv
