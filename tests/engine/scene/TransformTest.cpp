// A transform's pose version: every change that can move an object in the world (its own pose, a
// parent's, a new parent) raises it for the object and everything under it, and reading never does,
// so the physics syncs only what moved.
#include "engine/scene/Transform.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/World.h"

namespace {

using eng::Transform;
using eng::Vec3;

TEST(Transform, EveryMoveRaisesThePoseVersionDownTheTreeAndReadingDoesNot) {
    eng::World world;
    Transform& board = world.CreateGameObject("board")->transform();
    // The tree is board over block over label, with other standing apart as a second parent for
    // block.
    Transform& block = world.CreateGameObject("block", board.gameObject())->transform();
    Transform& label = world.CreateGameObject("label", block.gameObject())->transform();
    Transform& other = world.CreateGameObject("other")->transform();

    struct Case {
        std::string what;
        std::function<void()> change;
        // There is no flag for the label: it sits at the bottom of the tree, so each row must move
        // it.
        bool boardMoves, blockMoves;
    };
    // The rows run in order on the same objects, so each starts from the pose and the parent the
    // one before it left. The last row needs block to be under other, or it would be no change of
    // parent.
    const std::vector<Case> cases{
        {"board position",
         [&] {
             board.SetPosition({0, -1, 0});
         },
         true, true},
        {"board rotation", [&] { board.SetRotation(15); }, true, true},
        {"board scale",
         [&] {
             board.SetLocalScale({2, 2, 1});
         },
         true, true},
        {"block local position",
         [&] {
             block.SetLocalPosition({1, 0, 0});
         },
         false, true},
        {"block world rotation", [&] { block.SetRotation(90); }, false, true},
        {"block translated",
         [&] {
             block.Translate({0, 0.5f, 0});
         },
         false, true},
        {"block re-parented", [&] { block.SetParent(&other); }, false, true},
        {"block back, in place", [&] { block.SetParent(&board, false); }, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Only a difference from these values is checked, never its size, so one change may raise
        // a version by more than one.
        const uint64_t b = board.poseVersion(), k = block.poseVersion(), l = label.poseVersion();
        c.change();
        EXPECT_EQ(board.poseVersion() != b, c.boardMoves);
        EXPECT_EQ(block.poseVersion() != k, c.blockMoves);
        EXPECT_NE(label.poseVersion(), l) << "a child moves with its parent";

        // Taken after the change and before the first read, so that work a getter puts off until
        // it is asked for would be caught here if it raised the version.
        const uint64_t before = label.poseVersion();
        (void)label.position();
        (void)label.rotation();
        (void)label.lossyScale();
        (void)label.TransformPoint(Vec3{1, 1, 0});
        EXPECT_EQ(label.poseVersion(), before) << "reading moves nothing";
    }
    // Zero is thus free to mean "nothing seen yet" for a reader that remembers the last version.
    EXPECT_NE(world.CreateGameObject("new")->transform().poseVersion(), 0u) << "a new object counts as moved";
}

}  // namespace
