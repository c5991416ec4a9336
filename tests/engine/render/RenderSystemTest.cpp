/*
 * Checks which draw commands the render system makes from a world, and in what order. Tests set up
 * renderers, run a frame and read the queue it left behind, mostly as the list of owner names that
 * DrawnOwners returns. Order comes from sortingOrder first and then from when a renderer was
 * enabled, with the overlay after the world's own commands. The last test uses a RenderQueue
 * alone, without a world, to check that its reused slots carry nothing over.
 */
#include "engine/render/RenderSystem.h"

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/Renderers.h"
#include "engine/render/SpriteFactory.h"

using namespace eng;

namespace {

struct RenderSystemTest : ::testing::Test {
    World world;
    // Initialized through world, so it must stay declared below it. The world owns the system, and
    // this pointer lives as long as that.
    RenderSystem* render = world.AddSystem(std::make_unique<RenderSystem>(RenderOptions{}));

    // Gives the renderer a sprite, since one without a sprite draws nothing. A null parent leaves
    // the object at the root.
    SpriteRenderer* Add(const std::string& name, int order, GameObject* parent = nullptr) {
        GameObject* go = world.CreateGameObject(name, parent);
        auto* r = go->AddComponent<SpriteRenderer>();
        r->sprite = SpriteFactory::White();
        r->sortingOrder = order;
        return r;
    }
    // Runs a frame itself, so changes made just before the call are in the result, and each call
    // moves the world on by a frame.
    std::vector<std::string> DrawnOwners() {
        world.Frame(1.0f / 60.0f);
        std::vector<std::string> out;
        for (const DrawCommand& c : render->lastFrame().commands()) out.push_back(c.owner);
        return out;
    }
};

}  // namespace

TEST_F(RenderSystemTest, DrawsBySortingOrderThenByRegistration) {
    Add("a", 2);
    Add("b", 0);
    auto* c = Add("c", 2);
    Add("d", -1);
    EXPECT_EQ(DrawnOwners(), (std::vector<std::string>{"d", "b", "a", "c"}));

    // Enabled again, a renderer goes last among its equals; a new order moves it at once.
    c->SetEnabled(false);
    // c is enabled again before a, so among the two with order 2 it now comes first.
    c->SetEnabled(true);
    world.Find("a")->GetComponent<SpriteRenderer>()->SetEnabled(false);
    world.Find("a")->GetComponent<SpriteRenderer>()->SetEnabled(true);
    EXPECT_EQ(DrawnOwners(), (std::vector<std::string>{"d", "b", "c", "a"}));
    // sortingOrder is a plain field, so writing it notifies nobody; the new value has to be picked
    // up when the next frame is sorted.
    world.Find("d")->GetComponent<SpriteRenderer>()->sortingOrder = 5;
    EXPECT_EQ(DrawnOwners(), (std::vector<std::string>{"b", "c", "a", "d"}));
}

TEST_F(RenderSystemTest, HiddenRenderersDrawNothing) {
    struct Case {
        const char* how;
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*hide)(SpriteRenderer*);
    };
    const Case cases[] = {
        {"component disabled", [](SpriteRenderer* r) { r->SetEnabled(false); }},
        {"object inactive", [](SpriteRenderer* r) { r->gameObject()->SetActive(false); }},
        {"parent inactive",
         [](SpriteRenderer* r) { r->transform().parent()->gameObject()->SetActive(false); }},
        {"not visible", [](SpriteRenderer* r) { r->visible = false; }},
        {"destroyed this frame", [](SpriteRenderer* r) { Destroy(r->gameObject()); }},
        {"no sprite", [](SpriteRenderer* r) { r->sprite = nullptr; }},
        {"transparent", [](SpriteRenderer* r) { r->color.a = 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        // Removes the objects of the case before. render is used again afterwards, so clearing the
        // world must leave its systems in place.
        world.Clear();
        Add("shown", 0);
        // The holder is there for the case that hides the parent; the other cases leave it active.
        SpriteRenderer* hidden = Add("hidden", 0, world.CreateGameObject("holder"));
        c.hide(hidden);
        // The visible neighbour proves that the frame was drawn at all, so an empty queue cannot
        // pass for a hidden renderer.
        EXPECT_EQ(DrawnOwners(), std::vector<std::string>{"shown"});
    }
}

TEST_F(RenderSystemTest, RendererEnabledBeforeTheSystemExistsIsDrawn) {
    World other;
    GameObject* go = other.CreateGameObject("early");
    go->AddComponent<SpriteRenderer>()->sprite = SpriteFactory::White();
    // The sprite was enabled with no render system in this world, so the new system has to find
    // renderers that already exist.
    auto* system = other.AddSystem(std::make_unique<RenderSystem>(RenderOptions{}));
    other.Frame(1.0f / 60.0f);
    ASSERT_EQ(system->lastFrame().size(), 1u);
    EXPECT_EQ(system->lastFrame().commands()[0].owner, "early");
    // The fixture's own system is still alive, so Get() must return the one created last.
    EXPECT_EQ(RenderSystem::Get(), system);
}

TEST_F(RenderSystemTest, OverlayComesAfterTheWorldAndTheViewFollowsTheMainCamera) {
    // Order 100 against the overlay's 0: the overlay still comes second, so sorting orders are not
    // compared across the two.
    Add("world", 100);
    render->SetOverlayDrawer(
        [](RenderQueue& q) { q.AddText(Space::Screen, 0, DrawText{.text = "hud"}, "Canvas"); });
    GameObject* cam = world.CreateGameObject("cam");
    cam->transform().SetPosition({1, 2});
    auto* camera = cam->AddComponent<Camera>();
    camera->orthographicSize = 6;
    // The shake is added to the view, 1 + 0.1 = 1.1, without touching the camera's transform.
    camera->shakeOffset = {0.1f, 0};
    EXPECT_EQ(DrawnOwners(), (std::vector<std::string>{"world", "Canvas"}));
    EXPECT_EQ(render->lastFrame().commands()[1].space, Space::Screen);
    // lastView describes the frame that DrawnOwners ran above; before that call it would not show
    // this camera.
    EXPECT_FLOAT_EQ(render->lastView().position.x, 1.1f);
    EXPECT_FLOAT_EQ(render->lastView().position.y, 2);
    EXPECT_FLOAT_EQ(render->lastView().orthographicSize, 6);
}

TEST_F(RenderSystemTest, SpriteFollowsItsTransform) {
    SpriteRenderer* r = Add("s", 0);
    r->sprite = SpriteFactory::Circle(0.5f);
    r->transform().SetPosition({1, -1});
    // Circle(0.5f) is 0.5 wide at scale 1, so the scale of -2 gives a width of 1 and a flip in x.
    r->transform().SetLocalScale({-2, 1, 1});
    r->transform().SetRotation(30);
    world.Frame(1.0f / 60.0f);
    ASSERT_EQ(render->lastFrame().size(), 1u);
    const DrawSprite& s = render->lastFrame().commands()[0].sprite;
    EXPECT_FLOAT_EQ(s.center.x, 1);
    EXPECT_FLOAT_EQ(s.center.y, -1);
    EXPECT_NEAR(s.size.x, 1.0f, 1e-4f);  // mirrored: the size stays positive and the sprite flips
    EXPECT_NEAR(s.size.y, 0.5f, 1e-4f);
    EXPECT_TRUE(s.flipX);
    EXPECT_FALSE(s.flipY);
    EXPECT_FLOAT_EQ(s.rotation, 30);

    // size replaces the sprite's own size before scaling: 3 * 2 = 6. The command is fetched anew
    // below because s refers into the queue of the earlier frame.
    r->size = {3, 0.25f};  // stretched to a world size
    world.Frame(1.0f / 60.0f);
    ASSERT_EQ(render->lastFrame().size(), 1u);
    EXPECT_NEAR(render->lastFrame().commands()[0].sprite.size.x, 6, 1e-4f);
}

// A queue keeps its commands' room from frame to frame; a command never shows what its slot held
// in an earlier frame.
TEST(RenderQueue, AClearedQueueStartsEveryCommandAfresh) {
    eng::RenderQueue queue;
    eng::DrawLine line;
    line.points = {{0, 0}, {1, 1}};
    line.widths = {0.1f, 0.2f};
    // The first round puts a line in slot 0 and a text in slot 1. The second puts a sprite and a
    // line there, so each slot changes its kind and leftovers would show.
    queue.AddLine(eng::Space::World, 3, line, "trail");
    eng::DrawText text;
    text.text = "12";
    queue.AddText(eng::Space::Screen, 4, text, "label");
    ASSERT_EQ(queue.size(), 2u);

    queue.Clear();
    EXPECT_EQ(queue.size(), 0u);
    EXPECT_TRUE(queue.commands().empty());
    eng::DrawSprite sprite;
    sprite.size = {2, 2};
    queue.AddSprite(eng::Space::World, 5, sprite, "ball");
    // Returns the line inside the queue for the caller to fill, so it must come back empty: one
    // point is pushed and exactly one is expected below.
    queue.AddLineInPlace(eng::Space::World, 6, "new").points.push_back({3, 3});
    ASSERT_EQ(queue.size(), 2u);
    const eng::DrawCommand& first = queue.commands()[0];
    EXPECT_EQ(first.kind, eng::DrawCommand::Kind::Sprite);
    EXPECT_EQ(first.owner, "ball");
    EXPECT_EQ(first.layer, 5);
    // A sprite has no use for the line fields, but this slot held a line before Clear, so they are
    // where old data would remain.
    EXPECT_TRUE(first.line.points.empty() && first.line.widths.empty()) << "nothing of the old line";
    const eng::DrawCommand& second = queue.commands()[1];
    EXPECT_EQ(second.kind, eng::DrawCommand::Kind::Line);
    EXPECT_EQ(second.text.text, "") << "nothing of the old text";
    EXPECT_EQ(second.line.points.size(), 1u);
    EXPECT_EQ(second.space, eng::Space::World);
    // Looking up by owner must not find commands from before Clear either.
    EXPECT_EQ(queue.ByOwner("label").size(), 0u);
}
