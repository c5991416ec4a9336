// The start and complete sequences: ships dressed from the designs, and the clips' ends reaching
// the HUD's lists.
#include <map>
#include <set>

#include "HudFixture.h"
#include "engine/anim/Animator.h"
#include "ui/AnimStartCompleteLevelHandler.h"

namespace {

using hudtest::HudFixture;
using sv::AnimStartCompleteLevelHandler;

// Tests the level sequences in two ways. The dressing test builds a bare handler with numbered
// slots and tagged designs, lets one frame run its Start, and compares the new ships with the
// slots they replaced. The timing test uses the handler of the full HUD and subscribes this probe
// to the two end lists, so each counter shows how often, and between which frames, a clip reported
// its end.
struct Probe : eng::Component {
    int starts = 0, completes = 0;
    void Start_() { ++starts; }
    void Complete() { ++completes; }
};

class LevelSequenceTest : public HudFixture {
  protected:
    /// A handler with `ships` slots under a parent and `designs` designs that name their copies.
    AnimStartCompleteLevelHandler* MakeHandler(int ships, int designs) {
        AnimStartCompleteLevelHandler* handler = nullptr;
        world.Build([&](eng::World& w) {
            eng::GameObject* parent = w.CreateGameObject("Sky");
            // Puts another child ahead of the sequence, so the handler isn't its parent's first
            // child.
            w.CreateGameObject("Before", parent);
            eng::GameObject* root = w.CreateGameObject("Sequence", parent);
            handler = root->AddComponent<AnimStartCompleteLevelHandler>();
            // Each factory keeps its own copy of `d`, since it is called after this loop has
            // ended. The tag it sets survives the renaming of the ship and tells later which
            // design was used.
            for (int d = 0; d < designs; ++d)
                handler->randomShipsPrefabs.push_back([d](eng::Transform* p) {
                    eng::GameObject* ship = eng::CreateGameObject("design", p);
                    ship->SetTag("design" + std::to_string(d));
                    return ship;
                });
            for (int s = 0; s < ships; ++s) {
                eng::GameObject* slot = w.CreateGameObject("Ship" + std::to_string(s + 1), root);
                // Each slot gets its own place and rotation, so a ship put in the wrong slot shows
                // up: slot index 2 is at (2, 4, 0), turned by 20.
                slot->transform().SetLocalPosition({static_cast<float>(s), 2.0f * static_cast<float>(s), 0});
                slot->transform().SetLocalRotation(10.0f * static_cast<float>(s));
                slot->transform().SetLocalScale({0.5f, 0.5f, 1});
                handler->shipsAnimated.emplace_back(slot);
            }
        });
        return handler;
    }
};

TEST_F(LevelSequenceTest, ShipsTakeDesignsAndTheirSlotsPlaceWithFewOrManyDesigns) {
    struct Case {
        int ships, designs;
        size_t distinct;
    };
    // More designs than ships, fewer, and a single one; the third number is how many different
    // designs must appear.
    for (const Case c : {Case{3, 4, 3}, Case{5, 2, 2}, Case{4, 1, 1}}) {
        SCOPED_TRACE(testing::Message() << c.ships << " ships, " << c.designs << " designs");
        world.Clear();
        AnimStartCompleteLevelHandler* handler = MakeHandler(c.ships, c.designs);
        // Copied before Start replaces the list. These references turn empty when their objects
        // are destroyed, which is how the loop below sees that the slots are gone.
        const std::vector<eng::Ref<eng::GameObject>> old = handler->shipsAnimated;
        Frame();  // Start: dress the ships, then hide the sequence

        EXPECT_FALSE(handler->gameObject()->activeSelf());
        std::map<std::string, int> uses;
        for (int s = 0; s < c.ships; ++s) {
            eng::GameObject* ship = handler->shipsAnimated[static_cast<size_t>(s)].get();
            ASSERT_NE(ship, nullptr);
            EXPECT_FALSE(old[static_cast<size_t>(s)]) << "the slot's first object is destroyed";
            EXPECT_EQ(ship->name(), "Ship" + std::to_string(s + 1));
            EXPECT_EQ(ship->transform().parent(), &handler->transform());
            // Sibling order has to match the slot order even though the ships were created anew.
            EXPECT_EQ(ship->transform().GetSiblingIndex(), s);
            EXPECT_EQ(ship->transform().localPosition(), (eng::Vec3{static_cast<float>(s), 2.0f * s, 0}));
            EXPECT_FLOAT_EQ(ship->transform().localRotation(), 10.0f * static_cast<float>(s));
            EXPECT_EQ(ship->transform().localScale(), (eng::Vec3{0.5f, 0.5f, 1}));
            ++uses[ship->tag()];
        }
        // Every ship a different design while there are enough; then the designs are shared evenly.
        EXPECT_EQ(uses.size(), c.distinct);
        // The limit is ships divided by designs, rounded up: 5 ships with 2 designs give (5 + 2 -
        // 1) / 2 = 3, and 3 ships with 4 designs give 6 / 4 = 1, so no design repeats.
        for (const auto& [design, count] : uses) EXPECT_LE(count, (c.ships + c.designs - 1) / c.designs);
    }
}

TEST_F(LevelSequenceTest, TheStartClipEndsAfterAboutOneAndAHalfSecondsAndTheCompleteClipAfterTwo) {
    Build(sv::GameMode::Endless);
    // Added after Build, once the HUD and its end lists exist.
    auto* probe = world.CreateGameObject("Probe")->AddComponent<Probe>();
    ui->OnEndStartAnim.Add(probe, &Probe::Start_);
    ui->OnEndCompleteAnim.Add(probe, &Probe::Complete);
    AnimStartCompleteLevelHandler* handler = ui->animStartCompleteHandler.get();
    EXPECT_FALSE(handler->gameObject()->activeSelf());
    EXPECT_EQ(handler->shipsAnimated.size(), 3u);

    ui->ShowStartLevelAnim();
    EXPECT_TRUE(handler->gameObject()->activeSelf());
    // The end is caught between two checks: nothing at 1.4 s, exactly one call by 1.6 s. The
    // complete clip below is held the same way between 1.9 and 2.1 s.
    Run(1.4f);
    EXPECT_EQ(probe->starts, 0);
    Run(0.2f);
    EXPECT_EQ(probe->starts, 1);

    ui->ShowCompleteLevelAnim();
    Run(1.9f);
    EXPECT_EQ(probe->completes, 0);
    Run(0.2f);
    EXPECT_EQ(probe->completes, 1);
    // The complete clip must not reach the start list as well, though both clips run on the same
    // handler.
    EXPECT_EQ(probe->starts, 1);
    // The ships end off screen, out of the way of the next level.
    for (const auto& ship : handler->shipsAnimated)
        EXPECT_GT(std::fabs(ship->transform().position().x), 4.0f);
}

}  // namespace
