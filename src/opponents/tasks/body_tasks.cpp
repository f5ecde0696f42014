#include <algorithm>

#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/physics.h"
#include "framework/bus/bus_system.h"
#include "framework/remote_config/opponents.h"
#include "model/layers.h"
#include "opponents/ai_injector.h"
#include "opponents/animator_parameters.h"
#include "opponents/ragdoll/bone.h"
#include "opponents/tasks/opponent_task.h"
#include "opponents/tasks/opponent_tasks.h"

namespace toepoke {
namespace {

using bt::Status;

/// Puts him on the first waypoint and walks him along the rest. Fails with fewer than two.
class FollowPath : public bt::Node {
  void Read(bt::Settings& settings) override {
    settings.Read("waypoints", waypoints);
    settings.Read("speed", speed);
    settings.Read("arriveDistance", arriveDistance);
    settings.Read("angularDamp", angularDamp);
    settings.Read("loopType", loopType);
  }

  void OnStart() override {
    _positions.clear();
    for (const Ref<GameObject>& point : waypoints.value()) {
      if (point) _positions.push_back(point->transform().position());
    }
    if (_positions.size() >= 2) BeginPath();
  }

  Status OnUpdate() override {
    if (_positions.size() < 2) return Status::Failure;
    Transform& walker = transform();
    const Vec3 destination = _positions[_next];
    if (angularDamp.value() != 0) Turn(Normalized(destination - walker.position()));
    walker.position(MoveTowards(walker.position(), destination, speed.value() * Time::deltaTime()));
    return arriveDistance.value() >= SqrLength(destination - walker.position()) ? Arrive() : Status::Running;
  }

  void Turn(Vec3 direction) {
    // Blending towards the exact opposite would only shorten the vector, and he would walk backwards.
    Vec3 forward = transform().forward();
    if (Dot(forward, direction) < -0.99f) forward = AngleAxis(10, kUp) * forward;
    transform().forward(Lerp(forward, direction, angularDamp.value() * Time::deltaTime()));
  }

  void BeginPath() {
    transform().position(_positions[0]);
    _next = 1;
  }

  Status Arrive() {
    if (++_next < _positions.size()) return Status::Running;
    switch (loopType.value()) {
      case PathLoopType::None: return Status::Success;
      case PathLoopType::Yoyo: std::ranges::reverse(_positions); [[fallthrough]];
      case PathLoopType::Restart: BeginPath(); return Status::Running;
    }
    throw std::out_of_range(fmt::format("Unknown loop type: {0}", EnumName(loopType.value())));
  }

  bt::Shared<std::vector<Ref<GameObject>>> waypoints;
  bt::Shared<float> speed;
  /// Compared with the squared distance.
  bt::Shared<float> arriveDistance;
  bt::Shared<float> angularDamp;
  SharedLoopType loopType;
  std::vector<Vec3> _positions;
  size_t _next = 1;
};

class Attack : public OpponentAction {
 protected:
  /// While the boss feature is on, one who has got up holds back until his tree clears `isGotUp`.
  bool HoldsBack() const {
    return Remote<BossDefenderConfig>().isEnabled && _ragdollGetUp && _ragdollGetUp->isGotUp;
  }
  AIInjector& injector() const { return *gameObject().GetComponent<AIInjector>(); }
};

/// Slides at the target, and succeeds when the slide has ended in a fall.
class Tackle : public Attack {
 public:
  bool isTacled = false;

 private:
  void Read(bt::Settings& settings) override {
    settings.Read("target", target);
    settings.Read("tackleSpeed", tackleSpeed);
    settings.Read("velocitySolverIterations", velocitySolverIterations);
    settings.Read("keepOnGround", keepOnGround);
  }

  void OnStart() override {
    if (HoldsBack() || !target.value()) return;
    _eventReceived = false;
    tree().OnEvent(OpponentAnimation::kRagdollReady).Add(this, &Tackle::Fall);
    const Vec3 heading = Heading();
    transform().forward(heading);
    _rigidbody->AddForce(heading * tackleSpeed.value(), ForceMode::VelocityChange);
    _animator->SetTrigger(OpponentAnimation::kTackle);
    entity().isIntercepting(true);
  }

  Status OnUpdate() override { return !target.value() || _eventReceived ? Status::Success : Status::Running; }
  void OnEnd() override { tree().OnEvent(OpponentAnimation::kRagdollReady).Remove(this); }

  /// Each round leads from the last one's point, so the lead grows with every round.
  Vec3 Heading() const {
    Vec3 aim = target.value()->transform().position();
    if (keepOnGround) aim.y = position().y;
    const Ref<Rigidbody> body = target.value()->GetComponent<Rigidbody>();
    for (int i = 0; body && tackleSpeed.value() > 0 && i < velocitySolverIterations.value(); ++i) {
      aim += body->velocity() * (Distance(position(), aim) / tackleSpeed.value());
    }
    // The ball's own rise or fall would tilt him otherwise.
    if (keepOnGround) aim.y = position().y;
    return Normalized(aim - position());
  }

  void Fall() {
    BusSystem::CallEnemyDown(injector());
    isTacled = true;
    _ragdoll->DoRagdoll(true);
    _eventReceived = true;
  }

  SharedObject target;
  bt::Shared<float> tackleSpeed;
  bt::Shared<int> velocitySolverIterations;
  bool keepOnGround = false;
  bool _eventReceived = false;
};

/// Goes limp and flings his bones at a point.
class Intercept : public Attack {
  struct BoneModifier {
    Bone::BoneType boneType;
    float forceMultipler;
  };

  void Read(bt::Settings& settings) override {
    settings.Read("target", target);
    settings.Read("timeToTarget", timeToTarget);
    settings.Read("maxSpeed", maxSpeed);
    for (const Json& modifier : settings["modifiers"].Items()) {
      modifiers.push_back(
          {bt::Settings::Parse<Bone::BoneType>(modifier["boneType"]), modifier.Get<float>("forceMultipler")});
    }
  }

  void OnAwake() override {
    Attack::OnAwake();
    _bones = gameObject().GetComponentsInChildren<Bone>();
  }

  void OnStart() override {
    if (HoldsBack()) return;
    if (!entity().isIntercepting()) BusSystem::CallEnemyIntercept(injector());
    entity().isIntercepting(true);
    _ragdoll->DoRagdoll(true);
    if (timeToTarget.value() <= 0) return;
    for (const Ref<Bone>& bone : _bones) Fling(*bone);
  }

  void Fling(const Bone& bone) const {
    const auto modifier = std::ranges::find(modifiers, bone.type, &BoneModifier::boneType);
    if (modifier == modifiers.end()) return;
    Vec3 velocity = (target.value() - bone.rigidbodyCached()->position()) / timeToTarget.value();
    if (maxSpeed.value() > 0) velocity = ClampLength(velocity, maxSpeed.value());
    bone.rigidbodyCached()->AddForce(velocity * modifier->forceMultipler, ForceMode::VelocityChange);
  }

  bt::Shared<Vec3> target;
  bt::Shared<float> timeToTarget;
  /// No limit at 0.
  bt::Shared<float> maxSpeed;
  std::vector<BoneModifier> modifiers;
  std::vector<Ref<Bone>> _bones;
};

/// Counts as dodged.
class LieDown : public OpponentAction {
  void OnStart() override {
    _rigidbody->velocity(Vec3(0));
    entity().isAvoidedAtLeastOnce(true);
  }
};

/// False when he has gone over the edge or down a hole.
class LiesOnThePitch : public OpponentCondition {
  bool Holds() override {
    const Vec3 hips = _ragdollGetUp->ragdollRoot->position();
    return Physics::Raycast(hips, -kUp, 1.5f * transform().lossyScale().y, MaskOf(Layers::kGround))
        .has_value();
  }
};

class GetUp : public OpponentAction {
  void OnStart() override {
    _ragdollGetUp->GetUp();
    entity().isIntercepting(false);
  }
};

/// Lasts as long as his get-up clip. He starts it wherever his hips lay, so meanwhile this eases him down to
/// the grass, and back from beyond an edge.
class FindFooting : public OpponentAction {
  static constexpr float kSettleSeconds = 0.6f;

  void OnStart() override { _footing = IsRising() ? Footing() : std::nullopt; }

  Status OnUpdate() override {
    if (!_footing || !_animator->enabled()) return Status::Success;
    if (IsRising()) {
      transform().position(Lerp(position(), *_footing, Damp(kSettleSeconds, Time::deltaTime())));
      return Status::Running;
    }
    // A restart may have cut the clip short and put him elsewhere.
    if (Distance(position(), *_footing) < 0.1f) transform().position(*_footing);
    return Status::Success;
  }

  bool IsRising() const {
    if (!_ragdollGetUp) return false;
    const std::vector<std::string>& clips = _ragdollGetUp->getUpAnimationStateNames;
    return std::ranges::count(clips, _animator->GetCurrentAnimatorStateInfo().name) > 0;
  }

  std::optional<Vec3> Footing() const {
    const Vec3 spot = Navigation::NearestPoint(position()).value_or(position());
    const auto ground = Physics::Raycast(spot + kUp, -kUp, 3, MaskOf(Layers::kGround));
    return ground ? std::optional(ground->point) : std::nullopt;
  }

  std::optional<Vec3> _footing;
};

}  // namespace

void AddBodyTasks(bt::TaskCatalogue& tasks) {
  tasks.Add<FollowPath>("FollowPath");
  tasks.Add<Tackle>("Tackle");
  tasks.Add<Intercept>("Intercept");
  tasks.Add<LieDown>("LieDown");
  tasks.Add<LiesOnThePitch>("LiesOnThePitch");
  tasks.Add<GetUp>("GetUp");
  tasks.Add<FindFooting>("FindFooting");
}

}  // namespace toepoke
