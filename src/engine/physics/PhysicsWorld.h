#pragma once
// The Box2D world of a game world. Each fixed step it places moved static colliders and teleported
// bodies, steps Box2D once, writes the bodies' poses back to their transforms and then dispatches
// the buffered contacts to the components of both objects (never from inside Box2D's callbacks).
#include <cstdint>
#include <memory>

#include "engine/scene/World.h"

namespace eng {

class Rigidbody2D;
class Collider2D;

struct PhysicsSettings {
    int velocityIterations = 8;  ///< solver velocity iterations per step
    int positionIterations = 3;  ///< solver position iterations per step
};

class PhysicsWorld : public WorldSystem {
  public:
    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void OnFrameStart() override;
    void OnFixedStep(float dt) override;
    void OnSceneUnload() override;

    PhysicsSettings& settings();
    /// Engine internal: the b2World*.
    void* native() const;
    /// Physics steps taken so far.
    uint64_t stepCount() const;

    /// The physics of the current world (made on first use).
    static PhysicsWorld& Get();
    /// The physics of a world (made on first use).
    static PhysicsWorld& Of(World& world);
    /// The physics of a world, or null when it has none yet.
    static PhysicsWorld* Find(const World& world);

    // Engine internal: called by the physics components.
    void EnableBody(Rigidbody2D& rb);
    void DisableBody(Rigidbody2D& rb);
    void DestroyBody(Rigidbody2D& rb);
    /// After a change of type, flags or mass.
    void UpdateBody(Rigidbody2D& rb);
    void AttachCollider(Collider2D& c);
    void DetachCollider(Collider2D& c);
    void RebuildCollider(Collider2D& c);

    struct Impl;

  private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace eng
