/*
 * Gives the physics tests their common ground: a component that records contact callbacks, a
 * fixture that builds boxes and balls and advances the simulation, and a matcher for vectors.
 * AddBall attaches the recorder, so a test can read a ball's contacts straight away, while other
 * objects get one only when the test adds it.
 */
#pragma once

#include "engine/physics/physics.h"
#include "support/engine_test.h"

namespace toepoke {

/// Notes every contact callback as "enter Wall", "trigger exit Goal" and so on.
class ContactLog : public Behaviour {
 public:
  std::vector<std::string> lines;
  // Collisions and triggers share this count, so a ball touching one of each adds two a step.
  int stays = 0;
  // These keep the latest collision enter. Stays, exits and triggers leave them alone.
  Vec3 point{0}, normal{0}, relativeVelocity{0};
  std::function<void(Collider&)> onEnter;

  void OnCollisionEnter(const Collision& collision) override {
    point = collision.point;
    normal = collision.normal;
    relativeVelocity = collision.relativeVelocity;
    Note("enter ", collision.collider);
    // This comes last because the callback may destroy this very component, after which no member
    // may be touched.
    if (onEnter) onEnter(collision.collider);
  }
  void OnCollisionStay(const Collision&) override { ++stays; }
  void OnCollisionExit(const Collision& collision) override { Note("exit ", collision.collider); }
  void OnTriggerEnter(Collider& other) override { Note("trigger enter ", other); }
  void OnTriggerStay(Collider&) override { ++stays; }
  void OnTriggerExit(Collider& other) override { Note("trigger exit ", other); }

 private:
  void Note(const std::string& what, const Collider& other) { lines.push_back(what + other.name()); }
};

class PhysicsTest : public EngineTest {
 protected:
  // The collider's radius 0.3 times the scale 1.5 that AddBall sets. The three numbers must change
  // together.
  static constexpr float kRadius = 0.45f;

  PhysicsTest() { Physics::gravity({0, -25, 0}); }

  static BoxCollider& AddBox(const std::string& name, Vec3 position, Vec3 size) {
    GameObject& object = CreateObject(name);
    object.transform().position(position);
    return object.AddComponent<BoxCollider>(size);
  }
  // The box is 2 high and centred at -1, so its top lies at y = 0.
  static BoxCollider& AddGround() { return AddBox("Ground", {0, -1, 0}, {300, 2, 300}); }

  static Rigidbody& AddBall(Vec3 position) {
    GameObject& object = CreateObject("Ball");
    object.transform().position(position).localScale(1.5f);
    object.AddComponent<SphereCollider>(0.3f);
    object.AddComponent<ContactLog>();
    return object.AddComponent<Rigidbody>().continuous(true).maxAngularVelocity(100);
  }

  // Steps physics directly and runs no frame, so a test that also needs frame work must call
  // RunFrames itself.
  static void Step(int count = 1) {
    while (count-- > 0) Physics::Simulate(Time::kFixedStep);
  }
};

MATCHER_P2(IsNear, expected, tolerance, "") {
  *result_listener << "(" << arg.x << ", " << arg.y << ", " << arg.z << ")";
  return Distance(arg, expected) <= tolerance;
}

}  // namespace toepoke
