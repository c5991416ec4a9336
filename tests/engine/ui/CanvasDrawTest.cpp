/*
 * Checks the draw commands that canvases produce: place, size, colour, visible part, order and
 * clipping. The tests build a small hierarchy, collect a fresh queue through Drawn() and compare
 * its commands, so a change to a component shows at the next call. Boxes are given in reference
 * pixels with y up on a 1080 x 1920 canvas, while commands are in screen pixels with y down at
 * half that scale. The last test goes through RenderSystem instead and reads the frame it kept.
 */
#include "UITestWorld.h"
#include "engine/render/RenderSystem.h"

namespace uitest {
namespace {
using eng::DrawCommand;

class CanvasDrawTest : public UITestWorld {
  protected:
    // Collects a new queue on each call and returns copies, so a result stays valid but does not
    // follow later changes.
    std::vector<DrawCommand> Sprites() const {
        std::vector<DrawCommand> out;
        // The named queue stays alive for the whole loop; looping straight over Drawn().commands()
        // could leave the loop with a reference into a destroyed temporary.
        const eng::RenderQueue queue = Drawn();
        for (const DrawCommand& c : queue.commands())
            if (c.kind == DrawCommand::Kind::Sprite) out.push_back(c);
        return out;
    }
    // Gives the sprites in draw order as owner and layer, for example "TopImage@10", so one
    // comparison covers both order and sorting layer.
    std::vector<std::string> Owners() const {
        std::vector<std::string> out;
        for (const DrawCommand& c : Sprites()) out.push_back(c.owner + "@" + std::to_string(c.layer));
        return out;
    }
};

TEST_F(CanvasDrawTest, ImageDrawsInScreenPixelsYDown) {
    MakeBox("Corner", MakeCanvas("Canvas"), {0, 1820, 100, 100})->GetComponent<eng::Image>()->color =
        eng::Color::Hex(0x336699);
    const auto sprites = Sprites();
    ASSERT_EQ(sprites.size(), 1u);
    EXPECT_EQ(sprites[0].space, eng::Space::Screen);
    // The box's centre is (50, 1870) in reference pixels. Measured from the top that is 1920 -
    // 1870 = 50, and half scale makes it (25, 25).
    EXPECT_EQ(sprites[0].sprite.center, (eng::Vec2{25, 25}));
    EXPECT_EQ(sprites[0].sprite.size, (eng::Vec2{50, 50}));
    EXPECT_EQ(sprites[0].sprite.color, eng::Color::Hex(0x336699));
    EXPECT_EQ(sprites[0].sprite.uv, (eng::Rect{0, 0, 1, 1}));
}

TEST_F(CanvasDrawTest, FillAmountShowsPartOfTheImage) {
    struct Case {
        eng::Image::FillMethod method;
        float amount;
        eng::Rect uv;
        eng::Vec2 center, size;  // screen pixels; the image is 400 x 200 reference pixels at (0, 0)
    };
    auto* image = MakeBox("Bar", MakeCanvas("Canvas"), {0, 0, 400, 200})->GetComponent<eng::Image>();
    image->type = eng::Image::Type::Filled;
    // The full image is 200 x 100 on screen, with its bottom at y = 960. A horizontal fill of 0.25
    // keeps the left 50 pixels, centred at x = 25. A vertical fill of 0.5 keeps the bottom 50
    // pixels, centred at 960 - 25 = 935. An amount of 1.5 is held to 1 and shows the whole image.
    for (const Case& c : std::vector<Case>{
             {eng::Image::FillMethod::Horizontal, 0.25f, {0, 0, 0.25f, 1}, {25, 910}, {50, 100}},
             {eng::Image::FillMethod::Vertical, 0.5f, {0, 0, 1, 0.5f}, {100, 935}, {200, 50}},
             {eng::Image::FillMethod::Horizontal, 1.5f, {0, 0, 1, 1}, {100, 910}, {200, 100}}}) {
        image->fillMethod = c.method;
        image->fillAmount = c.amount;
        const auto sprites = Sprites();
        ASSERT_EQ(sprites.size(), 1u);
        EXPECT_EQ(sprites[0].sprite.uv, c.uv) << c.amount;
        EXPECT_EQ(sprites[0].sprite.center, c.center) << c.amount;
        EXPECT_EQ(sprites[0].sprite.size, c.size) << c.amount;
    }
    // An empty fill must produce no sprite at all, not one of zero size.
    image->fillAmount = 0;
    EXPECT_TRUE(Sprites().empty());
}

TEST_F(CanvasDrawTest, NestedGroupsMultiplyAlpha) {
    eng::GameObject* canvas = MakeCanvas("Canvas");
    eng::GameObject* panel = eng::CreateUIObject("Panel", canvas, {0, 0}, {1, 1});
    eng::GameObject* inner = eng::CreateUIObject("Inner", panel, {0, 0}, {1, 1});
    auto* image = MakeBox("Image", inner, {0, 0, 100, 100})->GetComponent<eng::Image>();
    image->color = eng::Color(1, 1, 1, 0.8f);
    panel->AddComponent<eng::CanvasGroup>()->alpha = 0.5f;
    auto* innerGroup = inner->AddComponent<eng::CanvasGroup>();
    innerGroup->alpha = 0.5f;
    ASSERT_EQ(Sprites().size(), 1u);
    // The image's own alpha is multiplied by both groups: 0.8 * 0.5 * 0.5 = 0.2. EffectiveAlpha
    // below covers the groups alone, hence 0.25.
    EXPECT_FLOAT_EQ(Sprites()[0].sprite.color.a, 0.2f);
    EXPECT_FLOAT_EQ(eng::CanvasGroup::EffectiveAlpha(image->gameObject()), 0.25f);
    // One group at zero is enough to drop the image from the queue, whatever the outer group
    // holds.
    innerGroup->alpha = 0;
    EXPECT_TRUE(Sprites().empty());
}

TEST_F(CanvasDrawTest, CanvasesDrawBySortingOrder) {
    // Made before Base although it sorts above it, so creation order cannot produce the expected
    // result.
    eng::GameObject* top = MakeCanvas("Top", 10);
    eng::GameObject* base = MakeCanvas("Base", 0);
    MakeBox("TopImage", top, {0, 0, 10, 10});
    MakeBox("BaseImage", base, {0, 0, 10, 10});
    // A nested canvas draws with its parent, in hierarchy order, unless it sorts on its own.
    eng::GameObject* nested = eng::CreateUIObject("Nested", base, {0, 0}, {1, 1});
    auto* nestedCanvas = nested->AddComponent<eng::Canvas>();
    // Has no effect while overrideSorting is off: NestedImage is still expected on layer 0,
    // between its parent's two images.
    nestedCanvas->sortingOrder = 20;
    MakeBox("NestedImage", nested, {0, 0, 10, 10});
    MakeBox("BaseLast", base, {0, 0, 10, 10});
    EXPECT_EQ(Owners(),
              (std::vector<std::string>{"BaseImage@0", "NestedImage@0", "BaseLast@0", "TopImage@10"}));

    // Now the nested canvas leaves its parent's layer and its own order of 20 puts it after Top's
    // 10.
    nestedCanvas->overrideSorting = true;
    EXPECT_EQ(Owners(),
              (std::vector<std::string>{"BaseImage@0", "BaseLast@0", "TopImage@10", "NestedImage@20"}));

    // Disabling a canvas hides what is under it; Base keeps drawing although its nested canvas is
    // off.
    nestedCanvas->SetEnabled(false);
    top->GetComponent<eng::Canvas>()->SetEnabled(false);
    EXPECT_EQ(Owners(), (std::vector<std::string>{"BaseImage@0", "BaseLast@0"}));

    // A nested canvas under a disabled one stays hidden, whatever its own sorting.
    nestedCanvas->SetEnabled(true);
    base->GetComponent<eng::Canvas>()->SetEnabled(false);
    EXPECT_TRUE(Owners().empty());
}

TEST_F(CanvasDrawTest, MaskClipsDrawingAndPointer) {
    eng::GameObject* canvas = MakeCanvas("Canvas");
    eng::GameObject* view = MakeBox("View", canvas, {0, 0, 200, 200});
    view->AddComponent<eng::RectMask2D>();
    // The position is relative to the view, which is 200 high, so this box begins 100 reference
    // pixels above the view's top edge.
    MakeBox("Inside", view, {0, 300, 100, 100});  // above the view: hidden, and not under the pointer
    const eng::RenderQueue q = Drawn();
    // The push at index 1 and the pop at index 3 leave index 0 for the view's own image and index
    // 2 for Inside. The masked child is still in the queue; the clip is what hides it.
    ASSERT_EQ(q.commands().size(), 4u);
    EXPECT_EQ(q.commands()[1].kind, DrawCommand::Kind::ClipPush);
    // The view is 100 x 100 on screen and stands on the bottom edge, so its top is at 960 - 100 =
    // 860.
    EXPECT_EQ(q.commands()[1].clip, (eng::Rect{0, 860, 100, 100}));
    EXPECT_EQ(q.commands()[3].kind, DrawCommand::Kind::ClipPop);
    // The point lies within Inside's box but outside the view, so the mask has to stop the raycast
    // as well as the drawing.
    EXPECT_EQ(ui->events().RaycastUI(Screen(50, 350)), nullptr);
}

TEST_F(CanvasDrawTest, CanvasesAreDrawnAfterTheWorldByTheRenderSystem) {
    auto* render = world.AddSystem(std::make_unique<eng::RenderSystem>());
    eng::GameObject* label = eng::CreateUIObject("Title", MakeCanvas("Canvas"), {0, 0}, {1, 1});
    label->AddComponent<eng::Text>()->text = "Starvolley";
    // lastFrame is filled while the world runs a frame, so one has to pass before each read.
    Frame();
    EXPECT_EQ(render->lastFrame().Texts(), std::vector<std::string>{"Starvolley"});
    // Clears the objects but leaves the render system in place: render is used again after the
    // next frame.
    world.Clear();
    Frame();
    EXPECT_TRUE(render->lastFrame().Texts().empty());
}

}  // namespace
}  // namespace uitest
