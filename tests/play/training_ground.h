/*
 * Runs the game for play tests on a level with a ball, a goal, a pitch and whatever the test adds.
 * A test calls Load, which ends at the main menu, then KickOff, and from there moves the ball with
 * PutBall and watches opponents through Find. The helpers look objects up afresh at each call, so
 * they need a loaded level.
 */
#pragma once

#include <string>

#include "engine/animation/animator.h"
#include "engine/physics/rigidbody.h"
#include "framework/actors/game_object_entity.h"
#include "model/layers.h"
#include "opponents/ragdoll/ragdoll_get_up.h"
#include "support/play_test.h"

namespace toepoke {

/// The game on one bare level: the ball at the origin, and the goal 50 m on.
class TrainingGround : public PlayTest {
 protected:
  // Must agree with the goal's z in the level text that Load writes.
  static constexpr float kGoalLine = 50;

  /// `objects` are the level's other entries. It stops at the main menu.
  void Load(const std::string& objects) {
    Prefs::SetInt("vq.firstMainMenuSkipped", 1);
    SetAsset("config/levels.json", R"({"variants": [{"name": "LevelsDatabaseConfig_202507_1_1-1-rollblock",
        "levelSets": [{"biome": "meadow", "scenes": ["training"]}]}]})");
    // The fixed entries end in a comma, so strict JSON needs at least one entry in `objects`.
    SetAsset("levels/training.json",
             R"({"objects": [{"template": "Ball"}, {"template": "Goal", "at": [0, 0, 50]},
        {"template": "Pitch", "at": [0, 0, 20], "size": [24, 72]}, )" +
                 objects + "]}");
    Boot();
    RunSeconds(1);
  }

  /// Starts play with a touch that hardly moves the ball.
  void KickOff() {
    Swipe({0.5, 0.2}, {0.5, 0.22}, 0.2);
    // A failed ASSERT leaves just this method, and the test that called it runs on.
    ASSERT_TRUE(RunUntil([this] { return State().state == GameState::Dribble; }, 1));
    RunSeconds(0.3);
    PutBall({0, 0, 0});
  }

  void RestartLevel() {
    contexts().input.isRestartZoneRequest(true);
    RunSeconds(2);
    ASSERT_EQ(State().state, GameState::MainMenu);
  }

  static Rigidbody& ball() { return *FindWithTag(Tags::kBall)->GetComponent<Rigidbody>(); }
  static void PutBall(Vec3 onGround, Vec3 velocity = Vec3(0)) {
    // Callers give a point on the ground, and 0.45 raises the ball's centre above it. Spin is
    // cleared so that none carries over from earlier play.
    ball().position(onGround + 0.45f * kUp).velocity(velocity).angularVelocity(Vec3(0));
  }

  struct Opponent {
    GameObject& object;

    Vec3 position() const { return object.transform().position(); }
    Vec3 hips() const { return object.GetComponent<RagdollGetUp>()->ragdollRoot->position(); }
    GameEntity& entity() const { return *object.GetComponent<GameObjectEntity>()->entity(); }
    bool IsLimp() const { return !object.GetComponent<Animator>()->enabled(); }
    std::string_view clip() const {
      return object.GetComponent<Animator>()->GetCurrentAnimatorStateInfo().name;
    }
  };
  static Opponent Find(std::string_view name) { return {*FindObject(name)}; }
};

}  // namespace toepoke
