/*
 * Builds the launcher part of a scene in code: the ball, the floor that catches balls, the
 * launcher itself and the canvases for aiming, cancelling and recalling. BuildLauncher ties these
 * together. It creates the launcher object switched off, lets the local helpers make one piece
 * each, stores the components they return in the launcher's fields, and switches the object on
 * last. The floor and the canvases are made under the same parent as the launcher, not under the
 * launcher, and some of them point back to it. Balls are not made here directly: the launcher gets
 * BuildBall as a factory and calls for them itself.
 */
#include "scenes/LauncherPrefabs.h"

#include <algorithm>
#include <string>

#include "core/Tags.h"
#include "data/Localization.h"
#include "data/TextLocale.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Renderers.h"
#include "engine/render/SpriteFactory.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/UI.h"
#include "launcher/Ball.h"
#include "launcher/BallLauncher.h"
#include "launcher/BallReturns.h"
#include "launcher/CancelShotHandler.h"
#include "launcher/DragController.h"
#include "launcher/LaunchPreview.h"
#include "launcher/LaunchVFX.h"
#include "launcher/LauncherKeys.h"
#include "launcher/TutorialLauncherHandler.h"
#include "scenes/LauncherValues.h"
#include "ui/TextFitWidth.h"

namespace sv {
namespace {

using eng::Color;
using eng::GameObject;
using eng::Vec2;
namespace l = launcher;

// The position is relative to the parent, so pieces of the launcher are placed as offsets from its
// centre.
GameObject* Child(const char* name, GameObject* parent, Vec2 local = {}) {
    GameObject* go = eng::CreateGameObject(name, &parent->transform());
    go->transform().SetLocalPosition(local);
    return go;
}

eng::SpriteRenderer* AddSprite(GameObject* go, eng::SpriteRef sprite, Color color, int order) {
    auto* renderer = go->AddComponent<eng::SpriteRenderer>();
    renderer->sprite = std::move(sprite);
    renderer->color = color;
    renderer->sortingOrder = order;
    return renderer;
}

// Starts every label bold and at the counter's drawing order; a caller that wants something else
// changes the returned text, as the tutorial hint does with bold.
eng::TextMesh* AddLabel(GameObject* go, float size, Color color) {
    auto* text = go->AddComponent<eng::TextMesh>();
    text->characterSize = size;
    text->color = color;
    text->bold = true;
    text->sortingOrder = l::kOrderCounter;
    return text;
}

/// A short pop of the object's scale, played by `trigger`.
eng::Animator* AddPop(GameObject* go, const std::string& trigger, float peak, float length) {
    auto* animator = go->AddComponent<eng::Animator>();
    // The track's setter runs long after this function has returned, so it holds a Ref and tests
    // it before use instead of keeping the raw pointer.
    eng::Ref<GameObject> target = go;
    eng::AnimationClip clip{trigger, length};
    // Key times are in seconds and the peak falls at 35% of the clip. For the ball counter (peak
    // 1.25, length 0.25) the scale goes from 1 to 1.25 at 0.0875 s and back to 1 at 0.25 s. It
    // ends on 1, so repeated pops do not leave the object enlarged.
    clip.tracks.push_back({[target](float s) {
                               if (target) target->transform().SetLocalScale({s, s, 1});
                           },
                           {{0, 1}, {length * 0.35f, peak}, {length, 1}},
                           eng::Ease::OutQuad});
    animator->AddClip(clip);
    // The clip was given the trigger's name, so the same string serves as both trigger and clip
    // here.
    animator->AddTriggerTransition(trigger, trigger);
    return animator;
}

/// The bonus-ball label pops up, stays a moment and fades out, on the trigger "ballsplus".
eng::Animator* AddBonusPop(GameObject* go, eng::TextMesh* label) {
    auto* animator = go->AddComponent<eng::Animator>();
    eng::Ref<eng::TextMesh> text = label;
    eng::AnimationClip clip{"ballsplus", l::kBonusLabelTime};
    eng::Ref<GameObject> target = go;
    clip.tracks.push_back({[target](float s) {
                               if (target) target->transform().SetLocalScale({s, s, 1});
                           },
                           {{0, 1}, {0.15f, 1.4f}, {0.4f, 1}}});
    // Fades by writing alpha alone, which keeps the label's own colour. With a label time of 1.6 s
    // the text stays opaque until 1.12 s and reaches zero at 1.6 s. The first key sets alpha to 1,
    // which is what brings back a label that was invisible before the clip.
    clip.tracks.push_back({[text](float a) {
                               if (text) text->color.a = a;
                           },
                           {{0, 1}, {l::kBonusLabelTime * 0.7f, 1}, {l::kBonusLabelTime, 0}}});
    animator->AddClip(clip);
    animator->AddTriggerTransition("ballsplus", "ballsplus");
    return animator;
}

/// A UI element placed by its bottom-left corner and size in reference pixels.
GameObject* UIBox(const char* name, GameObject* parent, eng::Rect r, Color color, bool raycast) {
    GameObject* go = eng::CreateUIObject(name, parent, {0, 0}, {0, 0}, {r.x, r.y}, {r.width, r.height});
    // The anchors are at the parent's bottom-left corner; the pivot has to be there too for r.x
    // and r.y to mean the box's own bottom-left corner.
    go->GetComponent<eng::RectTransform>()->pivot = {0, 0};
    auto* image = go->AddComponent<eng::Image>();
    image->color = color;
    // True makes the box take the pointer. Boxes that are only decoration pass false, so that they
    // do not cover the element meant to receive it.
    image->raycastTarget = raycast;
    return go;
}

// The canvas object is stretched over its whole holder by the anchors (0,0) to (1,1). A null
// parent is allowed and gives an object without a holder.
GameObject* Canvas(const char* name, eng::Transform* parent, int order) {
    GameObject* holder = parent ? parent->gameObject() : nullptr;
    GameObject* go = eng::CreateUIObject(name, holder, {0, 0}, {1, 1});
    go->AddComponent<eng::Canvas>()->sortingOrder = order;
    return go;
}

DragController* Area(const char* name, GameObject* canvas, eng::Rect r, eng::ScreenEdge edge) {
    // Invisible, but a raycast target: it takes the pointer.
    GameObject* go = UIBox(name, canvas, r, Color::Clear(), true);
    go->GetComponent<eng::RectTransform>()->screenEdge = edge;
    return go->AddComponent<DragController>();
}

// The handler and the CanvasGroup share the canvas object, while the DragController sits on the
// strip itself, so the pointer is tracked on the strip only and not over the whole canvas.
CancelShotHandler* BuildCancelArea(eng::Transform* parent) {
    GameObject* canvas = Canvas("CancelShot", parent, l::kCancelCanvasOrder);
    canvas->AddComponent<eng::CanvasGroup>();
    GameObject* area = UIBox("CancelArea", canvas, l::kCancelArea, l::kCancelColor, true);
    area->GetComponent<eng::RectTransform>()->screenEdge = eng::ScreenEdge::DownToBottom;
    // A child of the strip, so its corner is (0,0) and not the strip's canvas position. It has the
    // strip's size and the same screen edge, to keep covering it on tall screens, and it takes no
    // pointer, which would otherwise be lost to the strip below it.
    GameObject* select = UIBox("CancelSelect", area, {0, 0, l::kCancelArea.width, l::kCancelArea.height},
                               l::kCancelSelectColor, false);
    select->GetComponent<eng::RectTransform>()->screenEdge = eng::ScreenEdge::DownToBottom;
    auto* mark = eng::CreateUIObject("CancelMark", area, {0, 0}, {1, 1})->AddComponent<eng::Text>();
    mark->text = "\u2715";
    // The size follows the strip: the floor lies at about 335 reference pixels, the strip is 40
    // lower at about 295, and the mark comes to about 133.
    mark->fontSize = l::kCancelArea.height * 0.45f;
    mark->color = l::kCancelMarkColor;
    auto* handler = canvas->AddComponent<CancelShotHandler>();
    handler->cancelArea = area->AddComponent<DragController>();
    handler->onSelectUI = select;
    handler->fadeTime = l::kCancelFadeTime;
    return handler;
}

// The launcher must already exist, since the button's click is bound to its OnRecallPressed.
eng::Canvas* BuildInFlightPanel(eng::Transform* parent, BallLauncher* launcher) {
    GameObject* canvas = Canvas("panelReturnBalls", parent, l::kRecallCanvasOrder);
    // In the power-up bar's place, at the screen's bottom edge.
    canvas->GetComponent<eng::RectTransform>()->screenEdge = eng::ScreenEdge::Bottom;
    GameObject* button = UIBox("btnReturnBalls", canvas, l::kRecallButton, l::kRecallColor, true);
    auto* recall = button->AddComponent<eng::Button>();
    recall->onClick.Add(launcher, &BallLauncher::OnRecallPressed);
    // The label stretches with the button, and the negative width takes the padding off both
    // sides: 300 - 2 * 24 leaves 252 reference pixels for the caption.
    auto* label = eng::CreateUIObject("Text", button, {0, 0}, {1, 1}, {}, {-2 * l::kRecallPadding, 0})
                      ->AddComponent<eng::Text>();
    // The caption stays on one line, so a long translation is handled by shrinking the font and
    // not by breaking the line.
    label->wrap = false;
    auto* fit = label->gameObject()->AddComponent<TextFitWidth>();
    fit->maxFontSize = l::kRecallFontSize;
    // The lower limit is 60% of the full size, 54 * 0.6 = 32.4, unless the scene's smallest
    // readable font is larger; then that one wins.
    fit->minFontSize = std::max(scene::kMinFont, l::kRecallFontSize * 0.6f);
    label->fontSize = l::kRecallFontSize;
    label->color = l::kRecallTextColor;
    label->bold = true;
    label->gameObject()->AddComponent<TextLocale>(label, "gp_recall_button");
    // The launcher is given the Canvas component, and the panel is hidden by disabling that
    // component; its object stays active.
    auto* panel = canvas->GetComponent<eng::Canvas>();
    // Shown only while a volley is in flight.
    panel->SetEnabled(false);
    return panel;
}

LaunchPreview* BuildAimLine(GameObject* launcherObject) {
    GameObject* go = Child("LaunchPreview", launcherObject);
    auto* line = go->AddComponent<eng::LineRenderer>();
    // Points are taken as world positions. In local space they would be shifted by the launcher's
    // own place at y = -3.6.
    line->useWorldSpace = true;
    line->startWidth = l::kAimWidth;
    line->endWidth = l::kAimWidth * 0.6f;
    line->sortingOrder = l::kOrderAim;
    line->SetEnabled(false);
    auto* preview = go->AddComponent<LaunchPreview>();
    preview->launchPreview2d = line;
    preview->defaultColor = l::kAimColor;
    preview->selectStarColor = l::kAimStarColor;
    preview->tailAlpha = l::kAimTailAlpha;
    // Every layer except the balls' one: with layer 8 only bit 8 is cleared. The aim line
    // therefore ignores balls, while star blocks on layer 9 stay in the mask and can still be
    // detected.
    preview->layerMask = ~(1 << l::kBallLayer);
    preview->hitpoint = Child("HitPoint", go);

    auto* dots = Child("LaunchDots", go)->AddComponent<LaunchVFX>();
    // A factory and not a finished object: each call makes a new dot under the transform it is
    // given.
    dots->dotprefabs = [](eng::Transform* p) {
        GameObject* dot = eng::CreateGameObject("Dot", p);
        AddSprite(dot, eng::SpriteFactory::Circle(0.05f), l::kAimColor, l::kOrderAim);
        return dot;
    };
    return preview;
}

// Takes the finished aim preview, so BuildAimLine has to run first.
TutorialLauncherHandler* BuildTutorial(GameObject* launcherObject, LaunchPreview* preview) {
    GameObject* go = Child("TutoGuide", launcherObject);
    auto* guide = go->AddComponent<TutorialLauncherHandler>();
    guide->launchPrev = preview;
    guide->timeMove = l::kTutorialMoveTime;
    guide->pointA = Child("PointA", go, l::kTutorialPointA);
    guide->pointB = Child("PointB", go, l::kTutorialPointB);
    // The hand starts halfway between the two ends: (-1.6, 1.6) and (1.6, 1.6) give (0, 1.6),
    // straight above the launcher.
    GameObject* hand = Child("Hand", go, (l::kTutorialPointA + l::kTutorialPointB) / 2);
    AddSprite(hand, eng::SpriteFactory::Ring(l::kTutorialHandDiameter, 0.05f),
              l::kLauncherColor.WithAlpha(0.8f), l::kOrderTutorial);
    guide->currentPointPos = hand;
    auto* hint = AddLabel(Child("Hint", go, {0, l::kTutorialPointA.y + 0.6f}), 0.22f, l::kLauncherColor);
    // The text is looked up once, while the guide is being built.
    hint->text = Localization::GetTextOrMarker("gp_tutorial_aim");
    hint->bold = false;
    return guide;
}

}  // namespace

void LauncherPrefabs::RegisterLayers() {
    eng::LayerMask::SetLayerName(l::kBallLayer, l::kBallLayerName);
    eng::LayerMask::SetLayerName(l::kStarLayer, l::kStarLayerName);
    // Naming the same layer twice switches off collisions inside that layer; balls still meet
    // everything else.
    eng::Physics2D::IgnoreLayerCollision(l::kBallLayer, l::kBallLayer);
}

Ball* LauncherPrefabs::BuildBall(eng::Transform* parent) {
    GameObject* go = eng::CreateGameObject("Ball", parent);
    go->SetTag(Tags::BALL);
    go->SetLayer(l::kBallLayer);
    // The sprite comes first among the children: the ball takes the first sprite it finds.
    AddSprite(Child("Sprite", go), eng::SpriteFactory::Circle(2 * l::kBallRadius), l::kBallColor,
              l::kOrderBall);
    // Must stay after the "Sprite" child, or the ball would pick up the glow as its sprite. It
    // starts inactive and is handed to the ball below through buffParticle.
    GameObject* buff = Child("BuffGlow", go);
    AddSprite(buff, eng::SpriteFactory::Glow(l::kBallGlowDiameter * 1.25f), l::kBuffColor.WithAlpha(0.6f),
              l::kOrderBallGlow);
    buff->SetActive(false);

    auto* rb = go->AddComponent<eng::Rigidbody2D>();
    rb->SetFreezeRotation(true);
    // Sweeps the ball along its path. At 10 units a second and 120 steps it moves about 0.083 a
    // step, more than its radius of 0.08, so thin or moving obstacles need this.
    rb->SetBullet(l::kBallBullet);
    auto* circle = go->AddComponent<eng::CircleCollider2D>();
    circle->SetRadius(l::kBallRadius);
    // No friction and full bounce, so a ball keeps its speed when it hits something.
    circle->SetMaterial({0, 1});
    auto* trail = go->AddComponent<eng::TrailRenderer>();
    trail->time = l::kTrailTime;
    trail->startWidth = l::kTrailWidth;
    trail->endWidth = 0;
    trail->minVertexDistance = l::kTrailPointSpacing;
    trail->sortingOrder = l::kOrderTrail;

    auto* ball = go->AddComponent<Ball>();
    ball->moveSpeed = l::kBallSpeed;
    // Both gradients keep the head's colour and only lose alpha toward the tail. The ball holds
    // the two so that it can change between them; the trail starts with the default one.
    ball->trailColorDefault = eng::Gradient::TwoColors(l::kTrailHead, l::kTrailHead.WithAlpha(0));
    ball->trailColorBuff = eng::Gradient::TwoColors(l::kTrailBuffHead, l::kTrailBuffHead.WithAlpha(0));
    trail->colorGradient = ball->trailColorDefault;
    ball->buffParticle.emplace_back(buff);
    ball->magnitud = l::kShakeMagnitude;
    ball->roughness = l::kShakeRoughness;
    ball->fadeIn = l::kShakeFadeIn;
    ball->fadeOut = l::kShakeFadeOut;
    // The turn must stay larger than the limit. A flight at 2 degrees is under the limit of 3 and
    // is turned to 5 below horizontal, which no longer counts as flat; a smaller turn would be
    // caught again.
    ball->flatFlightAngle = l::kFlatFlightAngle;
    ball->flatFlightTurn = l::kFlatFlightTurn;
    return ball;
}

// The launcher field is not set here; BuildLauncher fills it, and any other caller has to do so
// itself.
BallReturns* LauncherPrefabs::BuildFloor(eng::Transform* parent) {
    GameObject* go = eng::CreateGameObject("BallReturns", parent);
    // The position is the box's centre, so half the thickness is taken off: -3.7 - 0.5 = -4.2 puts
    // the top face exactly at -3.7.
    go->transform().SetPosition({0, l::kFloorY - l::kFloorThickness / 2, 0});
    // Reaches one wall thickness past kWallX on each side, so no gap is left where the floor meets
    // the side walls.
    const float width = 2 * (board::kWallX + board::kWallThickness);
    go->AddComponent<eng::BoxCollider2D>()->SetSize({width, l::kFloorThickness});
    auto* floor = go->AddComponent<BallReturns>();
    floor->playfield = l::kPlayfield;
    return floor;
}

BallLauncher* LauncherPrefabs::BuildLauncher(eng::Transform* parent) {
    // Comes before any ball can be made, so that the first volley already finds ball-to-ball
    // collisions switched off.
    RegisterLayers();
    GameObject* go = eng::CreateGameObject("BallLauncher", parent);
    go->transform().SetPosition({0, l::kLauncherY, 0});
    // The launcher makes its balls when it wakes up: everything it needs is set before that.
    go->SetActive(false);
    auto* launcher = go->AddComponent<BallLauncher>();
    go->AddComponent<LauncherKeys>()->launcher = launcher;

    launcher->sprBrillo = AddSprite(Child("Glow", go), eng::SpriteFactory::Glow(l::kLauncherGlowDiameter),
                                    l::kLauncherGlowColor, l::kOrderLauncherGlow);
    launcher->sprLauncher = AddSprite(Child("Body", go), eng::SpriteFactory::Circle(l::kLauncherDiameter),
                                      l::kLauncherColor, l::kOrderLauncher);
    auto* fx = Child("LaunchFx", go)->AddComponent<eng::ParticleSystem>();
    fx->burstCount = 12;
    fx->main.startLifetime = 0.35f;
    fx->main.startColor = l::kTrailHead;
    fx->colorOverLifetime = eng::Gradient::TwoColors(Color::White(), Color::White().WithAlpha(0));
    fx->sortingOrder = l::kOrderLauncherGlow;
    launcher->launchFx = fx;

    GameObject* counter = Child("BallCount", go, {0, l::kCounterY});
    launcher->txtBallCounts = AddLabel(counter, l::kCounterSize, l::kCounterColor);
    launcher->animBallCounts = AddPop(counter, "StarCount", 1.25f, 0.25f);
    GameObject* bonus = Child("BonusBallCount", go, {0, l::kBonusCounterY});
    // Starts with alpha 0, so the label is unseen until its pop plays and sets the alpha itself.
    launcher->txtBonusBallCounts =
        AddLabel(bonus, l::kCounterSize * 0.8f, l::kCounterPowerUpColor.WithAlpha(0));
    launcher->animBonusBallCounts = AddBonusPop(bonus, launcher->txtBonusBallCounts.get());
    launcher->colorTextPowerUp = l::kCounterPowerUpColor;

    launcher->launchPreview = BuildAimLine(go);
    launcher->tutoHandler = BuildTutorial(go, launcher->launchPreview.get());
    // Captures nothing, so the launcher can call it at any time after this function has returned,
    // with whatever parent it wants for the ball.
    launcher->ballPrefabs = [](eng::Transform* p) { return BuildBall(p); };
    launcher->minAimDistance = l::kMinAimDistance;
    launcher->minAimAngle = l::kMinAimAngle;

    // The link goes from the floor to the launcher, and the floor is a sibling, so it is already
    // active while the launcher is still switched off.
    BuildFloor(parent)->launcher = launcher;

    GameObject* areas = Canvas("LauncherAreas", parent, l::kAreaCanvasOrder);
    // The outer area comes first, under the inner one and beside it, so that leaving the inner area
    // enters the outer one.
    // On a tall screen the areas reach the screen's edges: the sky above, the strip below.
    launcher->dragController_Outsite = Area(
        "AreaOutside", areas, {0, 0, eng::kReferenceWidth, eng::kReferenceHeight}, eng::ScreenEdge::Fill);
    // Covers the field from the floor line up, about 335 to 1920 reference pixels. It has to be
    // created after the outer area to lie above it and get the press first.
    launcher->dragController = Area("AreaInside", areas, l::kInnerArea, eng::ScreenEdge::UpToTop);
    launcher->cancelShotHandler = BuildCancelArea(parent);
    launcher->panelReturnBalls = BuildInFlightPanel(parent, launcher);

    // Must stay the last step of the wiring. A field set after this line would still be empty when
    // the launcher wakes up and makes its balls.
    go->SetActive(true);
    return launcher;
}

}  // namespace sv
