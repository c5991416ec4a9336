#pragma once
// The Box2D world of a game world: steps with the fixed step and dispatches the buffered contacts
// to the components of both objects after each step (never from inside Box2D's callbacks).
#include <memory>

#include "engine/scene/World.h"

namespace eng {

struct PhysicsSettings {
    int velocityIterations = 8;
    int positionIterations = 3;
};

class PhysicsWorld : public WorldSystem {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;
    void OnFixedStep(float dt) override;
    void OnObjectDestroyed(GameObject* object) override;

    PhysicsSettings& settings();
    /// Engine internal: the b2World*.
    void* native() const;
    /// The physics of the current world (made on first use).
    static PhysicsWorld& Get();

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace eng
