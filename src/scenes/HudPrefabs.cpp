/*
 * Builds the whole in-game HUD in code: canvases, labels, buttons, popups, the danger warning,
 * ship sequences and damage texts, with their animation clips. BuildHud creates the UIManager
 * first, then runs one builder per part; they store the widgets they make in its fields, and the
 * game-over panel is wired from fields its popup builders have just filled. Graphics that wear the
 * theme colour are gathered in one HudParts list, handed to ColorThemeStageHandler at the end.
 * Animations are tracks of keys whose lambdas hold weak-style references and test them before each
 * write.
 */
#include "scenes/HudPrefabs.h"

#include <algorithm>
#include <cmath>

#include "data/Localization.h"
#include "data/TextLocale.h"
#include "engine/anim/Animator.h"
#include "engine/render/Renderers.h"
#include "engine/render/SpriteFactory.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/UI.h"
#include "gameplay/GameOverCollider.h"
#include "scenes/HudValues.h"
#include "scenes/LevelCompletePrefabs.h"
#include "scenes/ShipArt.h"
#include "ui/AnimStartCompleteLevelHandler.h"
#include "ui/ColorThemeStageHandler.h"
#include "ui/ComboHitMessageHandler.h"
#include "ui/FeedbackMessagePointHandler.h"
#include "ui/GameoverPanel.h"
#include "ui/PanelStarProgressHandler.h"
#include "ui/TextFitWidth.h"
#include "ui/UIManager.h"
#include "ui/UINormalLevelCompleteHandler.h"
#include "ui/txtDamage.h"

namespace sv {
namespace {

using eng::Color;
using eng::GameObject;
using eng::TextAlign;
using eng::Vec2;

// Canvas building blocks. Positions are the element's centre (or its pivot) in the parent's
// rectangle, from the parent's bottom-left corner.

GameObject* Place(const std::string& name, GameObject* parent, Vec2 at, Vec2 size,
                  Vec2 pivot = {0.5f, 0.5f}) {
    // Both anchors sit at the parent's bottom-left corner, so `at` is measured from there and
    // `size` is the real size, whatever the parent's own size is.
    GameObject* go = eng::CreateUIObject(name, parent, {0, 0}, {0, 0}, at, size);
    // `at` marks the pivot, not always the centre: with pivot {1, 0.5} and x = 1000, the right
    // edge lies at 1000 and a width of 300 reaches left to 700.
    go->GetComponent<eng::RectTransform>()->pivot = pivot;
    return go;
}

// Anchors from {0, 0} to {1, 1} with no offsets make the object cover its parent's rectangle.
GameObject* Stretched(const std::string& name, GameObject* parent) {
    return eng::CreateUIObject(name, parent, {0, 0}, {1, 1});
}

/// A shade over the whole screen, margins above and below the reference area too.
GameObject* Backdrop(GameObject* parent) {
    GameObject* go = Stretched("Backdrop", parent);
    go->GetComponent<eng::RectTransform>()->screenEdge = eng::ScreenEdge::Fill;
    return go;
}

// A null parent gives an object without a parent. The canvas is added to a stretched object, so
// its children can use Place with coordinates of the full reference area.
GameObject* CanvasObject(const std::string& name, eng::Transform* parent, int sortingOrder) {
    GameObject* go = Stretched(name, parent ? parent->gameObject() : nullptr);
    go->AddComponent<eng::Canvas>()->sortingOrder = sortingOrder;
    return go;
}

/// A HUD canvas at the screen's top edge, below the notch.
GameObject* TopCanvas(const std::string& name, eng::Transform* parent, int sortingOrder) {
    GameObject* go = CanvasObject(name, parent, sortingOrder);
    go->GetComponent<eng::RectTransform>()->screenEdge = eng::ScreenEdge::Top;
    return go;
}

// Callers fill this by position, as in {font, color, bold, align}, and leave off the tail to take
// the defaults. Reordering the fields would change the meaning of those lists.
struct LabelStyle {
    float font;
    Color color = hud::kTextColor;
    bool bold = false;
    TextAlign align = TextAlign::Center;
};

/// A label; with a key it shows that localized text whenever it is shown.
eng::Text* Label(GameObject* go, const LabelStyle& style, const std::string& key = {}) {
    // Without a key the text stays unset here; callers then keep the returned pointer, mostly in a
    // UIManager field, so that it can be filled later.
    auto* text = go->AddComponent<eng::Text>();
    text->fontSize = style.font;
    text->color = style.color;
    text->bold = style.bold;
    text->alignment = style.align;
    if (!key.empty()) go->AddComponent<TextLocale>(text, key);
    return text;
}

/// A one-line label that shrinks its font to stay inside its rectangle.
eng::Text* FittedLabel(GameObject* go, const LabelStyle& style) {
    eng::Text* text = Label(go, style);
    // Wrapping has to be off: a wrapped line would break instead of overflowing, and there would
    // be no excess width to shrink away.
    text->wrap = false;
    // The style's font size becomes the upper limit, so the text is only ever reduced from its
    // designed size, down to kMinFont.
    auto* fit = go->AddComponent<TextFitWidth>();
    fit->maxFontSize = style.font;
    fit->minFontSize = hud::kMinFont;
    return text;
}

/// A rounded panel sprite with the proportions of its rectangle (one world unit per 100 pixels).
eng::SpriteRef Rounded(Vec2 size, float radius) {
    // Pixels are divided by 100 to get world units: a 400 by 120 button with radius 60 asks for a
    // 4 by 1.2 sprite with radius 0.6. Passing the element's real proportions keeps the corners
    // from being stretched.
    return eng::SpriteFactory::RoundedRect(size.x / 100, size.y / 100, radius / 100, 50);
}

// Images do not take taps unless the caller asks for it, so decorations leave the input to what
// lies around them. Without a sprite only the colour is set.
eng::Image* Picture(GameObject* go, Color color, eng::SpriteRef sprite = nullptr, bool raycast = false) {
    auto* image = go->AddComponent<eng::Image>();
    image->color = color;
    image->sprite = std::move(sprite);
    image->raycastTarget = raycast;
    return image;
}

/// A pill button with a label; the accent button (the one the player is invited to press) wears
/// the theme colour.
eng::Button* ButtonObject(const std::string& name, GameObject* parent, Vec2 at, Vec2 size, bool accent,
                          const std::string& key, std::vector<eng::Ref<eng::Graphic>>& themed) {
    GameObject* go = Place(name, parent, at, size);
    // A radius of half the height turns both short ends into half circles. The image is a raycast
    // target because it is the surface that the button is pressed on.
    eng::Image* image = Picture(go, accent ? hud::kPanelBorderColor : hud::kSecondaryButtonColor,
                                Rounded(size, size.y / 2), true);
    auto* button = go->AddComponent<eng::Button>();
    button->targetGraphic = image;
    // Only the accent image joins the themed list; a secondary button keeps its fixed colour when
    // the theme changes.
    if (accent) themed.emplace_back(image);
    // With stretched anchors the size is an offset to the parent's: minus twice the padding leaves
    // kButtonPadding free at the left and at the right, and the full height.
    GameObject* caption = eng::CreateUIObject("Label", go, {0, 0}, {1, 1}, {}, {-2 * hud::kButtonPadding, 0});
    FittedLabel(caption, {hud::kButtonFont, accent ? hud::kButtonTextColor : hud::kTextColor, true});
    // FittedLabel takes no key, so the localized text is attached here, to the same Text that the
    // width fitting works on.
    caption->AddComponent<TextLocale>(caption->GetComponent<eng::Text>(), key);
    return button;
}

/// A track that sets a value through `apply` (keys as time, value pairs).
eng::AnimationTrack Track(std::function<void(float)> apply, std::vector<eng::AnimationKey> keys,
                          eng::Ease ease = eng::Ease::Linear) {
    return {std::move(apply), std::move(keys), ease};
}

/// The pulse of a counter when it grows: trigger "Increment".
eng::Animator* AddPulse(GameObject* go) {
    // The animator sits on the object it scales, and the caller keeps it to fire the trigger. Each
    // pulse begins and ends at scale 1, so a finished pulse leaves the counter at its normal size.
    auto* anim = go->AddComponent<eng::Animator>();
    eng::AnimationClip clip{UIManager::ANIM_TG_INCREMENT, hud::kPulseSeconds};
    // The lambda outlives this function, so it keeps a Ref and checks it on each call rather than
    // holding the raw pointer.
    eng::Ref<GameObject> target = go;
    // The peak comes after a third of the time: a pulse of 0.3 s would grow until 0.1 s and take
    // the other 0.2 s to settle.
    clip.tracks.push_back(Track(
        [target](float s) {
            if (GameObject* g = target.get()) g->transform().SetLocalScale({s, s, 1});
        },
        {{0, 1}, {hud::kPulseSeconds / 3, hud::kPulseScale}, {hud::kPulseSeconds, 1}}, eng::Ease::OutQuad));
    anim->AddClip(std::move(clip));
    // The trigger and the clip share one name, so the first argument is what is fired and the
    // second is what is played.
    anim->AddTriggerTransition(UIManager::ANIM_TG_INCREMENT, UIManager::ANIM_TG_INCREMENT);
    return anim;
}

// The HUD band: a dark shade behind the texts above the field, and the options button.

void BuildBand(GameObject* canvas) {
    // Up past the screen's top, so that it shades the notch's strip too.
    const float height = hud::kBandTop + hud::kBandOverhang - hud::kBandBottom;
    // The centre is the lower edge plus half the height. With a bottom of 1700, a top of 1920 and
    // an overhang of 100, the height is 320 and the centre 1860, which covers 1700 to 2020.
    Picture(Place("Band", canvas, {540, hud::kBandBottom + height / 2}, {1080, height}), hud::kBandColor);
    const float fade = hud::kBandBottom - hud::kBandShadeBottom;
    // The fade ends exactly where the band begins and reaches the band's own colour there, so the
    // two join without a visible edge. The white tint leaves the gradient's colours as they are.
    Picture(Place("BandFade", canvas, {540, hud::kBandShadeBottom + fade / 2}, {1080, fade}), Color::White(),
            eng::SpriteFactory::VerticalGradient(hud::kBandColor.WithAlpha(0), hud::kBandColor));
}

// Only the two bars are themed; the button's body keeps the secondary colour. The caller stores
// the returned button in the UIManager.
eng::Button* BuildOptionButton(GameObject* canvas, std::vector<eng::Ref<eng::Graphic>>& themed) {
    const Vec2 size{hud::kOptionButtonSize, hud::kOptionButtonSize};
    GameObject* go = Place("btnOption", canvas, {hud::kOptionButtonX, hud::kOptionButtonY}, size);
    eng::Image* image = Picture(go, hud::kSecondaryButtonColor, Rounded(size, 26), true);
    auto* button = go->AddComponent<eng::Button>();
    button->targetGraphic = image;
    // A pause sign: two bars.
    const float offset = (hud::kOptionBarWidth + hud::kOptionBarGap) / 2;
    // The bar centres lie one bar width plus one gap apart. With bars 12 wide and a gap of 10 the
    // offset is 11, so the inner edges are 5 from the middle on either side, which leaves the gap
    // of 10.
    for (float x : {size.x / 2 - offset, size.x / 2 + offset}) {
        GameObject* bar = Place("Bar", go, {x, size.y / 2}, {hud::kOptionBarWidth, hud::kOptionBarHeight});
        themed.emplace_back(
            Picture(bar, hud::kPanelBorderColor, Rounded({hud::kOptionBarWidth, hud::kOptionBarHeight}, 6)));
    }
    return button;
}

/// A small title over a number, right-aligned at the HUD's right edge.
eng::Text* ScoreColumn(GameObject* canvas, const std::string& valueName,
                       std::vector<eng::Ref<eng::Graphic>>& themed) {
    const float width = hud::kScoreRight - hud::kScoreLeft;
    // Title and number share the same right edge, width and pivot, so they stay aligned when
    // kScoreLeft or kScoreRight moves. Only the title is themed.
    themed.emplace_back(
        Label(Place("ScoreTitle", canvas, {hud::kScoreRight, hud::kTitleRowY}, {width, 40}, {1, 0.5f}),
              {hud::kTitleFont, hud::kPanelBorderColor, false, TextAlign::Right}, "gp_score_title"));
    // The number has no localization key; the returned Text is the caller's to store and, in the
    // endless HUD, to animate.
    return Label(Place(valueName, canvas, {hud::kScoreRight, hud::kValueRowY}, {width, 56}, {1, 0.5f}),
                 {hud::kValueFont, hud::kTextColor, true, TextAlign::Right});
}

// Passed by reference through the builders, which append to it; its content is moved out once, at
// the end of BuildHud.
struct HudParts {
    std::vector<eng::Ref<eng::Graphic>> themed;
};

// Fills the UIManager fields of the Normal mode. Its object names repeat those of the endless HUD,
// so the two sets are told apart by the fields and not by name.
void BuildNormalHud(UIManager* ui, eng::Transform* parent, HudParts& parts) {
    GameObject* canvas = TopCanvas("HudNormal", parent, hud::kCanvasHud);
    ui->hudNormalCanvas = canvas->GetComponent<eng::Canvas>();
    // The widest box centred on 540 that stops at the score column: with kScoreLeft at 800 it is
    // 520 wide and spans 280 to 800. A kScoreLeft of 540 or less would leave no width at all.
    const float width = 2 * (hud::kScoreLeft - 540);
    ui->txtNameConstelationNormal =
        FittedLabel(Place("txtNameConstelation", canvas, {540, hud::kNameRowY}, {width, 66}),
                    {hud::kNameFontNormal, hud::kTextColor, true});
    ui->txtSubtitleConstelationNormal =
        FittedLabel(Place("txtSubtitleConstelation", canvas, {540, hud::kSubtitleRowY}, {width, 46}),
                    {hud::kSubtitleFontNormal, hud::kSubtleTextColor});
    ui->txtScoreNormalValue = ScoreColumn(canvas, "txtScoreValue", parts.themed);
    // The star bar of the level's score.
    GameObject* starSlot =
        Place("StarProgressSlot", canvas, {(hud::kStarBarLeft + hud::kStarBarRight) / 2, hud::kStarBarY},
              {hud::kStarBarRight - hud::kStarBarLeft, hud::kStarBarHeight});
    // The slot only gives the bar its place and size; the bar itself is built as its child, and
    // the handler that comes back is kept by the UIManager.
    ui->pnlStarProgress = LevelCompletePrefabs::BuildStarBar(&starSlot->transform());
    // Both HUD builders append to this one list, so it ends up holding the texts of the two modes
    // together.
    ui->graphicHideTransicion.emplace_back(ui->txtNameConstelationNormal.get());
    ui->graphicHideTransicion.emplace_back(ui->txtSubtitleConstelationNormal.get());
}

// Counterpart of BuildNormalHud for the endless mode: it adds the stage counter and the best
// score, and gives the two score numbers a pulse animator each.
void BuildEndlessHud(UIManager* ui, eng::Transform* parent, HudParts& parts) {
    GameObject* canvas = TopCanvas("HudEndless", parent, hud::kCanvasHud);
    ui->hudEndlesCanvas = canvas->GetComponent<eng::Canvas>();

    // The stage column is given by its edges, as the score column is, but it is centred, so its
    // middle and width are worked out from them.
    const float stageX = (hud::kStageLeft + hud::kStageRight) / 2,
                stageWidth = hud::kStageRight - hud::kStageLeft;
    parts.themed.emplace_back(Label(Place("StageTitle", canvas, {stageX, hud::kTitleRowY}, {stageWidth, 40}),
                                    {hud::kTitleFont, hud::kPanelBorderColor}, "gp_stage_title"));
    ui->txtStageCount = Label(Place("txtStageCount", canvas, {stageX, hud::kValueRowY}, {stageWidth, 64}),
                              {hud::kValueFont, hud::kTextColor, true});

    // The box is centred on 540, so it matches the two edge constants only while they lie at equal
    // distances from 540.
    const float width = hud::kEndlessTextRight - hud::kEndlessTextLeft;
    ui->txtNameConstelation =
        FittedLabel(Place("txtNameConstelation", canvas, {540, hud::kNameRowY}, {width, 60}),
                    {hud::kNameFontEndless, hud::kTextColor, true});
    ui->txtSubtitleConstelation =
        FittedLabel(Place("txtSubtitleConstelation", canvas, {540, hud::kSubtitleRowY}, {width, 44}),
                    {hud::kSubtitleFontEndless, hud::kSubtleTextColor});

    eng::Text* score = ScoreColumn(canvas, "txtScoreValue", parts.themed);
    ui->txtScoreValue = score;
    ui->animScore = AddPulse(score->gameObject());

    // Divides the best-score row: the title takes 110 pixels from the left edge and the number the
    // rest up to the right edge. The two pivots point outwards, so the boxes meet at this x and do
    // not overlap.
    const float bestSplit = hud::kScoreLeft + 110;
    parts.themed.emplace_back(Label(Place("BestTitle", canvas, {hud::kScoreLeft, hud::kBestRowY},
                                          {bestSplit - hud::kScoreLeft, 40}, {0, 0.5f}),
                                    {hud::kBestFont, hud::kPanelBorderColor, false, TextAlign::Left},
                                    "gp_best_title"));
    eng::Text* best = Label(Place("txtHighScoreValue", canvas, {hud::kScoreRight, hud::kBestRowY},
                                  {hud::kScoreRight - bestSplit, 40}, {1, 0.5f}),
                            {hud::kBestFont, hud::kTextColor, true, TextAlign::Right});
    ui->txtHighScoreValue = best;
    ui->animBest = AddPulse(best->gameObject());

    ui->graphicHideTransicion.emplace_back(ui->txtNameConstelation.get());
    ui->graphicHideTransicion.emplace_back(ui->txtSubtitleConstelation.get());
    // The stage number joins the name and subtitle in the list; the Normal HUD has no such
    // counter.
    ui->graphicHideTransicion.emplace_back(ui->txtStageCount.get());
}

void BuildControls(UIManager* ui, eng::Transform* parent, HudParts& parts) {
    GameObject* canvas = TopCanvas("HudControls", parent, hud::kCanvasHudControls);
    // The shade sits under the texts of both HUDs: this canvas is drawn first.
    canvas->GetComponent<eng::Canvas>()->sortingOrder = hud::kCanvasHud - 1;
    BuildBand(canvas);
    // There is one options button for both modes, which is why it lives on this canvas and not on
    // either HUD's.
    ui->btnOption = BuildOptionButton(canvas, parts.themed);
}

void BuildCombo(UIManager* ui, eng::Transform* parent, HudParts& parts) {
    GameObject* canvas = CanvasObject("ComboCanvas", parent, hud::kCanvasCombo);
    const Vec2 size{hud::kComboWidth, hud::kComboHeight};
    GameObject* pill = Place("ComboPill", canvas, {540, hud::kComboY}, size);
    Picture(pill, hud::kComboPillColor, Rounded(size, size.y / 2));
    // The handler sits on the canvas object, not on the pill, and reaches the texts through the
    // fields set below.
    auto* combo = canvas->AddComponent<ComboHitMessageHandler>();
    // The two lines lie at 0.72 and 0.28 of the height, equally far from the middle: in a pill 100
    // high they are centred at 72 and 28. The width leaves 10 pixels free at each side.
    eng::Text* message = Label(Place("txtMessage", pill, {size.x / 2, size.y * 0.72f}, {size.x - 20, 60}),
                               {hud::kComboFont, hud::kPanelBorderColor, true});
    parts.themed.emplace_back(message);
    combo->txtMessage = message;
    combo->txtPtsMessage =
        Label(Place("txtPtsMessage", pill, {size.x / 2, size.y * 0.28f}, {size.x - 20, 44}),
              {hud::kComboPointsFont, hud::kTextColor});
    ui->comboHitHandler = combo;
}

void BuildFeedback(UIManager* ui, eng::Transform* parent, HudParts& parts) {
    GameObject* canvas = CanvasObject("FeedbackCanvas", parent, hud::kCanvasFeedback);
    const Vec2 size{960, 230};
    GameObject* group = Place("FeedbackMessage", canvas, {540, hud::kFeedbackY}, size);
    auto* canvasGroup = group->AddComponent<eng::CanvasGroup>();
    // The message starts invisible and shows only while its clip raises the alpha. It also lets
    // taps through, since it lies over the playing field.
    canvasGroup->alpha = 0;
    canvasGroup->blocksRaycasts = false;
    eng::Text* message = Label(Place("txtMessage", group, {size.x / 2, 150}, {size.x, 110}),
                               {hud::kFeedbackFont, hud::kPanelBorderColor, true});
    parts.themed.emplace_back(message);
    eng::Text* points = Label(Place("txtPtsMessage", group, {size.x / 2, 50}, {size.x, 60}),
                              {hud::kFeedbackPointsFont, hud::kTextColor, true});

    auto* anim = group->AddComponent<eng::Animator>();
    const float t = hud::kFeedbackSeconds;
    eng::AnimationClip clip{FeedbackMessagePointHandler::ANIM_TG_SHOW_MSG, t};
    eng::Ref<eng::CanvasGroup> fade = canvasGroup;
    eng::Ref<GameObject> target = group;
    // The message appears within 0.12 s and fades during the last 0.35 s. The keys are in rising
    // order only while kFeedbackSeconds is above 0.47; with 1.5 s it would stay opaque from 0.12
    // to 1.15.
    clip.tracks.push_back(Track(
        [fade](float a) {
            if (eng::CanvasGroup* g = fade.get()) g->alpha = a;
        },
        {{0, 0}, {0.12f, 1}, {t - 0.35f, 1}, {t, 0}}));
    // The group pops from 0.6 past its normal size to 1.1 and is back at 1 after 0.3 s, long
    // before the fade out. It scales the group, so both texts move together.
    clip.tracks.push_back(Track(
        [target](float s) {
            if (GameObject* g = target.get()) g->transform().SetLocalScale({s, s, 1});
        },
        {{0, 0.6f}, {0.15f, 1.1f}, {0.3f, 1}}, eng::Ease::OutQuad));
    anim->AddClip(std::move(clip));
    // The clip carries the trigger's name, and the handler built below gets this animator to fire
    // it.
    anim->AddTriggerTransition(FeedbackMessagePointHandler::ANIM_TG_SHOW_MSG,
                               FeedbackMessagePointHandler::ANIM_TG_SHOW_MSG);

    auto* feedback = group->AddComponent<FeedbackMessagePointHandler>();
    feedback->txtMessage = message;
    feedback->txtPtsMessage = points;
    feedback->anim = anim;
    ui->feedbackMsgHandler = feedback;
    ui->feedbackMessageConfig = FeedbackMessageConfigSO::Load();
}

/// A popup panel with a border in the theme colour, as a nested canvas switched on and off.
GameObject* Popup(const std::string& name, GameObject* screen, float height, HudParts& parts) {
    // `size` is the popup without its border; children are placed in this rectangle, from its
    // lower left corner.
    const Vec2 size{hud::kPopupWidth, height};
    GameObject* popup = Place(name, screen, {hud::kPopupX, hud::kPopupY}, size);
    // The callers fetch this canvas again with GetComponent and store it, so that each popup can
    // be switched separately inside the shared game-over screen.
    popup->AddComponent<eng::Canvas>();
    const float b = hud::kPopupBorder;
    const Vec2 outer{size.x + 2 * b, size.y + 2 * b};
    // The border is a larger filled shape made before the panel, which covers its middle and
    // leaves a rim of b on each side. Adding b to the radius as well keeps the rim equally wide
    // around the corners.
    parts.themed.emplace_back(
        Picture(Place("Border", popup, size * 0.5f, outer), hud::kPanelBorderColor, Rounded(outer, 44 + b)));
    Picture(Place("Panel", popup, size * 0.5f, size), hud::kPanelColor, Rounded(size, 44), true);
    return popup;
}

// The title and text hang from the top edge through h, while the ring, countdown and buttons have
// fixed heights from the bottom. Changing kContinueHeight therefore moves only the first two.
void BuildContinuePopup(UIManager* ui, GameObject* screen, HudParts& parts) {
    const float h = hud::kContinueHeight, w = hud::kPopupWidth;
    GameObject* popup = Popup("pnlContinuePopup", screen, h, parts);
    ui->pnlContinuePopup = popup->GetComponent<eng::Canvas>();
    Label(Place("Title", popup, {w / 2, h - 90}, {w - 60, 90}), {hud::kPopupTitleFont, hud::kTextColor, true},
          "gp_continue_title");
    Label(Place("Text", popup, {w / 2, h - 205}, {w - 120, 110}),
          {hud::kPopupTextFont, hud::kSubtleTextColor}, "gp_continue_text");
    const Vec2 ring{hud::kCountdownRing, hud::kCountdownRing};
    parts.themed.emplace_back(Picture(Place("Ring", popup, {w / 2, 500}, ring), hud::kPanelBorderColor,
                                      eng::SpriteFactory::Ring(ring.x / 100, 0.12f, 100)));
    // Uses the same centre as the ring, so the number stands in its middle; the two positions have
    // to be changed together.
    ui->txtCountDown = Label(Place("txtCountDown", popup, {w / 2, 500}, {ring.x, 160}),
                             {hud::kCountdownFont, hud::kTextColor, true});
    ui->btnViewVideo =
        ButtonObject("btnViewVideo", popup, {w / 2, 265}, {hud::kButtonWidth, hud::kButtonHeight}, true,
                     "gp_continue_button", parts.themed);
    ui->btnNoThanks =
        ButtonObject("btnNoThanks", popup, {w / 2, 92}, {hud::kSmallButtonWidth, hud::kDeclineButtonHeight},
                     false, "gp_no_thanks", parts.themed);
}

// As in the continue popup, the title and text follow the height, and the rows of scores and the
// buttons are placed from the bottom edge.
void BuildFailedPopup(UIManager* ui, GameObject* screen, HudParts& parts) {
    const float h = hud::kFailedHeight, w = hud::kPopupWidth;
    GameObject* popup = Popup("pnlFailedPopup", screen, h, parts);
    ui->pnlFailedPopup = popup->GetComponent<eng::Canvas>();
    // The field holds the TextLocale and not the Text, so the title can be changed by key. Label
    // adds that component only when it gets a key, so this call has to pass one.
    ui->txtFailedTitle = Label(Place("Title", popup, {w / 2, h - 90}, {w - 60, 90}),
                               {hud::kPopupTitleFont, hud::kTextColor, true}, "gp_failed_title")
                             ->GetComponent<TextLocale>();
    Label(Place("Text", popup, {w / 2, h - 185}, {w - 100, 60}), {hud::kPopupTextFont, hud::kSubtleTextColor},
          "gp_failed_text");
    parts.themed.emplace_back(Label(Place("ScoreTitle", popup, {w / 2, 600}, {w - 100, 44}),
                                    {hud::kPopupTextFont, hud::kPanelBorderColor}, "gp_score_title"));
    ui->txtNewBest = Label(Place("txtNewBest", popup, {w / 2, hud::kNewBestY}, {w - 100, 60}),
                           {hud::kPopupTextFont, hud::kNewBestColor, true});
    // The line starts hidden: its whole object is inactive, unlike the screens, where only the
    // canvas is disabled.
    ui->txtNewBest->gameObject()->SetActive(false);
    ui->gameoverScoreValueText = Label(Place("gameoverScoreValueText", popup, {w / 2, 525}, {w - 100, 100}),
                                       {hud::kPopupScoreFont, hud::kTextColor, true});
    parts.themed.emplace_back(Label(Place("BestTitle", popup, {w / 2, 430}, {w - 100, 44}),
                                    {hud::kPopupTextFont, hud::kPanelBorderColor}, "gp_best_title"));
    ui->gameoverHighscoreValueText =
        Label(Place("gameoverHighscoreValueText", popup, {w / 2, 365}, {w - 100, 70}),
              {hud::kPopupBestFont, hud::kTextColor, true});
    const Vec2 button{hud::kSmallButtonWidth, hud::kButtonHeight};
    // The centres are half a button plus 20 away from the middle, on either side, which leaves 40
    // pixels between the two buttons whatever their width.
    ui->btnRetry = ButtonObject("btnRetry", popup, {w / 2 - button.x / 2 - 20, 125}, button, true,
                                "gp_retry_button", parts.themed);
    ui->btnHomeGameover = ButtonObject("btnHomeGameover", popup, {w / 2 + button.x / 2 + 20, 125}, button,
                                       false, "gp_home_button", parts.themed);
}

// The end of an episode: a card saying that the constellation joined the collection and which
// episode opened, in front of everything; the sequence's ships and banner show above it.
void BuildEpisodeComplete(UIManager* ui, eng::Transform* parent, HudParts& parts) {
    GameObject* screen = CanvasObject("EpisodeCompleteCanvas", parent, hud::kCanvasEpisodeComplete);
    // The group sits on the screen's root, so it covers the backdrop and the card together.
    ui->episodeCompleteGroup = screen->AddComponent<eng::CanvasGroup>();
    // Takes every tap: the way back to the menu is under way.
    Picture(Backdrop(screen), hud::kEpisodeBackdropColor, nullptr, true);
    const float w = hud::kPopupWidth, h = hud::kEpisodeCardHeight, b = hud::kPopupBorder;
    GameObject* card = Place("Card", screen, {hud::kPopupX, hud::kEpisodeCardY}, {w, h});
    // The same rim as in Popup, but without a nested canvas: the card is switched together with
    // its whole screen.
    const Vec2 outer{w + 2 * b, h + 2 * b};
    parts.themed.emplace_back(Picture(Place("Border", card, {w / 2, h / 2}, outer), hud::kPanelBorderColor,
                                      Rounded(outer, 44 + b)));
    Picture(Place("Panel", card, {w / 2, h / 2}, {w, h}), hud::kPanelColor, Rounded({w, h}, 44));
    ui->txtEpisodeJoined = Label(Place("txtEpisodeJoined", card, {w / 2, h - 120}, {w - 80, 160}),
                                 {hud::kEpisodeJoinedFont, hud::kTextColor, true});
    auto* opened = Label(Place("txtEpisodeOpened", card, {w / 2, 95}, {w - 80, 110}),
                         {hud::kEpisodeOpenedFont, hud::kPanelBorderColor, true});
    parts.themed.emplace_back(opened);
    ui->txtEpisodeOpened = opened;
    auto* canvas = screen->GetComponent<eng::Canvas>();
    ui->episodeCompleteCanvas = canvas;
    // Only the canvas is disabled, last of all; the object and its components stay active, ready
    // to be shown.
    canvas->SetEnabled(false);
}

// Holds both popups over one backdrop. Both are children of this screen, so neither can be seen
// while its canvas is off.
void BuildGameOver(UIManager* ui, eng::Transform* parent, HudParts& parts) {
    GameObject* screen = CanvasObject("GameOverCanvas", parent, hud::kCanvasGameOver);
    // The backdrop takes every tap, so nothing behind the screen can be pressed.
    Picture(Backdrop(screen), hud::kBackdropColor, nullptr, true);
    BuildContinuePopup(ui, screen, parts);
    BuildFailedPopup(ui, screen, parts);
    auto* panel = screen->AddComponent<GameoverPanel>();
    // These fields are filled by the two popup builders above, so the panel can be wired only
    // after both have run.
    panel->retryButton = ui->btnRetry;
    panel->declineButton = ui->btnNoThanks;
    ui->gameoverPanel = panel;
    auto* canvas = screen->GetComponent<eng::Canvas>();
    ui->gameoverCanvas = canvas;
    canvas->SetEnabled(false);
}

// The danger warning: a pulsing red band over the warning zone and a line of text under the
// bottom line, in the world so that it stays on the zone on every screen shape.
void BuildWarning(UIManager* ui, eng::Transform* parent) {
    // A world object instead of a canvas: sizes and positions here are in world units, not in the
    // pixels used by the HUD.
    GameObject* root = eng::CreateGameObject("WarningZoneFx", parent);
    auto* band = eng::CreateGameObject("Band", &root->transform())->AddComponent<eng::SpriteRenderer>();
    // The colour is in the gradient, strongest at the bottom and clear at the top. The renderer's
    // tint therefore stays white, and only its alpha is animated.
    band->sprite = eng::SpriteFactory::VerticalGradient(hud::kWarningColor, hud::kWarningColor.WithAlpha(0));
    band->size = {hud::kWarningBandWidth, hud::kWarningBandTop - hud::kWarningBandBottom};
    band->transform().SetLocalPosition({0, (hud::kWarningBandTop + hud::kWarningBandBottom) / 2, 0});
    band->color = Color::White().WithAlpha(0);
    band->sortingOrder = hud::kOrderWarning;
    auto* text = eng::CreateGameObject("Text", &root->transform())->AddComponent<eng::TextMesh>();
    // The text is looked up once, at build time; there is no TextLocale on a world text to look it
    // up again.
    text->text = Localization::GetTextOrMarker("gp_warning_text");
    text->characterSize = hud::kWarningTextSize;
    text->color = hud::kWarningColor.WithAlpha(0);
    text->transform().SetLocalPosition({0, hud::kWarningTextY, 0});
    text->sortingOrder = hud::kOrderWarning;

    eng::Ref<eng::SpriteRenderer> bandRef = band;
    eng::Ref<eng::TextMesh> textRef = text;
    // Takes the current colour and replaces just the alpha, so a colour changed elsewhere survives
    // the animation. Both clips below reuse these two lambdas.
    auto bandAlpha = [bandRef](float a) {
        if (eng::SpriteRenderer* s = bandRef.get()) s->color = s->color.WithAlpha(a);
    };
    auto textAlpha = [textRef](float a) {
        if (eng::TextMesh* t = textRef.get()) t->color = t->color.WithAlpha(a);
    };
    const float t = hud::kWarningPulseSeconds;
    eng::AnimationClip on{"WarnOn", t, true};
    // The first and last keys are equal, so one pulse runs into the next without a jump. Band and
    // text peak together at half the period.
    on.tracks.push_back(Track(
        bandAlpha, {{0, hud::kWarningAlphaLow}, {t / 2, hud::kWarningAlphaHigh}, {t, hud::kWarningAlphaLow}},
        eng::Ease::InOutSine));
    on.tracks.push_back(Track(textAlpha, {{0, 0.55f}, {t / 2, 1}, {t, 0.55f}}, eng::Ease::InOutSine));
    // Needed because alpha changes only through the tracks: without these zero keys the band would
    // keep the value it had when the pulse was left.
    eng::AnimationClip off{"WarnOff", 0.1f};
    off.tracks.push_back(Track(bandAlpha, {{0, 0}}));
    off.tracks.push_back(Track(textAlpha, {{0, 0}}));
    auto* anim = root->AddComponent<eng::Animator>();
    anim->AddClip(std::move(on));
    anim->AddClip(std::move(off));
    // One bool selects between the two clips, so turning the warning on or off takes a single
    // parameter.
    anim->AddBoolState(UIManager::ANIM_BOOL_IS_ACTIVE, true, "WarnOn");
    anim->AddBoolState(UIManager::ANIM_BOOL_IS_ACTIVE, false, "WarnOff");
    ui->animWarnTurn = anim;
}

// Ships.

GameObject* BuildShip(eng::Transform* parent, int design) {
    // Ships are built pointing along +x, with the engine behind the hull on the negative side. The
    // turn angles in the clips count from that direction.
    GameObject* ship = eng::CreateGameObject("Ship", parent);
    auto* hull = ship->AddComponent<eng::SpriteRenderer>();
    hull->sprite = ShipArt::Design(design);
    hull->sortingOrder = hud::kOrderShip;
    GameObject* engine = eng::CreateGameObject("Engine", &ship->transform());
    engine->transform().SetLocalPosition({-ShipArt::EngineOffset(design), 0, 0});
    const Color flame = ShipArt::EngineColor(design);
    auto* glow = engine->AddComponent<eng::SpriteRenderer>();
    glow->sprite = eng::SpriteFactory::Glow(0.34f);
    glow->color = flame;
    glow->sortingOrder = hud::kOrderShipTrail;
    // The glow and trail hang on the engine object, so they follow the ship's position and
    // rotation without tracks of their own.
    auto* trail = engine->AddComponent<eng::TrailRenderer>();
    trail->time = hud::kShipTrailSeconds;
    trail->startWidth = hud::kShipTrailWidth;
    trail->colorGradient = eng::Gradient::TwoColors(flame.WithAlpha(0.8f), flame.WithAlpha(0));
    trail->sortingOrder = hud::kOrderShipTrail;
    return ship;
}

/// A track that moves one ship of the sequence along x or y, or turns it, whichever ship fills
/// the slot at the time (the slots are dressed with new copies on creation).
enum class ShipAxis { X, Y, Rotation };
eng::AnimationTrack ShipTrack(eng::Ref<AnimStartCompleteLevelHandler> handler, size_t slot, ShipAxis axis,
                              std::vector<eng::AnimationKey> keys, eng::Ease ease = eng::Ease::Linear) {
    // The slot is looked up on each call, not captured as a ship, so a replaced copy is picked up
    // at once. A handler that is gone, a slot beyond the list or an empty slot makes the call do
    // nothing.
    return Track(
        [handler, slot, axis](float v) {
            AnimStartCompleteLevelHandler* h = handler.get();
            GameObject* ship = h && slot < h->shipsAnimated.size() ? h->shipsAnimated[slot].get() : nullptr;
            if (!ship) return;
            eng::Transform& t = ship->transform();
            // Each track changes a single coordinate and writes the others back as read. The X and
            // Y tracks of one ship can therefore run side by side without undoing each other.
            eng::Vec3 p = t.localPosition();
            if (axis == ShipAxis::X) p.x = v;
            if (axis == ShipAxis::Y) p.y = v;
            if (axis == ShipAxis::Rotation) t.SetLocalRotation(v);
            t.SetLocalPosition(p);
        },
        std::move(keys), ease);
}

/// Ships cross from left to right, one after the other, in rows high over the field.
eng::AnimationClip StartClip(const eng::Ref<AnimStartCompleteLevelHandler>& handler, int ships) {
    const float park = hud::kShipParkX;
    float length = hud::kStartSeconds;
    // The length is a placeholder: it is known only after the loop, when the last ship's arrival
    // has been compared with kStartSeconds.
    eng::AnimationClip clip{"StartLevel", 0};
    for (int i = 0; i < ships; ++i) {
        const size_t slot = static_cast<size_t>(i);
        // Ship i waits i staggers before it leaves. With a stagger of 0.2 s and a flight of 1 s,
        // the third ship (i = 2) flies from 0.4 to 1.4 s.
        const float d = hud::kStartStagger * static_cast<float>(i), end = d + hud::kStartFlight;
        // Three rows are used in turn: ships 0, 1 and 2 take the top, second and third row, and
        // ship 3 is back in the top one.
        const float y = hud::kStartTopY - hud::kStartRowStep * static_cast<float>(i % 3);
        // The second key repeats the first position, which holds the ship off the left side until
        // its turn.
        clip.tracks.push_back(ShipTrack(handler, slot, ShipAxis::X, {{0, -park}, {d, -park}, {end, park}},
                                        eng::Ease::InOutSine));
        clip.tracks.push_back(ShipTrack(handler, slot, ShipAxis::Y,
                                        {{0, y}, {d + hud::kStartFlight / 2, y + hud::kStartBob}, {end, y}},
                                        eng::Ease::InOutSine));
        // Both clips move the same slots, so this levels a ship that CompleteClip has left turned.
        clip.tracks.push_back(ShipTrack(handler, slot, ShipAxis::Rotation, {{0, 0}}));
        length = std::max(length, end);
    }
    clip.length = length;
    // The event lies at the very end of the clip, after the last arrival, because `length` is at
    // least as large as every ship's end time.
    clip.events.push_back({length, AnimStartCompleteLevelHandler::EVENT_START_END});
    return clip;
}

/// Ships climb from the lower right to the upper left, turned along their way.
eng::AnimationClip CompleteClip(const eng::Ref<AnimStartCompleteLevelHandler>& handler, int ships) {
    const float park = hud::kShipParkX;
    float length = hud::kCompleteSeconds;
    eng::AnimationClip clip{"CompleteLevel", 0};
    // The direction of flight in degrees: x changes by -2 * park from start to end. If the climb
    // were just as large, atan2(1, -1) would give 135, up and to the left. It is the same for all
    // ships, because the row offset lowers both ends alike.
    const float heading = eng::kRad2Deg * std::atan2(hud::kCompleteToY - hud::kCompleteFromY, -2 * park);
    for (int i = 0; i < ships; ++i) {
        const size_t slot = static_cast<size_t>(i);
        const float d = hud::kCompleteStagger * static_cast<float>(i), end = d + hud::kCompleteFlight;
        // There is no wrap into three rows here: each ship flies one step lower than the one
        // before it, so more ships reach further down.
        const float drop = hud::kCompleteRowStep * static_cast<float>(i);
        const float fromY = hud::kCompleteFromY - drop, toY = hud::kCompleteToY - drop;
        clip.tracks.push_back(ShipTrack(handler, slot, ShipAxis::X, {{0, park}, {d, park}, {end, -park}},
                                        eng::Ease::InOutSine));
        clip.tracks.push_back(ShipTrack(handler, slot, ShipAxis::Y, {{0, fromY}, {d, fromY}, {end, toY}},
                                        eng::Ease::InOutSine));
        // A single key sets the heading for the whole clip; the eased X and Y tracks share their
        // times, so the path is a straight line and the angle fits all along it.
        clip.tracks.push_back(ShipTrack(handler, slot, ShipAxis::Rotation, {{0, heading}}));
        length = std::max(length, end);
    }
    clip.length = length;
    clip.events.push_back({length, AnimStartCompleteLevelHandler::EVENT_COMPLETE_END});
    return clip;
}

}  // namespace

std::vector<eng::Prefab<GameObject>> HudPrefabs::ShipDesigns() {
    std::vector<eng::Prefab<GameObject>> designs;
    // The index is captured by value because the prefab runs later, when the loop variable no
    // longer exists. Each call of a prefab builds a new ship.
    for (int i = 0; i < ShipArt::kDesignCount; ++i)
        designs.emplace_back([i](eng::Transform* parent) { return BuildShip(parent, i); });
    return designs;
}

// Creates the slots, then the clips that address them by index, then adds the optional banner's
// tracks, and only then moves the clips into the animator. With an empty bannerKey the sequence
// has no banner.
AnimStartCompleteLevelHandler* HudPrefabs::BuildLevelSequence(eng::Transform* parent, const std::string& name,
                                                              int ships, const std::string& bannerKey) {
    GameObject* root = eng::CreateGameObject(name, parent);
    auto* anim = root->AddComponent<eng::Animator>();
    auto* handler = root->AddComponent<AnimStartCompleteLevelHandler>();
    handler->anim = anim;
    handler->randomShipsPrefabs = ShipDesigns();
    for (int i = 0; i < ships; ++i) {
        GameObject* slot = eng::CreateGameObject("Ship" + std::to_string(i + 1), &root->transform());
        // The slots start where StartClip has its first keys, off the left side and in the same
        // three rows, so nothing jumps when that clip begins.
        slot->transform().SetLocalPosition(
            {-hud::kShipParkX, hud::kStartTopY - hud::kStartRowStep * static_cast<float>(i % 3), 0});
        // The order matters: the position in this list is the slot number that the ship tracks
        // look up.
        handler->shipsAnimated.emplace_back(slot);
    }

    const eng::Ref<AnimStartCompleteLevelHandler> self = handler;
    eng::AnimationClip start = StartClip(self, ships);
    eng::AnimationClip complete = CompleteClip(self, ships);
    if (!bannerKey.empty()) {
        auto* banner = eng::CreateGameObject("Banner", &root->transform())->AddComponent<eng::TextMesh>();
        banner->text = Localization::GetTextOrMarker(bannerKey);
        banner->characterSize = hud::kBannerSize;
        // Starts transparent; the alpha tracks below change nothing but its visibility.
        banner->color = Color::Hex(0xffe08a, 0);
        banner->sortingOrder = hud::kOrderBanner;
        banner->transform().SetLocalPosition({0, hud::kBannerY, 0});
        eng::Ref<eng::TextMesh> text = banner;
        auto alpha = [text](float a) {
            if (eng::TextMesh* t = text.get()) t->color = t->color.WithAlpha(a);
        };
        // Hides the banner again if an earlier completion left it at full alpha.
        start.tracks.push_back(Track(alpha, {{0, 0}}));
        // The banner fades in over 0.4 s and then holds to the end of the clip. It reads
        // complete.length, so it has to come after CompleteClip has set it and before the clip is
        // moved away.
        complete.tracks.push_back(Track(alpha, {{0, 0}, {0.4f, 1}, {complete.length, 1}}));
    }
    anim->AddClip(std::move(start));
    anim->AddClip(std::move(complete));
    anim->AddTriggerTransition(AnimStartCompleteLevelHandler::ANIM_TG_START_LVL, "StartLevel");
    anim->AddTriggerTransition(AnimStartCompleteLevelHandler::ANIM_TG_COMPLETE_LVL, "CompleteLevel");
    return handler;
}

// Returns an inactive object with two clips, one for damage and one for a buff. The animated label
// is a child, so the root's position stays free for placing the text in the world.
txtDamage* HudPrefabs::BuildDamageText(eng::Transform* parent) {
    GameObject* root = eng::CreateGameObject("txtDamage", parent);
    auto* label = eng::CreateGameObject("Label", &root->transform())->AddComponent<eng::TextMesh>();
    label->characterSize = hud::kDamageTextSize;
    label->sortingOrder = hud::kOrderDamageText;

    eng::Ref<eng::TextMesh> text = label;
    auto rise = [text](float y) {
        if (eng::TextMesh* t = text.get()) t->transform().SetLocalPosition({0, y, 0});
    };
    auto alpha = [text](float a) {
        if (eng::TextMesh* t = text.get()) t->color = t->color.WithAlpha(a);
    };
    auto scale = [text](float s) {
        if (eng::TextMesh* t = text.get()) t->transform().SetLocalScale({s, s, 1});
    };
    const float d = hud::kDamageSeconds, b = hud::kBuffSeconds;
    eng::AnimationClip damage{"Damage", d};
    damage.tracks.push_back(Track(rise, {{0, 0}, {d, hud::kDamageRise}}, eng::Ease::OutQuad));
    damage.tracks.push_back(Track(alpha, {{0, 1}, {d / 2, 1}, {d, 0}}));
    // Both clips drive the same label, and the buff changes its scale; this key brings it back to
    // 1 if a damage text follows an unfinished buff.
    damage.tracks.push_back(Track(scale, {{0, 1}}));
    damage.events.push_back({d, "ResetTxt"});
    eng::AnimationClip buff{"Buff", b};
    buff.tracks.push_back(Track(rise, {{0, 0}, {b, hud::kBuffRise}}, eng::Ease::OutQuad));
    // Opaque for the first 60 % of the time, then fading: a buff of 1 s starts to fade at 0.6 s,
    // after the pop below has settled at 0.5 s.
    buff.tracks.push_back(Track(alpha, {{0, 1}, {b * 0.6f, 1}, {b, 0}}));
    buff.tracks.push_back(
        Track(scale, {{0, 0.6f}, {b * 0.25f, hud::kBuffPop}, {b * 0.5f, 1}}, eng::Ease::OutQuad));
    // Both clips end with the same event name, so one handler below serves them both.
    buff.events.push_back({b, "ResetTxt"});

    auto* anim = root->AddComponent<eng::Animator>();
    anim->AddClip(std::move(damage));
    anim->AddClip(std::move(buff));
    anim->AddTriggerTransition(txtDamage::ANIM_TG_DAMAGE, "Damage");
    anim->AddTriggerTransition(txtDamage::ANIM_TG_BUFF, "Buff");
    auto* text3d = root->AddComponent<txtDamage>();
    text3d->txt_damage = label;
    text3d->txtanim = anim;
    const eng::Ref<txtDamage> self = text3d;
    // The animator keeps this lambda, so it holds a checked reference to the component instead of
    // the raw pointer.
    anim->SetEventHandler("ResetTxt", [self] {
        if (txtDamage* t = self.get()) t->ResetTxt();
    });
    // Comes last, when the clips, triggers and fields are all in place.
    root->SetActive(false);
    return text3d;
}

// The warning zone is only stored in the UIManager and may not be replaced by the band built here,
// which is purely visual. The returned component belongs to the "Hud" object under `parent`.
UIManager* HudPrefabs::BuildHud(eng::Transform* parent, GameOverCollider* warningZone) {
    GameObject* root = eng::CreateGameObject("Hud", parent);
    auto* ui = root->AddComponent<UIManager>();
    ui->warningCollider = warningZone;
    // Lives only for this call; every builder that takes it must run before the list is moved out
    // below.
    HudParts parts;
    BuildControls(ui, &root->transform(), parts);
    BuildNormalHud(ui, &root->transform(), parts);
    BuildEndlessHud(ui, &root->transform(), parts);
    BuildCombo(ui, &root->transform(), parts);
    BuildFeedback(ui, &root->transform(), parts);
    BuildGameOver(ui, &root->transform(), parts);
    BuildEpisodeComplete(ui, &root->transform(), parts);
    BuildWarning(ui, &root->transform());
    ui->uiNormalModeLvlComplete = LevelCompletePrefabs::BuildLevelCompleteScreen(&root->transform());
    // No banner key is passed, so this sequence shows ships alone; the one for the last level has
    // its own number of ships and a title.
    ui->animStartCompleteHandler =
        BuildLevelSequence(&root->transform(), "AnimStartCompleteLevel", hud::kStartShips);
    ui->animLastLevelHandler = BuildLevelSequence(&root->transform(), "AnimLastLevel", hud::kLastLevelShips,
                                                  "gp_episode_complete_title");
    auto* theme = root->AddComponent<ColorThemeStageHandler>();
    // Has to follow all the builders: the list is moved, not copied, and a graphic added to
    // `parts` afterwards would not reach the theme.
    theme->graphicColorChange = std::move(parts.themed);
    return ui;
}

}  // namespace sv
