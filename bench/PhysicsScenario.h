#pragma once
// The stress field shared by the physics benchmarks and tests: blocks 0.42 wide on the 13 x 15 grid
// (0.455 apart) inside thick box walls, and balls of radius 0.08. The full board (195 blocks, balls
// below it) is the heaviest board of play; the lanes board (every other row and column) lets the
// balls fly among the blocks and hit their corners, where a fast ball would tunnel. It is built
// either through the engine's physics layer or straight on Box2D with the same bodies, so that the
// two can be timed side by side.
#include <box2d/box2d.h>

#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/World.h"

namespace sv::bench {

struct Field {
    static constexpr int kColumns = 13;
    static constexpr int kRows = 15;
    static constexpr float kPitch = 0.455f;
    static constexpr float kBlockSize = 0.42f;
    static constexpr float kTopRowY = 4.2f;
    static constexpr float kWallX = 3.0f;  // inner faces of the side walls
    static constexpr float kTopY = 4.6f;
    static constexpr float kFloorY = -3.7f;
    static constexpr float kWallThickness = 1.0f;
    static constexpr float kFrameSeconds = 1.0f / 60.0f;
    static constexpr float kTimeScale = 3.0f;
    /// The balls' layer here: one the game leaves alone, so that tests sharing the process do not mind.
    static constexpr int kBallLayer = 31;

    static float BlockX(int column) { return static_cast<float>(column - kColumns / 2) * kPitch; }
    static float BlockY(int row) { return kTopRowY - static_cast<float>(row) * kPitch; }
    static float BoardBottom() { return BlockY(kRows - 1) - kBlockSize / 2; }
    /// Physics steps in one frame at the stress time scale.
    static int StepsPerFrame(float fixedStep) {
        return static_cast<int>(std::lround(kFrameSeconds * kTimeScale / fixedStep));
    }
};

enum class Board { Full, Lanes };

struct Volley {
    int count = 300;
    float speed = 10;
    float radius = 0.08f;
    bool bullet = true;
    unsigned seed = 7;
    Board board = Board::Full;
};

inline bool HasBlock(Board board, int row, int column) {
    return board == Board::Full || (row % 2 == 0 && column % 2 == 0);
}

/// The cell whose block holds a point, or false.
inline bool InsideBlock(Board board, eng::Vec2 p) {
    int column = static_cast<int>(std::lround(p.x / Field::kPitch)) + Field::kColumns / 2;
    int row = static_cast<int>(std::lround((Field::kTopRowY - p.y) / Field::kPitch));
    if (row < 0 || row >= Field::kRows || column < 0 || column >= Field::kColumns) return false;
    if (!HasBlock(board, row, column)) return false;
    const float h = Field::kBlockSize / 2;
    return std::fabs(p.x - Field::BlockX(column)) < h && std::fabs(p.y - Field::BlockY(row)) < h;
}

/// A ball centre beyond a wall, the top or the floor, or inside a block, has passed through it.
inline bool IsLost(Board board, eng::Vec2 p) {
    bool inField = p.x > -Field::kWallX && p.x < Field::kWallX && p.y > Field::kFloorY && p.y < Field::kTopY;
    return !inField || InsideBlock(board, p);
}

struct BallStart {
    eng::Vec2 position;
    eng::Vec2 velocity;
};

/// Random free places (below a full board, anywhere clear of the lanes board's blocks) and random
/// directions, the same for a given seed.
inline std::vector<BallStart> MakeBalls(const Volley& v) {
    std::mt19937 rng(v.seed);
    const float margin = v.radius + 0.02f;
    const float top = v.board == Board::Full ? Field::BoardBottom() : Field::kTopY;
    std::uniform_real_distribution<float> x(-Field::kWallX + margin, Field::kWallX - margin);
    std::uniform_real_distribution<float> y(Field::kFloorY + margin, top - margin);
    std::uniform_real_distribution<float> angle(0, 2 * eng::kPi);
    std::vector<BallStart> balls;
    while (static_cast<int>(balls.size()) < v.count) {
        eng::Vec2 p{x(rng), y(rng)};
        bool clear = true;
        for (eng::Vec2 d :
             {eng::Vec2{margin, margin}, {-margin, margin}, {margin, -margin}, {-margin, -margin}})
            clear = clear && !InsideBlock(v.board, p + d);
        if (!clear) continue;
        float a = angle(rng);
        balls.push_back({p, {v.speed * std::cos(a), v.speed * std::sin(a)}});
    }
    return balls;
}

struct Box {
    eng::Vec2 center;
    eng::Vec2 size;
};

/// The two side walls, the top and the floor, thick boxes whose inner faces bound the field.
inline std::vector<Box> Walls() {
    const float t = Field::kWallThickness;
    const float height = Field::kTopY - Field::kFloorY + 2 * t;
    const float midY = (Field::kTopY + Field::kFloorY) / 2;
    const float width = 2 * Field::kWallX + 2 * t;
    return {{{-Field::kWallX - t / 2, midY}, {t, height}},
            {{Field::kWallX + t / 2, midY}, {t, height}},
            {{0, Field::kTopY + t / 2}, {width, t}},
            {{0, Field::kFloorY - t / 2}, {width, t}}};
}

/// Counts contact begins, so that the dispatch has somewhere to go.
class ContactCounter : public eng::Component {
  public:
    void OnCollisionEnter2D(const eng::Collision2D& /*collision*/) override { ++enters; }
    int enters = 0;
};

/// The field in a game world, as the game builds its board: blocks under rows under a board object.
struct LayerField {
    std::vector<eng::Rigidbody2D*> balls;
    std::vector<eng::BoxCollider2D*> blocks;

    /// Builds into `world` (which stays the owner) and sets its time scale and the ball layer.
    static LayerField Build(eng::World& world, const Volley& v) {
        using namespace eng;
        LayerField field;
        world.clock().timeScale = Field::kTimeScale;
        LayerMask::SetLayerName(Field::kBallLayer, "StressBall");
        Physics2D::IgnoreLayerCollision(Field::kBallLayer, Field::kBallLayer);
        for (const Box& w : Walls()) {
            GameObject* go = world.CreateGameObject("Wall");
            go->transform().SetPosition(w.center);
            go->AddComponent<BoxCollider2D>()->SetSize(w.size);
        }
        GameObject* board = world.CreateGameObject("Board");
        for (int r = 0; r < Field::kRows; ++r) {
            GameObject* row = world.CreateGameObject("Row", board);
            row->transform().SetLocalPosition({0, Field::BlockY(r)});
            for (int c = 0; c < Field::kColumns; ++c) {
                if (!HasBlock(v.board, r, c)) continue;
                GameObject* block = world.CreateGameObject("Block", row);
                block->SetTag("Block");
                block->transform().SetLocalPosition({Field::BlockX(c), 0});
                auto* box = block->AddComponent<BoxCollider2D>();
                box->SetSize({Field::kBlockSize, Field::kBlockSize});
                field.blocks.push_back(box);
            }
        }
        for (const BallStart& s : MakeBalls(v)) {
            GameObject* go = world.CreateGameObject("Ball");
            go->SetTag("Ball");
            go->SetLayer(Field::kBallLayer);
            go->transform().SetPosition(s.position);
            auto* rb = go->AddComponent<Rigidbody2D>();
            rb->SetFreezeRotation(true);
            rb->SetBullet(v.bullet);
            rb->SetVelocity(s.velocity);
            auto* circle = go->AddComponent<CircleCollider2D>();
            circle->SetRadius(v.radius);
            circle->SetMaterial({0, 1});
            go->AddComponent<ContactCounter>();
            field.balls.push_back(rb);
        }
        return field;
    }
    /// Gives the ball layer back (names and the matrix are shared by every world).
    static void Restore() {
        eng::Physics2D::IgnoreLayerCollision(Field::kBallLayer, Field::kBallLayer, false);
        eng::LayerMask::SetLayerName(Field::kBallLayer, "");
    }
};

/// The same bodies on a bare Box2D world: no components, no transforms, no layer.
class BareField {
  public:
    explicit BareField(const Volley& v) : BareField(v, MakeBalls(v)) {}
    /// With the balls where another run has them (the game's volley, to time the same bodies).
    BareField(const Volley& v, const std::vector<BallStart>& starts) : world_(b2Vec2(0, 0)) {
        b2FixtureDef solid;
        solid.friction = eng::PhysicsMaterial2D{}.friction;
        solid.restitutionThreshold = 0;
        solid.density = 1;
        auto addBox = [&](const Box& box) {
            b2BodyDef def;
            def.position.Set(box.center.x, box.center.y);
            b2PolygonShape shape;
            shape.SetAsBox(box.size.x / 2, box.size.y / 2);
            solid.shape = &shape;
            world_.CreateBody(&def)->CreateFixture(&solid);
        };
        for (const Box& w : Walls()) addBox(w);
        for (int r = 0; r < Field::kRows; ++r)
            for (int c = 0; c < Field::kColumns; ++c)
                if (HasBlock(v.board, r, c))
                    addBox({{Field::BlockX(c), Field::BlockY(r)}, {Field::kBlockSize, Field::kBlockSize}});
        b2CircleShape circle;
        circle.m_radius = v.radius;
        b2FixtureDef ball;
        ball.shape = &circle;
        ball.friction = 0;
        ball.restitution = 1;
        ball.restitutionThreshold = 0;
        ball.density = 1;
        ball.filter.categoryBits = 0x0002;  // balls never meet balls
        ball.filter.maskBits = 0xFFFF & ~0x0002;
        for (const BallStart& s : starts) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            def.position.Set(s.position.x, s.position.y);
            def.linearVelocity.Set(s.velocity.x, s.velocity.y);
            def.fixedRotation = true;
            def.bullet = v.bullet;
            b2Body* body = world_.CreateBody(&def);
            body->CreateFixture(&ball);
            b2MassData mass{1, {0, 0}, 0};
            body->SetMassData(&mass);
            balls_.push_back(body);
        }
    }
    void Step(float dt) {
        eng::PhysicsSettings s;
        world_.Step(dt, s.velocityIterations, s.positionIterations);
    }
    const std::vector<b2Body*>& balls() const { return balls_; }

  private:
    b2World world_;
    std::vector<b2Body*> balls_;
};

/// Remembers which balls have been seen outside the field, each counted once.
class LossCounter {
  public:
    LossCounter(Board board, size_t balls) : board_(board), lost_(balls, false) {}
    void Check(size_t ball, eng::Vec2 position) {
        if (!lost_[ball] && IsLost(board_, position)) {
            lost_[ball] = true;
            ++count_;
        }
    }
    int count() const { return count_; }

  private:
    Board board_;
    std::vector<bool> lost_;
    int count_ = 0;
};

}  // namespace sv::bench
