/*
 * Builds the camera, sky, art manager and panels of the main menu as object trees in code. A panel
 * builder creates a canvas, lays out its widgets in a 1080 x 1920 space with y pointing up, then
 * stores the widgets in the fields of the component it returns. List and grid entries have
 * builders of their own, which the panels receive as functions and which return inactive objects.
 * Panels that refer to others take them as arguments, so levels come before episodes, and the
 * panels opened from the main menu come before it.
 */
#include "scenes/MenuPrefabs.h"

#include "core/CameraAspectRatioDynamic.h"
#include "data/Localization.h"
#include "engine/render/Renderers.h"
#include "engine/render/SpriteFactory.h"
#include "engine/scene/World.h"
#include "engine/ui/UI.h"
#include "gameplay/StarGridController.h"
#include "menus/BlockEpisodeHandler.h"
#include "menus/BlockNivelHandler.h"
#include "menus/ExitGameConfirmation.h"
#include "menus/ItemConstelationCollection.h"
#include "menus/LoadArtConstelationManager.h"
#include "menus/MainMenu.h"
#include "menus/PanelConstelationCollection.h"
#include "menus/PanelEndlessMode.h"
#include "menus/PanelEpisodesCollection.h"
#include "menus/PanelLevelsCollection.h"
#include "menus/ScrollViewConstelationCollection.h"
#include "menus/TermUsesPanel.h"
#include "menus/TextHyperlinkHandler.h"
#include "scenes/ConstelationArt.h"
#include "scenes/MenuValues.h"
#include "scenes/MenuWidgets.h"
#include "scenes/SceneValues.h"
#include "scenes/SkyBackground.h"
#include "scenes/StarGridArt.h"
#include "scenes/StarGridPrefabs.h"

namespace sv {
namespace {

using W = MenuWidgets;
using eng::Color;
using eng::Rect;
using eng::TextAlign;

/// A rectangle by its centre and size.
constexpr Rect Centered(float cx, float cy, float w, float h) {
    // Rects are stored by their bottom-left corner: Centered(540, 960, 900, 1000) gives {90, 460,
    // 900, 1000}.
    return {cx - w / 2, cy - h / 2, w, h};
}

// Only builds the button; the calling panel stores it in its btnClose field, and no action is
// attached here.
eng::Button* BackButton(const std::string& name, eng::GameObject* panel) {
    return W::MakeButton(
        name, panel,
        {menu::kBackButtonPos.x, menu::kBackButtonPos.y, menu::kBackButtonSize.x, menu::kBackButtonSize.y},
        menu::kButtonSecondary, menu::kViolet, "common_back", menu::kFontSmall, menu::kText);
}

// Takes a localization key, not finished text. In this file the first flag after the alignment is
// true wherever a label is given a key, and false or omitted for literal text.
void PanelTitle(eng::GameObject* panel, const std::string& key) {
    W::Label("Title", panel, Centered(540, menu::kPanelTitleY, 640, 100), key, menu::kFontTitle, menu::kText,
             TextAlign::Center, true, true);
}

// The two ends a caller needs: the content object, to add a layout group and entries to, and the
// scroll rect that moves it.
struct ScrollList {
    eng::ScrollRect* scroll;
    eng::GameObject* content;
};
/// A vertical scroll view over `r` whose content hangs from its top and grows with its entries.
ScrollList MakeScrollList(eng::GameObject* parent, Rect r) {
    eng::GameObject* view = W::Place("Scroll", parent, r);
    // Clips entries that have been scrolled outside the view.
    view->AddComponent<eng::RectMask2D>();
    auto* hit = view->AddComponent<eng::Image>();  // drags start anywhere in the view
    // The image exists only to be hit by touches, so it is fully transparent.
    hit->color = Color::Clear();
    auto* scroll = view->AddComponent<eng::ScrollRect>();
    // Anchored along the top edge of the view: as wide as the view, with no height until the
    // layout group sets it from the entries.
    eng::GameObject* content = eng::CreateUIObject("Content", view, {0, 1}, {1, 1}, {}, {0, 0});
    auto* rect = content->GetComponent<eng::RectTransform>();
    // With the pivot at the top, added height extends downwards and the first entry stays in
    // place.
    rect->pivot = {0.5f, 1};
    scroll->content = rect;
    return {scroll, content};
}

// Centres the card on the 1080 x 1920 area. Returns the inner fill image; pass it through CardRoot
// to get the object that widgets belong on.
eng::Image* DialogCard(eng::GameObject* panel, eng::Vec2 size, Color rim) {
    return W::Card("Card", panel, Centered(540, 960, size.x, size.y), menu::kCard, rim);
}

// W::Card returns the fill, whose direct parent is the card's root and carries the rim. Callers
// hang their widgets on that root, so this breaks if the fill is ever nested deeper.
eng::GameObject* CardRoot(eng::Image* fill) {
    return fill->gameObject()->transform().parent()->gameObject();
}

}  // namespace

// The tag is set along with the camera, and the aspect ratio component needs camRef to know which
// camera to adjust.
eng::Camera* MenuPrefabs::BuildCamera() {
    eng::GameObject* go = eng::CreateGameObject("Main Camera");
    go->SetTag("MainCamera");
    auto* camera = go->AddComponent<eng::Camera>();
    camera->backgroundColor = scene::kSkyTop;
    auto* fit = go->AddComponent<CameraAspectRatioDynamic>();
    fit->camRef = camera;
    return camera;
}

// Three coloured glows are children of the sky, so their positions are relative to it and they
// move with it. Sizes here are world units, not canvas pixels.
eng::GameObject* MenuPrefabs::BuildSky() {
    eng::GameObject* sky = SkyBackground::Create(nullptr, menu::kSkySize.x, menu::kSkySize.y)->gameObject();
    struct Nebula {
        eng::Vec2 position;
        float diameter;
        Color color;
    };
    for (const Nebula& n :
         {Nebula{{-1.8f, 2.6f}, 7.5f, menu::kNebulaViolet}, Nebula{{2.2f, -1.2f}, 6.0f, menu::kNebulaCyan},
          Nebula{{-1.2f, -4.0f}, 6.5f, menu::kNebulaRose}}) {
        eng::GameObject* go = eng::CreateGameObject("Nebula", &sky->transform());
        go->transform().SetLocalPosition(n.position);
        auto* glow = go->AddComponent<eng::SpriteRenderer>();
        // The glow is made one unit wide, and the renderer's size then scales it to the diameter
        // of this nebula.
        glow->sprite = eng::SpriteFactory::Glow(1);
        glow->size = {n.diameter, n.diameter};
        glow->color = n.color;
        // Over the gradient, under the stars.
        glow->sortingOrder = scene::kOrderSky;
    }
    return sky;
}

LoadArtConstelationManager* MenuPrefabs::BuildArtManager() {
    auto* art =
        eng::CreateGameObject("LoadArtConstelationManager")->AddComponent<LoadArtConstelationManager>();
    // The manager does not draw by itself: it is given one function for the constellation and
    // another for the artwork. They have to be set before the first picture is requested.
    art->drawConstelation = ConstelationArt::Draw;
    art->drawArtwork = StarGridArt::Draw;
    art->thumbPixels = menu::kThumbPixels;
    return art;
}

// The four panels are only stored as pointers, so they must already be built and must live as long
// as the menu.
MainMenu* MenuPrefabs::BuildMainMenu(PanelEpisodesCollection* episodes, PanelEndlessMode* endless,
                                     PanelConstelationCollection* collection, TermUsesPanel* terms) {
    W::PanelParts panel = W::Panel("MainMenuCanvas", menu::kOrderMainMenu);
    eng::GameObject* root = panel.root;

    // A small constellation over the title.
    eng::GameObject* figure = W::Place("Figure", root, {0, 0, 1080, 1920});
    const std::vector<eng::Vec2> points{{230, 1630}, {380, 1745}, {545, 1700}, {700, 1790}, {850, 1660}};
    // The polyline covers the full reference area, so its points and the star centres use the same
    // coordinates. It is created before the stars so that they cover its corners.
    auto* line = W::Place("Lines", figure, {0, 0, 1080, 1920})->AddComponent<eng::UIPolyline>();
    line->points = points;
    line->thickness = 4;
    line->color = menu::kThumbLine.WithAlpha(0.55f);
    for (size_t i = 0; i < points.size(); ++i) {
        // Stars alternate between 52 and 40 pixels, starting with the large size, and the middle
        // one of the five is gold.
        const float size = i % 2 == 0 ? 52.0f : 40.0f;
        eng::Image* star = W::IconImage("FigureStar", figure, Centered(points[i].x, points[i].y, size, size),
                                        W::Icon::Star, i == 2 ? menu::kGold : menu::kText);
        // The last value runs from 1.1 for the first star to 2.5 for the fifth, so they do not
        // glow in step.
        W::Glow(star, 0.45f, 1.1f + 0.35f * static_cast<float>(i));
    }

    // The same word in magenta, 6 pixels right of and below the cyan one and created first, forms
    // a coloured shadow behind the logo.
    W::Label("LogoGlow", root, Centered(546, menu::kLogoY - 6, 1040, 180), "STARVOLLEY", menu::kFontLogo,
             menu::kMagenta.WithAlpha(0.75f), TextAlign::Center, false, true);
    W::Label("Logo", root, Centered(540, menu::kLogoY, 1040, 180), "STARVOLLEY", menu::kFontLogo, menu::kCyan,
             TextAlign::Center, false, true);
    W::Label("Tagline", root, Centered(540, menu::kTaglineY, 960, 70), "mm_tagline", menu::kFontBody,
             menu::kTextDim, TextAlign::Center, true);

    auto* menuComponent = root->AddComponent<MainMenu>();
    W::IconImage("StarsIcon", root, Centered(868, menu::kStarsTotalY, 56, 56), W::Icon::Star, menu::kGold);
    // The icon ends at 868 + 28 = 896, so the number starts 8 pixels after it; taking 35 off y
    // centres the 70 high label on the icon's row.
    menuComponent->txtStarsTotal = W::Label("StarsTotal", root, {904, menu::kStarsTotalY - 35, 150, 70}, "0",
                                            menu::kFontBody, menu::kText, TextAlign::Left, false, true);

    const eng::Vec2 play = menu::kPlayButtonSize;
    // Larger than the play button by the margin on every side. The corner radius grows by the same
    // margin so the glow follows the button's outline.
    eng::Image* glow = W::Box(
        "PlayGlow", root,
        Centered(540, menu::kPlayButtonY, play.x + 2 * menu::kGlowMargin, play.y + 2 * menu::kGlowMargin),
        menu::kMagenta.WithAlpha(0.35f), menu::kCornerRadius + menu::kGlowMargin);
    // The glow reaches beyond the button, and without this its border would catch touches.
    glow->raycastTarget = false;
    W::Glow(glow, 0.1f, 1.2f);
    menuComponent->btnPlay =
        W::MakeButton("BtnPlay", root, Centered(540, menu::kPlayButtonY, play.x, play.y), menu::kMagenta,
                      Color::Hex(0xFFB3EF), "mm_play_button", 76, Color::White());

    const eng::Vec2 size = menu::kMenuButtonSize;
    auto secondary = [&](const char* name, const char* key, int row) {
        // Rows count downwards from 0 while y points up, so each further row subtracts one step.
        const float y = menu::kFirstMenuButtonY - menu::kMenuButtonStep * static_cast<float>(row);
        return W::MakeButton(name, root, Centered(540, y, size.x, size.y), menu::kButtonSecondary,
                             menu::kCyan, key, menu::kFontButton, menu::kText);
    };
    menuComponent->btnEndless = secondary("BtnEndless", "mm_endless_button", 0);
    menuComponent->btnStarCollection = secondary("BtnCollection", "mm_collection_button", 1);
    menuComponent->btnSetting = secondary("BtnSettings", "mm_settings_button", 2);

    menuComponent->pnlEpisodes = episodes;
    menuComponent->pnlEndless = endless;
    menuComponent->panelConstelacion = collection;
    menuComponent->pnlTermUses = terms;
    return menuComponent;
}

// The levels panel is passed in because the two are linked both ways: this component keeps it in
// pnlLevels, and it receives this panel's canvas group.
PanelEpisodesCollection* MenuPrefabs::BuildEpisodesPanel(PanelLevelsCollection* levels) {
    W::PanelParts panel = W::Panel("PanelEpisodes", menu::kOrderEpisodes);
    W::SkyBackdrop(panel.root);
    PanelTitle(panel.root, "ep_title");
    // The width is what the side margins leave of 1080, and the height is the distance between the
    // top and bottom limits.
    ScrollList list = MakeScrollList(
        panel.root,
        {menu::kListSide, menu::kListBottom, 1080 - 2 * menu::kListSide, menu::kListTop - menu::kListBottom});
    auto* layout = list.content->AddComponent<eng::VerticalLayoutGroup>();
    layout->spacing = menu::kEpisodeSpacing;
    // Padding keeps the first and last entries off the edges of the clipped view when scrolled to
    // either end.
    layout->paddingTop = 10;
    layout->paddingBottom = 40;

    auto* component = panel.root->AddComponent<PanelEpisodesCollection>();
    component->episodeScrollCountIgnore = menu::kEpisodeScrollCountIgnore;
    component->testUnlockEpisode = menu::kTestUnlockEpisode;
    component->showOnly = menu::kEpisodesShowOnly;
    // The three builders are stored, not called. They take the parent transform and return an
    // inactive object, so code that uses them has to activate the result.
    component->blockEpisodePrefab = BuildEpisodeEntry;
    component->blockUnlockPrefab = BuildEpisodeLock;
    component->blockFinalLevelPrefab = BuildEpisodeListEnd;
    component->contentBlockEpisodes = list.content->GetComponent<eng::RectTransform>();
    component->btnClose = BackButton("BtnEpisodesBack", panel.root);
    component->pnlLevels = levels;
    component->canvas = panel.canvas;
    component->canvasGp = panel.group;
    component->scrollRect = list.scroll;
    // Skipped when there is no levels panel; pnlLevels is then null too.
    if (levels) levels->canvasEpisodeSelect = panel.group;
    return component;
}

// One episode card. The parent must not be null, since it is dereferenced at once. Texts, picture
// and progress start blank and are reached through the handler's fields.
BlockEpisodeHandler* MenuPrefabs::BuildEpisodeEntry(eng::Transform* parent) {
    const eng::Vec2 size = menu::kEpisodeEntrySize;
    eng::Image* fill =
        W::Card("Episode", parent->gameObject(), {0, 0, size.x, size.y}, menu::kCard, menu::kCardBorder);
    eng::GameObject* root = CardRoot(fill);
    // Switched off before the button and handler are added and not switched on again here, so a
    // half-filled card does not show.
    root->SetActive(false);
    auto* button = root->AddComponent<eng::Button>();
    button->targetGraphic = fill;
    button->disabledColor = menu::kDisabledTint;
    auto* entry = root->AddComponent<BlockEpisodeHandler>();
    entry->btnBlock = button;
    entry->colorStarsLimit = menu::kStarsLimit;

    // The ring is 206 wide around a 186 thumbnail, so 10 pixels show on each side. It is created
    // first and therefore lies behind the picture.
    eng::GameObject* marker = W::Place("Current", root, Centered(125, 125, 206, 206));
    auto* ring = marker->AddComponent<eng::Image>();
    ring->sprite = W::IconSprite(W::Icon::Ring);
    ring->color = menu::kCyan;
    ring->raycastTarget = false;
    W::Pulse(marker, 1.06f, menu::kPulseSeconds);
    entry->currentEpisodeAnim = marker;

    auto* thumb = W::Place("Thumb", root, Centered(125, 125, 186, 186))->AddComponent<eng::Image>();
    // The picture is assigned later and need not be square, so it keeps its proportions within the
    // 186 pixel box.
    thumb->preserveAspect = true;
    thumb->raycastTarget = false;
    entry->imgConstellationEpisode = thumb;

    entry->txtNumberEpisode = W::Label("Number", root, {250, 178, 420, 50}, "", menu::kFontSmall, menu::kCyan,
                                       TextAlign::Left, false, true);
    entry->txtTitle =
        W::Label("Name", root, {250, 112, 700, 66}, "", 56, menu::kText, TextAlign::Left, false, true);
    entry->txtSubtitle =
        W::Label("Subtitle", root, {250, 70, 700, 44}, "", menu::kFontSmall, menu::kTextDim, TextAlign::Left);
    W::IconImage("StarIcon", root, Centered(272, 38, 44, 44), W::Icon::Star, menu::kGold);
    entry->txtStarsProgress =
        W::Label("Stars", root, {302, 14, 200, 48}, "", 40, menu::kText, TextAlign::Left, false, true);
    // Right-aligned to end at 760 + 190 = 950, the same x at which the progress bar ends (520 +
    // 430).
    entry->txtPercentProgress = W::Label("Percent", root, {760, 178, 190, 50}, "", menu::kFontSmall,
                                         menu::kGold, TextAlign::Right, false, true);
    // The radius of 9 is half the height of 18, which gives the bar round ends.
    W::Box("ProgressBack", root, {520, 30, 430, 18}, menu::kProgressBack, 9)->raycastTarget = false;
    eng::Image* bar = W::Box("Progress", root, {520, 30, 430, 18}, menu::kGold, 9);
    bar->raycastTarget = false;
    // A filled image shows only the fillAmount part of itself, so progress is one number from 0 to
    // 1 and the width never changes.
    bar->type = eng::Image::Type::Filled;
    bar->fillAmount = 0;
    entry->imgProgressStar = bar;
    return entry;
}

// Stands in for an episode that is still locked. It has the size of a normal entry, so the list
// keeps an even rhythm, and it has no button or handler because nothing in it changes.
eng::GameObject* MenuPrefabs::BuildEpisodeLock(eng::Transform* parent) {
    const eng::Vec2 size = menu::kEpisodeEntrySize;
    eng::Image* fill = W::Card("Lock", parent->gameObject(), {0, 0, size.x, size.y}, menu::kCardLocked,
                               menu::kCardBorder.WithAlpha(0.35f));
    eng::GameObject* root = CardRoot(fill);
    root->SetActive(false);
    // A radius of 90 on a 180 box makes a full circle.
    W::Box("Disc", root, Centered(125, 125, 180, 180), menu::kProgressBack.WithAlpha(0.6f), 90)
        ->raycastTarget = false;
    W::IconImage("LockIcon", root, Centered(125, 125, 84, 84), W::Icon::Lock, menu::kTextDim);
    W::Label("Name", root, {250, 120, 700, 66}, "???", 56, menu::kTextDim, TextAlign::Left, false, true);
    W::Label("Text", root, {250, 50, 700, 56}, "ep_locked", menu::kFontSmall, menu::kTextDim, TextAlign::Left,
             true);
    return root;
}

// Closing row of the list: as large as an episode entry but without a card behind it, and with
// nothing to press.
eng::GameObject* MenuPrefabs::BuildEpisodeListEnd(eng::Transform* parent) {
    const eng::Vec2 size = menu::kEpisodeEntrySize;
    eng::GameObject* root = W::Place("ListEnd", parent->gameObject(), {0, 0, size.x, size.y});
    root->SetActive(false);
    W::IconImage("Star", root, Centered(490, 170, 56, 56), W::Icon::Star, menu::kGold.WithAlpha(0.7f));
    W::Label("Text", root, {40, 50, 900, 90}, "ep_list_end", menu::kFontSmall, menu::kTextDim,
             TextAlign::Center, true);
    return root;
}

// Title and subtitle start empty because they depend on what is opened. The canvasEpisodeSelect
// field is not set here; BuildEpisodesPanel fills it in when it is given this panel.
PanelLevelsCollection* MenuPrefabs::BuildLevelsPanel() {
    W::PanelParts panel = W::Panel("PanelLevels", menu::kOrderLevels);
    W::SkyBackdrop(panel.root);
    auto* component = panel.root->AddComponent<PanelLevelsCollection>();
    component->txtTitle = W::Label("Title", panel.root, Centered(540, menu::kPanelTitleY, 660, 100), "",
                                   menu::kFontTitle, menu::kText, TextAlign::Center, false, true);
    component->txtSubtitle = W::Label("Subtitle", panel.root, Centered(540, menu::kPanelTitleY - 78, 860, 56),
                                      "", menu::kFontBody, menu::kTextDim);
    eng::GameObject* grid = W::Place("Levels", panel.root, {60, 80, 960, 1500});
    auto* layout = grid->AddComponent<eng::GridLayoutGroup>();
    layout->cellSize = menu::kLevelCell;
    layout->spacing = menu::kLevelSpacing;
    layout->columns = menu::kLevelColumns;
    layout->paddingTop = 30;
    // This grid is a fixed area and not the content of a scroll view, so its height must not
    // follow the number of cells.
    layout->resizeContentHeight = false;
    component->blockLevelContent = grid->GetComponent<eng::RectTransform>();
    component->blockNivelPrefab = BuildLevelEntry;
    component->btnClose = BackButton("BtnLevelsBack", panel.root);
    eng::Text* hint = W::Label("LockedHint", panel.root, Centered(540, menu::kLockedHintY, 900, 110), "",
                               menu::kFontBody, menu::kGold, TextAlign::Center, false, true);
    // Only the text component is disabled while its object stays active, so showing the hint means
    // enabling the component again.
    hint->SetEnabled(false);
    hint->raycastTarget = false;
    component->txtLockedHint = hint;
    return component;
}

// One cell of the levels grid, sized by kLevelCell like the grid itself. It is returned inactive,
// and the parent must not be null.
BlockNivelHandler* MenuPrefabs::BuildLevelEntry(eng::Transform* parent) {
    eng::GameObject* root =
        W::Place("Level", parent->gameObject(), {0, 0, menu::kLevelCell.x, menu::kLevelCell.y});
    root->SetActive(false);
    // Spans x 22 to 258 and y 58 to 294, which leaves room under the card for the row of stars.
    const Rect card = Centered(140, 176, 236, 236);

    // At 266 against 236 the halo shows 15 pixels around the card. It has to be created before the
    // card to lie behind it.
    eng::GameObject* marker = W::Place("Next", root, Centered(140, 176, 266, 266));
    auto* halo = marker->AddComponent<eng::Image>();
    // 2.66 units stand for the 266 pixels of the marker, so the shape keeps its proportions when
    // drawn into it.
    halo->sprite = eng::SpriteFactory::RoundedRect(2.66f, 2.66f, 0.5f, menu::kBoxPixelsPerUnit);
    halo->color = menu::kMagenta.WithAlpha(0.8f);
    halo->raycastTarget = false;
    W::Pulse(marker, 1.05f, menu::kPulseSeconds);

    eng::Image* fill = W::Card("Card", root, card, menu::kCard, menu::kCyan);
    auto* button = root->AddComponent<eng::Button>();
    // The rim carries the state: dimmed while the level cannot be played.
    button->targetGraphic = CardRoot(fill)->GetComponent<eng::Image>();
    button->disabledColor = menu::kDisabledTint.WithAlpha(0.45f);
    auto* entry = root->AddComponent<BlockNivelHandler>();
    entry->currentAnimSelect = marker;
    // Number and thumbnail are both centred on the card and overlap if shown together; the handler
    // holds both.
    entry->txtLevelNumber =
        W::Label("Number", root, card, "", 110, menu::kText, TextAlign::Center, false, true);
    auto* thumb = W::Place("Thumb", root, Centered(140, 176, 210, 210))->AddComponent<eng::Image>();
    thumb->preserveAspect = true;
    thumb->raycastTarget = false;
    entry->imgConstellation = thumb;
    // Centred 22 pixels in from the card's top-right corner and 66 wide, so the badge sticks out
    // 11 pixels past both edges.
    entry->imgReward = W::IconImage("Reward", root, Centered(236, 272, 66, 66), W::Icon::Reward, menu::kGold);

    // Pointers to the entry's three separate star fields, so that one loop can fill them.
    BlockNivelHandler::PairStarImage* stars[3] = {&entry->star1, &entry->star2, &entry->star3};
    for (int i = 0; i < 3; ++i) {
        // Centres fall at x 70, 140 and 210, and the middle star is 4 pixels higher, which gives a
        // slight arc. At 62 wide, 8 pixels remain between neighbours.
        const Rect r = Centered(70 + 70.0f * static_cast<float>(i), i == 1 ? 34 : 30, 62, 62);
        stars[i]->empty = W::IconImage("StarEmpty", root, r, W::Icon::Star, menu::kStarEmpty);
        // Shares the rectangle of the empty star and is created after it, so the full star hides
        // the empty one when shown.
        stars[i]->full = W::IconImage("StarFull", root, r, W::Icon::Star, menu::kGold);
    }
    return entry;
}

PanelEndlessMode* MenuPrefabs::BuildEndlessPanel() {
    W::PanelParts panel = W::Panel("PanelEndless", menu::kOrderEndless);
    W::Backdrop(panel.root, menu::kBackdrop);
    // Widgets below are placed in the card's own space, where x 450 is the middle of its 900
    // width.
    eng::GameObject* card = CardRoot(DialogCard(panel.root, {900, 1000}, menu::kCyan));
    W::Label("Title", card, {50, 830, 800, 110}, "en_title", 84, menu::kCyan, TextAlign::Center, true, true);
    W::Label("Text", card, {70, 520, 760, 290}, "en_text", menu::kFontBody, menu::kText, TextAlign::Center,
             true);
    auto* component = panel.root->AddComponent<PanelEndlessMode>();
    W::IconImage("BestIcon", card, Centered(450, 470, 60, 60), W::Icon::Star, menu::kGold);
    component->txtBestScore =
        W::Label("BestScore", card, {50, 360, 800, 70}, "", 50, menu::kGold, TextAlign::Center, false, true);
    component->btnPlay = W::MakeButton("BtnEndlessPlay", card, Centered(450, 255, 560, 150), menu::kMagenta,
                                       Color::Hex(0xFFB3EF), "en_play_button", 68, Color::White());
    // The height is the shared minimum touch size, so the close button stays easy to hit although
    // it is smaller than the play button.
    component->btnClose =
        W::MakeButton("BtnEndlessClose", card, Centered(450, 90, 340, scene::kMinTarget),
                      menu::kButtonSecondary, menu::kViolet, "common_close", menu::kFontSmall, menu::kText);
    component->canvas = panel.canvas;
    component->canvasGp = panel.group;
    return component;
}

// Builds two layers: the scrolling collection, and a nested view that shows one constellation
// large. One component holds the widgets of both.
PanelConstelationCollection* MenuPrefabs::BuildCollectionPanel() {
    W::PanelParts panel = W::Panel("PanelCollection", menu::kOrderCollection);
    W::SkyBackdrop(panel.root);
    PanelTitle(panel.root, "col_title");
    auto* component = panel.root->AddComponent<PanelConstelationCollection>();
    component->showOnly = menu::kCollectionShowOnly;
    // Right-aligned to end at 890, while the count starts at 900 and is left-aligned, so the two
    // read as one line whatever the length of either.
    W::Label("UnlockedLabel", panel.root, {560, 1660, 330, 50}, "col_unlocked", menu::kFontSmall,
             menu::kTextDim, TextAlign::Right, true);
    component->txtUnlocks = W::Label("Unlocks", panel.root, {900, 1660, 150, 50}, "0/0", menu::kFontSmall,
                                     menu::kGold, TextAlign::Left, false, true);
    ScrollList list = MakeScrollList(panel.root, {40, 150, 1000, 1490});
    auto* layout = list.content->AddComponent<eng::GridLayoutGroup>();
    // Must match the 300 x 350 cards of BuildCollectionItem and BuildCollectionLock. Three columns
    // and two gaps take 900 + 60 = 960 of the 1000 wide list.
    layout->cellSize = {300, 350};
    layout->spacing = {30, 30};
    layout->columns = 3;
    layout->paddingTop = 10;
    layout->paddingBottom = 30;
    // Sits on the same object as the scroll rect and gets the content under which entries belong,
    // plus one builder for unlocked items and one for locked ones.
    auto* scroll = list.scroll->gameObject()->AddComponent<ScrollViewConstelationCollection>();
    scroll->content = list.content->GetComponent<eng::RectTransform>();
    scroll->itemConstelationTemplate = BuildCollectionItem;
    scroll->itemLockTemplate = BuildCollectionLock;
    component->scrollViewConstelation = scroll;
    W::Label("Hint", panel.root, {60, 40, 960, 90}, "col_locked_hint", menu::kFontSmall, menu::kTextDim,
             TextAlign::Center, true);
    component->btnClose = BackButton("BtnCollectionBack", panel.root);
    component->canvas = panel.canvas;
    component->canvasGp = panel.group;

    // A child of the collection panel, so it goes away with it, but with a sorting order and a
    // backdrop of its own to cover the list.
    W::PanelParts view = W::Panel("CollectionView", menu::kOrderCollectionView, panel.root);
    W::SkyBackdrop(view.root);
    // Created right after the backdrop, so the title, subtitle and close button come later and
    // draw over the grid.
    component->starGridConstelation = StarGridPrefabs::BuildViewGrid(view.root);
    component->txtTituloConstelacionView = W::Label("Title", view.root, Centered(540, 1580, 900, 110), "", 84,
                                                    menu::kCyan, TextAlign::Center, false, true);
    component->txtSubtitleConstelacionView =
        W::Label("Subtitle", view.root, Centered(540, 1495, 900, 60), "", menu::kFontBody, menu::kTextDim);
    component->btnCloseConstelationView =
        W::MakeButton("BtnCollectionViewClose", view.root, Centered(540, 300, 360, scene::kMinTarget),
                      menu::kButtonSecondary, menu::kViolet, "common_close", menu::kFontBody, menu::kText);
    return component;
}

// An unlocked constellation: the whole card is the button, and picture and name are filled in
// through the item's fields. Returned inactive.
ItemConstelationCollection* MenuPrefabs::BuildCollectionItem(eng::Transform* parent) {
    eng::Image* fill =
        W::Card("Constellation", parent->gameObject(), {0, 0, 300, 350}, menu::kCard, menu::kCyan);
    eng::GameObject* root = CardRoot(fill);
    root->SetActive(false);
    auto* item = root->AddComponent<ItemConstelationCollection>();
    auto* button = root->AddComponent<eng::Button>();
    button->targetGraphic = fill;
    item->btnOpen = button;
    auto* thumb = W::Place("Thumb", root, Centered(150, 205, 240, 240))->AddComponent<eng::Image>();
    thumb->preserveAspect = true;
    thumb->raycastTarget = false;
    item->imgConstelation = thumb;
    item->txtName = W::Label("Name", root, {10, 20, 280, 70}, "", menu::kFontSmall, menu::kText,
                             TextAlign::Center, false, true);
    return item;
}

// Uses the same component type as an unlocked item, but only txtName is assigned. There is no
// button or picture, so code handling both kinds must not count on btnOpen or imgConstelation
// here.
ItemConstelationCollection* MenuPrefabs::BuildCollectionLock(eng::Transform* parent) {
    eng::Image* fill = W::Card("Locked", parent->gameObject(), {0, 0, 300, 350}, menu::kCardLocked,
                               menu::kCardBorder.WithAlpha(0.35f));
    eng::GameObject* root = CardRoot(fill);
    root->SetActive(false);
    auto* item = root->AddComponent<ItemConstelationCollection>();
    W::IconImage("LockIcon", root, Centered(150, 210, 96, 96), W::Icon::Lock, menu::kTextDim);
    item->txtName = W::Label("Name", root, {10, 20, 280, 70}, "", menu::kFontBody, menu::kTextDim,
                             TextAlign::Center, false, true);
    return item;
}

TermUsesPanel* MenuPrefabs::BuildTermsPanel() {
    W::PanelParts panel = W::Panel("PanelTermUses", menu::kOrderTerms);
    W::Backdrop(panel.root, menu::kBackdrop.WithAlpha(0.92f));
    eng::GameObject* card = CardRoot(DialogCard(panel.root, {940, 1120}, menu::kCyan));
    W::Label("Title", card, {50, 950, 840, 110}, "terms_title", 84, menu::kCyan, TextAlign::Center, true,
             true);
    // The text is looked up first and its links coloured afterwards, so the label receives
    // finished text and not a key.
    eng::Text* text = W::Label("Text", card, {70, 520, 800, 400},
                               W::ColorLinks(Localization::GetTextOrMarker("terms_text"), menu::kCyan),
                               menu::kFontBody, menu::kText);
    // Links are pressed on the text itself, so unlike plain labels it has to receive touches.
    text->raycastTarget = true;
    auto* links = text->gameObject()->AddComponent<TextHyperlinkHandler>();
    links->textEventHandler = text;

    auto* component = panel.root->AddComponent<TermUsesPanel>();
    component->hyperlinkHandler = links;
    // The box is centred at y 420, as is its label, which runs from 380 to 460. The label is a
    // separate object and is not part of the check box.
    component->tgAccept =
        W::CheckBox("TgAccept", card, Centered(130, 420, menu::kCheckBoxSize, menu::kCheckBoxSize));
    W::Label("AcceptLabel", card, {210, 380, 690, 80}, "terms_accept", menu::kFontSmall, menu::kText,
             TextAlign::Left, true);
    // x 470 is the middle of the 940 wide card.
    component->btnPlay = W::MakeButton("BtnTermsPlay", card, Centered(470, 180, 560, 150), menu::kMagenta,
                                       Color::Hex(0xFFB3EF), "terms_play_button", 68, Color::White());
    component->canvas = panel.canvas;
    component->canvasGP = panel.group;
    return component;
}

// Same pattern as the other dialogs: backdrop, card, texts, then two buttons whose fields are
// handed to the component.
ExitGameConfirmation* MenuPrefabs::BuildExitDialog() {
    W::PanelParts panel = W::Panel("ExitGameConfirmation", menu::kOrderExit);
    W::Backdrop(panel.root, menu::kBackdrop);
    eng::GameObject* card = CardRoot(DialogCard(panel.root, {880, 640}, menu::kMagenta));
    W::Label("Title", card, {40, 470, 800, 110}, "exit_title", 70, menu::kText, TextAlign::Center, true,
             true);
    W::Label("Text", card, {60, 330, 760, 110}, "exit_text", menu::kFontBody, menu::kTextDim,
             TextAlign::Center, true);
    auto* component = panel.root->AddComponent<ExitGameConfirmation>();
    // Here btnClose holds the button that confirms the exit; the one that backs out is btnCancel.
    // The two are 340 wide around 235 and 645, which leaves 65 pixels at either side of the 880
    // wide card and 70 between them.
    component->btnClose =
        W::MakeButton("BtnExitConfirm", card, Centered(235, 140, 340, scene::kMinTarget), menu::kMagenta,
                      Color::Hex(0xFFB3EF), "exit_confirm", menu::kFontButton, Color::White());
    component->btnCancel =
        W::MakeButton("BtnExitCancel", card, Centered(645, 140, 340, scene::kMinTarget),
                      menu::kButtonSecondary, menu::kCyan, "exit_cancel", menu::kFontButton, menu::kText);
    component->canvas = panel.canvas;
    component->canvasGP = panel.group;
    return component;
}

}  // namespace sv
