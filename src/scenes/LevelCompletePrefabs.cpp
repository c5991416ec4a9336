/*
 * Builds two pieces of UI as object trees in code: the level complete screen and the star bar of
 * the HUD. Small helpers place objects, add images and texts and draw shapes at their layout size;
 * the two public builders combine them and store the resulting parts in the fields of a handler
 * component, which they return. Both use the same animated star slot, whose lit star stays
 * invisible until its trigger fires. Creation order matters throughout, since later siblings draw
 * over earlier ones.
 */
#include "scenes/LevelCompletePrefabs.h"

#include <string>

#include "data/Localization.h"
#include "engine/anim/Animator.h"
#include "engine/render/SpriteFactory.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UI.h"
#include "scenes/LevelEndValues.h"
#include "scenes/PowerUpPrefabs.h"
#include "scenes/PowerUpValues.h"
#include "ui/PanelStarProgressHandler.h"
#include "ui/PanelTierStarsProgressHandler.h"
#include "ui/TextFitWidth.h"
#include "ui/UINormalLevelCompleteHandler.h"

namespace sv {
namespace {

namespace le = levelend;
using eng::Vec2;

// Layout sizes are divided by this and the same number is passed on as the sprite's resolution, so
// a panel 900 wide becomes 9 units at 100 pixels each.
constexpr float kArtPixelsPerUnit = 100;

eng::GameObject* Stretched(const char* name, eng::GameObject* parent) {
    return eng::CreateUIObject(name, parent, {0, 0}, {1, 1});
}

/// Centred on a point of the reference area (the screen's canvas spans it).
eng::GameObject* Placed(const std::string& name, eng::GameObject* parent, Vec2 centre, Vec2 size) {
    // Both anchors sit on the parent's bottom-left corner, so the centre is measured from there
    // and not from the parent's middle.
    return eng::CreateUIObject(name, parent, {0, 0}, {0, 0}, centre, size);
}

// Taps pass through by default; only the dim layer and the button bodies ask for raycasts.
eng::Image* AddImage(eng::GameObject* go, eng::SpriteRef sprite, eng::Color color, bool raycast = false) {
    auto* img = go->AddComponent<eng::Image>();
    img->sprite = std::move(sprite);
    img->color = color;
    img->raycastTarget = raycast;
    return img;
}

eng::Text* AddText(eng::GameObject* go, const std::string& text, float size, eng::Color color, bool bold) {
    auto* label = go->AddComponent<eng::Text>();
    label->text = text;
    label->fontSize = size;
    label->color = color;
    label->bold = bold;
    label->wrap = false;
    return label;
}

eng::SpriteRef RoundedBox(Vec2 size, float corner) {
    return eng::SpriteFactory::RoundedRect(size.x / kArtPixelsPerUnit, size.y / kArtPixelsPerUnit,
                                           corner / kArtPixelsPerUnit, kArtPixelsPerUnit);
}

eng::SpriteRef StarPicture(float side) {
    return eng::SpriteFactory::Star(side / kArtPixelsPerUnit, 0.48f, kArtPixelsPerUnit);
}

/// A star slot: a dim star always there and the lit one over it, which the "lvlUP" trigger pops in.
eng::Animator* BuildEarnedStar(eng::GameObject* parent, const std::string& name, Vec2 centre, float side) {
    eng::GameObject* slot = Placed(name, parent, centre, {side, side});
    // The dim star is created first so that the lit one draws over it.
    AddImage(Stretched("off", slot), StarPicture(side), le::kStarOffColor);
    eng::GameObject* on = Stretched("on", slot);
    // Alpha 0 keeps the star unlit until the clip raises it.
    eng::Image* lit = AddImage(on, StarPicture(side), le::kStarOnColor.WithAlpha(0));

    auto* anim = slot->AddComponent<eng::Animator>();
    eng::AnimationClip pop{"LvlUp", le::kStarPop};
    // With a pop of 0.35 s the scale goes from 0.2 to 1.25 at 0.21 s and settles at 1 at the end.
    // The tracks hold raw pointers to the lit star, so it must live as long as the slot's
    // animator.
    pop.tracks.push_back({[on](float s) {
                              on->transform().SetLocalScale({s, s, 1});
                          },
                          {{0, 0.2f}, {le::kStarPop * 0.6f, 1.25f}, {le::kStarPop, 1}},
                          eng::Ease::OutQuad});
    // Opacity is full after 30% of the clip, about 0.1 s, well before the scale peaks.
    pop.tracks.push_back({[lit](float a) { lit->color.a = a; }, {{0, 0}, {le::kStarPop * 0.3f, 1}}});
    anim->AddClip(std::move(pop));
    // The state named here must match the clip name given above.
    anim->AddTriggerTransition(UINormalLevelCompleteHandler::ANIM_TG_LVLUP_STAR, "LvlUp");
    return anim;
}

eng::Button* BuildButton(eng::GameObject* parent, const std::string& name, Vec2 centre, Vec2 size,
                         eng::Color color, const std::string& labelKey) {
    eng::GameObject* go = Placed(name, parent, centre, size);
    eng::Image* body = AddImage(go, RoundedBox(size, size.y * 0.3f), color, true);
    auto* button = go->AddComponent<eng::Button>();
    button->targetGraphic = body;
    // The label spans the button less the padding on both sides: a 250 wide button leaves 250 - 44
    // = 206 for text.
    eng::GameObject* label =
        eng::CreateUIObject("label", go, {0, 0}, {1, 1}, {}, {-2 * le::kButtonLabelPadding, 0});
    AddText(label, Localization::GetTextOrMarker(labelKey), le::kButtonLabelSize, eng::Color::White(), true);
    // Translated labels differ in length, so the fitter gets a range of font sizes to work in,
    // with the normal size as its upper limit.
    auto* fit = label->AddComponent<TextFitWidth>();
    fit->maxFontSize = le::kButtonLabelSize;
    fit->minFontSize = le::kButtonLabelMinSize;
    return button;
}

}  // namespace

// A null parent makes the screen a root object. Title and subtitle start empty and the score at
// "0"; their text fields are stored in the handler to be filled later.
UINormalLevelCompleteHandler* LevelCompletePrefabs::BuildLevelCompleteScreen(eng::Transform* parent) {
    eng::GameObject* root = Stretched("LevelComplete", parent ? parent->gameObject() : nullptr);
    root->AddComponent<eng::Canvas>()->sortingOrder = le::kLevelCompleteSortingOrder;
    root->AddComponent<eng::CanvasGroup>();

    // The dim layer over the field; it also keeps taps from reaching the game below.
    eng::GameObject* dim = Stretched("background", root);
    dim->GetComponent<eng::RectTransform>()->screenEdge = eng::ScreenEdge::Fill;
    auto* dimCanvas = dim->AddComponent<eng::Canvas>();
    // A nested canvas needs this to use its own order: 39 here, under the screen's 40 but above
    // the star grid's 30.
    dimCanvas->overrideSorting = true;
    dimCanvas->sortingOrder = le::kLevelCompleteSortingOrder - 1;
    AddImage(dim, nullptr, le::kDimColor, true);

    // The body is 8 smaller than the rim in both directions, which leaves a border of 4 on each
    // side; its corner radius drops by the same 4 so both curves stay parallel.
    eng::GameObject* panel = Placed("panel", root, le::kPanelCentre, le::kPanelSize);
    AddImage(Stretched("rim", panel), RoundedBox(le::kPanelSize, le::kPanelCorner), le::kPanelRim);
    eng::GameObject* body = eng::CreateUIObject("body", panel, {0, 0}, {1, 1}, {}, {-8, -8});
    AddImage(body, RoundedBox(le::kPanelSize - Vec2{8, 8}, le::kPanelCorner - 4), le::kPanelBottom);
    // A soft light from the top of the panel, kept inside its rounded edge.
    AddImage(eng::CreateUIObject("sheen", panel, {0.5f, 1}, {0.5f, 1}, {0, -le::kPanelSize.y * 0.35f},
                                 {le::kPanelSize.x * 0.98f, le::kPanelSize.y * 0.7f}),
             eng::SpriteFactory::Glow(4), le::kPanelTop.WithAlpha(0.9f));
    AddImage(Placed("halo", root, {540, le::kStarsY}, {760, 420}), eng::SpriteFactory::Glow(4),
             le::kStarOnColor.WithAlpha(0.18f));

    auto* screen = root->AddComponent<UINormalLevelCompleteHandler>();
    screen->canvasBackground = dimCanvas;
    screen->txtTitle = AddText(Placed("title", root, {540, le::kTitleY}, {860, le::kTitleSize * 1.4f}), "",
                               le::kTitleSize, le::kTitleColor, true);
    screen->txtSubTitle =
        AddText(Placed("subtitle", root, {540, le::kSubTitleY}, {860, le::kSubTitleSize * 1.4f}), "",
                le::kSubTitleSize, le::kSubTitleColor, false);

    // Side stars are 190 * 0.82 = 155.8 wide and sit at y 1265, against 1295 for the middle one.
    const float side = le::kStarSize * le::kSideStarScale;
    const float sideY = le::kStarsY + le::kSideStarLift;
    screen->animStar1 = BuildEarnedStar(root, "star1", {540 - le::kStarSpacing, sideY}, side);
    screen->animStar2 = BuildEarnedStar(root, "star2", {540, le::kStarsY}, le::kStarSize);
    screen->animStar3 = BuildEarnedStar(root, "star3", {540 + le::kStarSpacing, sideY}, side);

    AddText(Placed("scoreTitle", root, {540, le::kScoreLabelY}, {600, le::kScoreLabelSize * 1.4f}),
            Localization::GetTextOrMarker("gp_score_title"), le::kScoreLabelSize, le::kSubTitleColor, false);
    screen->txtScore = AddText(Placed("score", root, {540, le::kScoreY}, {700, le::kScoreSize * 1.3f}), "0",
                               le::kScoreSize, eng::Color::White(), true);

    screen->pnlTierStars = PowerUpPrefabs::BuildTierBar(root, {540, le::kTierBarY}, powerup::kTierBarWidth);

    // The group stretches over the whole root, so button positions stay in the same coordinates
    // while one CanvasGroup governs all three.
    eng::GameObject* buttons = Stretched("buttons", root);
    screen->canvasGpButtons = buttons->AddComponent<eng::CanvasGroup>();
    // Distance between button centres: 150 + 24 + 125 = 299, which puts home at x 241 and retry at
    // 839.
    const float sideOffset = le::kNextWidth / 2 + le::kButtonGap + le::kSideButtonWidth / 2;
    const Vec2 sideSize{le::kSideButtonWidth, le::kButtonHeight};
    screen->btnHome = BuildButton(buttons, "btnHomeComplete", {540 - sideOffset, le::kButtonsY}, sideSize,
                                  le::kButtonColor, "gp_home_button");
    screen->btnNext = BuildButton(buttons, "btnNextComplete", {540, le::kButtonsY},
                                  {le::kNextWidth, le::kButtonHeight}, le::kNextColor, "gp_next_button");
    screen->btnRetry = BuildButton(buttons, "btnRetryComplete", {540 + sideOffset, le::kButtonsY}, sideSize,
                                   le::kButtonColor, "gp_retry_button");
    return screen;
}

PanelStarProgressHandler* LevelCompletePrefabs::BuildStarBar(eng::Transform* parent) {
    eng::GameObject* root = Stretched("StarProgress", parent ? parent->gameObject() : nullptr);
    // The art is drawn for the size the bar has right now, so the parent must have its final size
    // before this call.
    const Vec2 size = root->GetComponent<eng::RectTransform>()->RectSize();
    AddImage(Stretched("back", root), RoundedBox(size, size.y / 2), le::kStarBarBack);
    auto* fill = AddImage(Stretched("fill", root), RoundedBox(size, size.y / 2), le::kStarBarFill);
    fill->type = eng::Image::Type::Filled;
    fill->fillMethod = eng::Image::FillMethod::Horizontal;
    // The bar starts empty; the handler reaches this image through sliderBarrProgress.
    fill->fillAmount = 0;

    auto* bar = root->AddComponent<PanelStarProgressHandler>();
    bar->sliderBarrProgress = fill;
    // The stars stand where the bar is when they are earned: the first at its start.
    auto starAt = [&](const char* name, float fillAt) {
        // Both anchors share one point, so the holder stays at that fraction of the bar's width:
        // 0.5 would be its middle.
        eng::GameObject* holder = eng::CreateUIObject(name, root, {fillAt, 0.5f}, {fillAt, 0.5f}, {},
                                                      {le::kStarBarStarSize, le::kStarBarStarSize});
        // Half the side in both directions centres the star in its holder, because positions count
        // from the bottom-left corner.
        return BuildEarnedStar(holder, "star", {le::kStarBarStarSize / 2, le::kStarBarStarSize / 2},
                               le::kStarBarStarSize);
    };
    bar->animStar1 = starAt("star1", 0);
    // The thresholds are read from the new component once, so changing them later does not move
    // the stars.
    bar->animStar2 = starAt("star2", bar->reqSlideStar2);
    bar->animStar3 = starAt("star3", bar->reqSlideStar3);
    return bar;
}

}  // namespace sv
