/*
 * Runs tasks from the opponents' behaviour trees by themselves and checks what they do to a
 * defender's position, heading, flags and animator. Give wraps the task's JSON in a small tree,
 * hangs it on the defender and returns it, so that a test can fill in further variables before it
 * runs any frames. The defender lives through the whole test, so position and flags carry over
 * from one tree to the next.
 */
#include "opponents/tasks/opponent_tasks.h"

#include "play/training_ground.h"

namespace toepoke {
namespace {

using testing::ElementsAre;

/// Runs single tasks on a defender who stands 10 m from the ball. In the menu his own tree leaves him alone.
class OpponentTasksTest : public TrainingGround {
 protected:
  OpponentTasksTest() { Load(R"({"template": "Defender", "at": [0, 0, 10]})"); }

  // The text is pasted into the array of children, so one call may pass several tasks with commas
  // between them. Ball is filled in here, while Goal and Points stay null until the caller sets
  // them.
  bt::BehaviourTree& Give(const std::string& task) {
    // The former tree is switched off first, or two trees would steer the same defender.
    if (_tree) _tree->enabled(false);
    // The counter gives each tree a path of its own, so no earlier asset is replaced.
    const std::string path = fmt::format("trees/task{}.json", ++_count);
    SetAsset(path, R"({"variables": {"Ball": null, "Goal": null, "Points": null},
                       "root": {"task": "Sequence", "children": [)" +
                       task + R"(, {"task": "Idle"}]}})");
    _tree = Find("Defender").object.AddComponent<bt::BehaviourTree>(path, OpponentTasks());
    _tree->SetVariable("Ball", FindWithTag(Tags::kBall));
    return *_tree;
  }

 private:
  Ref<bt::BehaviourTree> _tree;
  int _count = 0;
};

TEST_F(OpponentTasksTest, APathEndsRestartsOrTurnsBack) {
  std::vector<Ref<GameObject>> points;
  for (const float x : {0.f, 1.f, 2.f})
    points.emplace_back(CreateObject("Point").transform().position({x, 0, 10}).gameObject());
  const auto visits = [&](std::string_view loop) {
    Give(fmt::format(R"({{"task": "FollowPath", "waypoints": "$Points", "speed": 6, "loopType": "{}"}})",
                     loop))
        .SetVariable("Points", points);
    std::vector<int> visited;
    for (int frame = 0; frame < 52; ++frame) {
      RunFrames();
      // Rounding turns his place into the number of the nearest point, and repeats in a row are
      // dropped, so the list is the order of visits. At x = 0.6 he already counts as being at
      // point 1.
      const int nearest = RoundToInt(Find("Defender").position().x);
      if (visited.empty() || visited.back() != nearest) visited.push_back(nearest);
    }
    return visited;
  };
  EXPECT_THAT(visits("None"), ElementsAre(0, 1, 2));
  // The run before left him at x = 2, yet the list begins with 0: a new path starts from its first
  // point and not from where he stands.
  EXPECT_THAT(visits("Restart"), ElementsAre(0, 1, 2, 0, 1, 2, 0, 1));
  EXPECT_THAT(visits("Yoyo"), ElementsAre(0, 1, 2, 1, 0, 1));
  // With a single point there is nowhere to turn back to, and he stays on it.
  points.resize(1);
  EXPECT_EQ(visits("Yoyo").size(), 1u);
}

TEST_F(OpponentTasksTest, TheLeadOfATackleCompounds) {
  const Opponent defender = Find("Defender");
  // After the physics step has had its say.
  OnPhase(Phase::Update).Add(defender.object, [] { ball().position(Vec3(0, 0.45f, 0)).velocity({5, 0, 0}); });
  // At 5 m/s across: nothing, one second's worth, and another 1.118 s on top of that.
  for (const auto& [rounds, lead] : {std::pair(0, 0.f), std::pair(1, 5.f), std::pair(2, 10.6f)}) {
    defender.object.GetComponent<RagdollGetUp>()->RestorePosition();
    Give(fmt::format(R"({{"task": "Tackle", "target": "$Ball", "tackleSpeed": 10, "keepOnGround": true,
                         "velocitySolverIterations": {}}})",
                     rounds));
    RunFrames();
    const Vec3 heading = defender.object.transform().forward();
    // He starts 10 m from the ball's line, so the heading scaled to a depth of 10 gives the x he
    // aims at. At 10 m/s the way takes 1 s, a lead of 5 m. The way to that point is 11.18 m, which
    // adds 1.118 s or 5.59 m, about 10.6 in all.
    EXPECT_NEAR(heading.x / -heading.z * 10, lead, 0.15);
  }
}

TEST_F(OpponentTasksTest, OneWhoHasGotUpNeitherSlidesNorDivesUntilThatIsCleared) {
  const Opponent defender = Find("Defender");
  defender.object.GetComponent<RagdollGetUp>()->isGotUp = true;
  for (const char* attack : {R"({"task": "Tackle", "target": "$Ball"})", R"({"task": "Intercept"})"}) {
    Give(attack);
    RunSeconds(1);
    EXPECT_FALSE(defender.IsLimp() || defender.entity().isIntercepting());
  }
  // The sequence clears the flag first, so the dive in the same tree is allowed.
  Give(R"({"task": "ClearGotUp"}, {"task": "Intercept"})");
  RunSeconds(1);
  EXPECT_TRUE(defender.IsLimp() && IsFinite(defender.hips()));
}

TEST_F(OpponentTasksTest, FacingTheFieldSucceedsWhileHeTurnsAndFailsOnceHeFacesIt) {
  Transform& keeper = Find("Defender").object.transform().eulerAngles({0, 10, 0});
  // The inverter makes a failure of FaceField count as success, so the loop repeats while he turns
  // and ends once he faces the field. The stun comes after the loop and thus marks its end.
  Give(R"({"task": "UntilSuccess", "child": {"task": "Inverter", "child":
             {"task": "FaceField", "goalGameObject": "$Goal"}}},
          {"task": "SetStunned", "enableStun": true})")
      .SetVariable("Goal", FindWithTag(Tags::kGoal));
  RunFrames(8);
  EXPECT_FALSE(Find("Defender").entity().isStunned());
  RunFrames(20);
  EXPECT_TRUE(Find("Defender").entity().isStunned());
  // 0.76 is the cosine of about 40 degrees: he counts as facing the field well before he looks
  // straight along it.
  EXPECT_NEAR(-keeper.forward().z, 0.76f, 0.06f);
}

TEST_F(OpponentTasksTest, TheDefendingPositionIsMeasuredAlongTheGoalsOwnAxis) {
  // With the goal turned by 90 degrees its depth runs along the world's x. Both places then share
  // the goal's world z, so a measurement along that axis could not tell 3 m from 7 m.
  Transform& goal = FindWithTag(Tags::kGoal)->transform().eulerAngles({0, 90, 0});
  const Opponent keeper = Find("Defender");
  for (const auto& [depth, isInside] : {std::pair(3.f, true), std::pair(7.f, false)}) {
    keeper.object.transform().position(goal.TransformPoint({0, 0, depth}));
    Give(R"({"task": "IsOnDefendingPosition", "GoalGameObject": "$Goal", "DistanceFromGoal": 5})")
        .SetVariable("Goal", FindWithTag(Tags::kGoal));
    RunFrames(2);
    EXPECT_EQ(keeper.object.GetComponent<Animator>()->GetBool("IsNearGoal"), isInside);
  }
}

}  // namespace
}  // namespace toepoke
