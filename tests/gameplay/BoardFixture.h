#pragma once
// A headless gameplay scene around the board, made from the game's own templates: remote and game
// settings, the level controller, the block pool, the start line, the board, the bottom line, the
// warning zone and the walls. A test chooses the level's blocks, starts it and plays it forward.
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "core/PoolManager.h"
#include "core/Tags.h"
#include "data/GameSettingManager.h"
#include "data/RemoteSettingManager.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Renderers.h"
#include "engine/scene/World.h"
#include "gameplay/Block.h"
#include "gameplay/Constelation.h"
#include "gameplay/GameManager.h"
#include "gameplay/GameOverCollider.h"
#include "launcher/Ball.h"
#include "scenes/BoardPrefabs.h"
#include "scenes/BoardValues.h"

namespace svtest {

/// A number in the level files' format ("1,35", "-0,9").
inline std::string SpanishNumber(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", static_cast<double>(v));
    std::string s = text;
    for (char& c : s)
        if (c == '.') c = ',';
    return s;
}

/// A block record at a grid column (0..12) and a Y in the level's frame.
inline sv::BlockData Record(std::string cell, int column, float y, sv::CellType type = sv::CellType::Block,
                            std::vector<std::string> links = {}) {
    sv::BlockData b;
    b.blockType = type;
    b.posCell = std::move(cell);
    b.posX = SpanishNumber(static_cast<float>(column - 6) * sv::board::kColumnStep);
    b.posY = SpanishNumber(y);
    b.relationShip = std::move(links);
    return b;
}

class BoardFixture {
  public:
    static constexpr float kFrame = 1.0f / 60.0f;

    eng::World world;
    sv::RemoteSettingManager* remote = nullptr;
    sv::GameSettingManager* settings = nullptr;
    sv::GameManager* gm = nullptr;
    sv::PoolManager* pool = nullptr;
    sv::Constelation* board = nullptr;
    eng::GameObject* startLine = nullptr;
    sv::GameOverCollider* bottomLine = nullptr;
    sv::GameOverCollider* warningZone = nullptr;

    BoardFixture() { eng::Random::InitState(7); }

    /// Builds the scene for a Normal-mode level (the first of a two-level episode) with these blocks;
    /// `prepare` adjusts the scene before its components start.
    void Build(std::vector<sv::BlockData> blocks, int blockStartLife = 9,
               const std::function<void(BoardFixture&)>& prepare = {}) {
        world.RegisterScene("Gameplay", [&](eng::World& w) {
            settings = w.CreateGameObject("GameSettingManager")->AddComponent<sv::GameSettingManager>();
            remote = w.CreateGameObject("RemoteSettingManager")->AddComponent<sv::RemoteSettingManager>();
            sv::LevelNormalMode level;
            level.nivel = 1;
            level.blockStartLife = blockStartLife;
            level.stateLevel.typeConstelation = sv::TypeConstelation::Orion;
            level.stateLevel.blockData = std::move(blocks);
            sv::EpisodeNormalMode episode;
            episode.typeConstelation = sv::TypeConstelation::Orion;
            episode.levelsData = {level, level};
            episode.levelsData[1].nivel = 2;
            settings->SwitchMode(sv::GameMode::Normal);
            settings->SetEpisode(episode);
            settings->SetLevel(level);

            eng::GameObject* scene = w.CreateGameObject("Gameplay");
            gm = w.CreateGameObject("GameManager", scene)->AddComponent<sv::GameManager>();
            sv::BoardPrefabs::Playfield field = sv::BoardPrefabs::BuildPlayfield(&scene->transform(), gm);
            pool = field.pool;
            startLine = field.startLine;
            board = field.board;
            bottomLine = field.bottomLine;
            warningZone = field.warningZone;
            if (prepare) prepare(*this);
        });
        world.BuildNow("Gameplay");
    }

    void Frame() { world.Frame(kFrame); }
    void Run(float seconds) {
        for (int i = 0, n = static_cast<int>(seconds / kFrame + 0.5f); i < n; ++i) Frame();
    }

    /// Plays the level's start: the controller starts the board, which pushes in its initial rows;
    /// then the end of the HUD's start animation frees the board.
    void StartLevel() {
        Run(0.5f + board->blockRowDelayStart + 0.1f);
        board->EndInitialRows();
    }

    sv::Block* BlockAt(const std::string& cell) const {
        auto it = board->DicBlockPosCell().find(cell);
        return it == board->DicBlockPosCell().end() ? nullptr : it->second.get();
    }
    /// The live (active, not destroyed) registered blocks.
    int LiveBlockCount() const {
        int n = 0;
        for (const auto& [row, blocks] : board->ListBlockActive())
            for (const auto& b : blocks)
                if (b && b->gameObject()->activeSelf() && !b->IsDestroy()) ++n;
        return n;
    }

    /// A ball like the launcher's: tagged, a dynamic circle, a sprite.
    sv::Ball* MakeBall(eng::Vec2 at = {0, -3}, eng::Vec2 velocity = {}) {
        eng::GameObject* go = world.CreateGameObject("Ball");
        go->SetTag(sv::Tags::BALL);
        go->transform().SetPosition(at);
        auto* rb = go->AddComponent<eng::Rigidbody2D>();
        rb->SetFreezeRotation(true);
        rb->SetVelocity(velocity);
        auto* collider = go->AddComponent<eng::CircleCollider2D>();
        collider->SetRadius(0.08f);
        collider->SetMaterial({0, 1});
        go->AddComponent<eng::SpriteRenderer>();
        return go->AddComponent<sv::Ball>();
    }

    /// What the physics hands a block when a ball touches it.
    static eng::Collision2D ContactWith(sv::Ball* ball) {
        eng::Collision2D c;
        c.gameObject = ball->gameObject();
        c.collider = ball->BallCollider();
        c.rigidbody = ball->Rb2D();
        return c;
    }
};

}  // namespace svtest
