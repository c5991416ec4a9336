/*
 * Gives the physics tests a world of their own, builders for static boxes and bouncing balls, and
 * a component that turns callbacks into text. A test places objects, advances time in steps of
 * kFrame, then checks velocities, positions or the log. A Recorder writes into a vector it does
 * not own, normally the fixture's log.
 */
#pragma once
// A fresh world with helpers to place walls and balls, for the physics tests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/World.h"

namespace physics_test {

/// Writes every contact and trigger callback it receives as "receiver enter|stay|exit other".
class Recorder : public eng::Component {
  public:
    // The log is borrowed and must outlive the component. Stay callbacks are left out unless asked
    // for, as they repeat for as long as a contact lasts.
    explicit Recorder(std::vector<std::string>* log, bool stays = false) : log_(log), stays_(stays) {}
    void OnCollisionEnter2D(const eng::Collision2D& c) override { Write("enter", c.collider); }
    void OnCollisionStay2D(const eng::Collision2D& c) override {
        if (stays_) Write("stay", c.collider);
    }
    void OnCollisionExit2D(const eng::Collision2D& c) override { Write("exit", c.collider); }
    void OnTriggerEnter2D(eng::Collider2D* other) override { Write("trigger-enter", other); }
    void OnTriggerStay2D(eng::Collider2D* other) override {
        if (stays_) Write("trigger-stay", other);
    }
    void OnTriggerExit2D(eng::Collider2D* other) override { Write("trigger-exit", other); }

  private:
    void Write(const char* what, eng::Collider2D* other) {
        // Gives lines such as "left enter right" or "left trigger-enter zone"; a null collider is
        // written as "?".
        log_->push_back(name() + " " + what + " " + (other ? other->name() : std::string("?")));
    }
    std::vector<std::string>* log_;
    bool stays_;
};

class PhysicsTest : public ::testing::Test {
  protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    eng::GameObject* Wall(const std::string& name, eng::Vec2 center, eng::Vec2 size) {
        eng::GameObject* go = world.CreateGameObject(name);
        go->transform().SetPosition(center);
        // No rigidbody is added, so the box is static until a test adds one.
        go->AddComponent<eng::BoxCollider2D>()->SetSize(size);
        return go;
    }
    eng::Rigidbody2D* Ball(const std::string& name, eng::Vec2 at, eng::Vec2 velocity, float radius = 0.08f) {
        eng::GameObject* go = world.CreateGameObject(name);
        go->transform().SetPosition(at);
        auto* rb = go->AddComponent<eng::Rigidbody2D>();
        rb->SetFreezeRotation(true);
        // Continuous detection keeps a small, fast ball from passing through thin shapes between
        // two steps.
        rb->SetBullet(true);
        rb->SetVelocity(velocity);
        auto* c = go->AddComponent<eng::CircleCollider2D>();
        c->SetRadius(radius);
        c->SetMaterial({0, 1});
        return rb;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Frame(kFrame);
    }
    /// Frames until the condition holds (at most `limit`); returns whether it did.
    template <class Pred>
    bool FramesUntil(Pred pred, int limit = 600) {
        // The condition is tested before each frame, so one that already holds costs no frame, and
        // once more after the last.
        for (int i = 0; i < limit; ++i) {
            if (pred()) return true;
            world.Frame(kFrame);
        }
        return pred();
    }

    eng::World world;
    std::vector<std::string> log;
};

}  // namespace physics_test
