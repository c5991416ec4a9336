// A block's hit points stay inside the block: one, two and three digits on every kind, the thin
// bars and the triangles included (a triangle's number sits on its centroid).
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "engine/render/RenderSystem.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/World.h"
#include "gameplay/Block.h"
#include "scenes/BoardPrefabs.h"
#include "scenes/BoardValues.h"

namespace {

namespace b = sv::board;
using eng::Vec2;
using sv::CellType;

/// Whether a point lies inside the right triangle of a kind (right angle bottom-left for Triangle0,
/// a quarter turn anticlockwise for each next kind), legs b::kTriangleSize, centred on the cell.
bool InTriangle(CellType kind, Vec2 p) {
    const int turns = static_cast<int>(kind) - static_cast<int>(CellType::Triangle0);
    for (int i = 0; i < turns; ++i) p = {p.y, -p.x};  // turned back to Triangle0
    const float s = b::kTriangleSize / 2 + 1e-4f;
    return p.x >= -s && p.y >= -s && p.x + p.y <= s;
}

TEST(BlockNumberFit, NumbersStayInsideEveryKindOfBlock) {
    eng::World world;
    world.AddSystem(std::make_unique<eng::RenderSystem>(eng::RenderOptions{}));
    for (int k = static_cast<int>(CellType::Block); k <= static_cast<int>(CellType::Triangle270); ++k) {
        const auto kind = static_cast<CellType>(k);
        if (kind == CellType::BlockStart) continue;  // a star's number sits on its badge
        sv::Block* block = nullptr;
        world.Build([&](eng::World&) { block = sv::BoardPrefabs::BuildBlock(nullptr, kind); });
        block->gameObject()->SetActive(true);
        auto* label = block->gameObject()->GetComponentInChildren<eng::TextMesh>();
        ASSERT_NE(label, nullptr);
        for (int hp : {7, 88, 388}) {
            SCOPED_TRACE(std::to_string(k) + ": " + std::to_string(hp));
            block->SetHits(hp, 0, false);
            ASSERT_EQ(label->text, std::to_string(hp));
            const float scale = std::fabs(label->transform().lossyScale().y);
            const float h = label->DrawnSize() / scale;
            const float w = eng::RenderSystem::Get()->TextWidth(label->text, h, label->bold);
            const Vec2 c = label->transform().localPosition().xy();
            switch (kind) {
                case CellType::Block:
                    EXPECT_LE(w, b::kBlockSize);
                    break;
                case CellType::BlockRectangle:
                    EXPECT_LE(w, b::kRectangleLength);
                    break;
                case CellType::BlockRectangle90:
                    EXPECT_LE(w, b::kRectangleWidth) << "the thin bar's short side";
                    break;
                default:
                    for (Vec2 corner :
                         {Vec2{-w / 2, -h / 2}, Vec2{w / 2, -h / 2}, Vec2{-w / 2, h / 2}, Vec2{w / 2, h / 2}})
                        EXPECT_TRUE(InTriangle(kind, c + corner)) << corner.x << ", " << corner.y;
            }
            if (hp < 10) {
                EXPECT_NEAR(h, label->characterSize, 1e-5f) << "one digit keeps its size";
            }
        }
    }
    world.Clear();
}

}  // namespace
