#include "engine/physics/physics.h"
#include "model/layers.h"
#include "opponents/animator_parameters.h"
#include "opponents/tasks/opponent_task.h"

namespace toepoke {
namespace {

using bt::Status;

/// Whether the ball will soon cross the goal line above his feet, and if so where and when.
class CheckGoalShot : public OpponentCondition {
  void Read(bt::Settings& settings) override {
    settings.Read("saveSpeed", saveSpeed);
    settings.Read("goalSize", goalSize);
    settings.Read("offset", offset);
    settings.Read("outTarget", outTarget);
    settings.Read("outTime", outTime);
  }

  void OnAwake() override {
    OpponentCondition::OnAwake();
    if (const Ref<GameObject> ball = FindWithTag(Tags::kBall)) _ball = ball->GetComponent<Rigidbody>();
    _goal = FindWithTag(Tags::kGoal);
  }

  bool Holds() override {
    if (!_ball || !_goal || saveSpeed.value() <= 0) return false;
    const Vec3 keeper = position();
    const Vec3 ball = _ball->transform().position();
    const Vec3 velocity = _ball->velocity();
    const float speed = Length(WithY(velocity, 0));
    if (speed <= 0 || Physics::Linecast(keeper, ball, MaskOf(Layers::kObstacles))) return false;

    const float secondsToReachPost = goalSize.value() / saveSpeed.value() * 0.5f;
    const auto hit = Physics::Raycast(WithY(ball, keeper.y), WithY(velocity, 0), secondsToReachPost * speed,
                                      MaskOf(Layers::kBallTriggers));
    if (!hit) return false;
    const float seconds = Distance(hit->point, ball) / speed;
    const float height = ball.y + velocity.y * seconds + 0.5f * Physics::gravity().y * seconds * seconds;
    if (height < keeper.y) return false;

    outTarget.value(WithY(hit->point, height) + _goal->transform().forward() * offset.value());
    outTime.value(seconds);
    return true;
  }

  bt::Shared<float> saveSpeed;
  bt::Shared<float> goalSize;
  /// How far in front of the line he means to meet the ball.
  bt::Shared<float> offset;
  bt::Shared<Vec3> outTarget;
  bt::Shared<float> outTime;
  Ref<Rigidbody> _ball;
  Ref<GameObject> _goal;
};

/// Also tells the animator, so that he takes a goalkeeper's stance. True on a level without a goal.
class IsNearGoal : public OpponentCondition {
 protected:
  bool Holds() override {
    const Ref<GameEntity> goal = _contexts->game.goalEntity();
    if (!goal) return true;
    const float reach = minDistanceFromGoal.value();
    const bool isNear = SqrLength(goal->position().value - position()) <= reach * reach;
    _animator->SetBool(OpponentAnimation::kIsNearGoal, isNear);
    return isNear;
  }

 private:
  void Read(bt::Settings& settings) override { settings.Read("minDistanceFromGoal", minDistanceFromGoal); }

  bt::Shared<float> minDistanceFromGoal;
};

/// Only tells the animator.
class SetNearGoal : public IsNearGoal {
  bool Holds() override {
    IsNearGoal::Holds();
    return true;
  }
};

/// Between the posts, whose right axes point inwards, and close enough to the line. Also tells the animator.
class IsOnDefendingPosition : public OpponentCondition {
  void Read(bt::Settings& settings) override {
    settings.Read("GoalGameObject", GoalGameObject);
    settings.Read("PostLGameObject", PostLGameObject);
    settings.Read("PostRGameObject", PostRGameObject);
    settings.Read("DistanceFromGoal", DistanceFromGoal);
  }

  bool Holds() override {
    if (!GoalGameObject.value()) return true;
    const float left = Inwardness(PostLGameObject.value());
    const float right = Inwardness(PostRGameObject.value());
    Log::Debug("post l: {}", left);
    Log::Debug("post r: {}", right);
    const float depth = std::abs(GoalGameObject.value()->transform().InverseTransformPoint(position()).z);
    const bool isOnPosition = left >= -0.01f && right >= -0.01f && depth <= DistanceFromGoal.value();
    _animator->SetBool(OpponentAnimation::kIsNearGoal, isOnPosition);
    return isOnPosition;
  }

  float Inwardness(const Ref<GameObject>& post) const {
    return post ? Dot(post->transform().right(), Normalized(position() - post->transform().position())) : 0;
  }

  SharedObject GoalGameObject;
  SharedObject PostLGameObject;
  SharedObject PostRGameObject;
  bt::Shared<float> DistanceFromGoal;
};

/// Turns him a little towards the way the goal faces. It succeeds while he turns and fails once he faces it.
class FaceField : public bt::Node {
  static constexpr float kFacing = 0.7f;
  static constexpr float kRadiansPerSecond = 10;

  void Read(bt::Settings& settings) override { settings.Read("goalGameObject", goalGameObject); }

  Status OnUpdate() override {
    if (!goalGameObject.value()) return Status::Failure;
    const Vec3 field = goalGameObject.value()->transform().forward();
    if (Dot(field, transform().forward()) >= kFacing) return Status::Failure;
    transform().forward(RotateTowards(transform().forward(), field, kRadiansPerSecond * Time::deltaTime()));
    return Status::Success;
  }

  SharedObject goalGameObject;
};

/// Picks the spot in front of the goal on the side that he is not on, and faces him to the field.
class SetSidestepTarget : public bt::Node {
  void Read(bt::Settings& settings) override {
    settings.Read("target", target);
    settings.Read("goalGameObject", goalGameObject);
    settings.Read("distanceFromGoal", distanceFromGoal);
    settings.Read("sidestepDistance", sidestepDistance);
  }

  void OnStart() override {
    const Vec3 keeper = transform().position();
    if (!goalGameObject.value()) return target.value(keeper);
    const Transform& goal = goalGameObject.value()->transform();
    const float side = Dot(keeper - goal.position(), goal.right()) <= 0 ? 1 : -1;
    const Vec3 step =
        goal.forward() * distanceFromGoal.value() + goal.right() * (sidestepDistance.value() * side);
    target.value(WithY(goal.position() + step, keeper.y));
    transform().forward(goal.forward());
  }

  bt::Shared<Vec3> target;
  SharedObject goalGameObject;
  bt::Shared<float> distanceFromGoal;
  bt::Shared<float> sidestepDistance;
};

}  // namespace

void AddGoalkeeperTasks(bt::TaskCatalogue& tasks) {
  tasks.Add<CheckGoalShot>("CheckGoalShot");
  tasks.Add<IsNearGoal>("IsNearGoal");
  tasks.Add<SetNearGoal>("SetNearGoal");
  tasks.Add<IsOnDefendingPosition>("IsOnDefendingPosition");
  tasks.Add<FaceField>("FaceField");
  tasks.Add<SetSidestepTarget>("SetSidestepTarget");
}

}  // namespace toepoke
