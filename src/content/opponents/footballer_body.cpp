#include "content/opponents/footballer_body.h"

#include "content/opponents/footballer_figure.h"
#include "content/opponents/footballer_skeleton.h"
#include "engine/animation/animator.h"
#include "engine/core/enum_names.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "framework/actors/game_object_entity.h"
#include "model/contexts.h"
#include "opponents/ragdoll/bone.h"
#include "opponents/ragdoll/ragdoll_get_up.h"

namespace toepoke {
namespace {

using enum HumanBone;
using BoneType = Bone::BoneType;

const PhysicsMaterial kCloth{.friction = 0.5f, .bounciness = 0.25f};

/// A limb's capsule, in its bone's space.
struct LimbShape {
  Vec3 center;
  float radius;
  float length;
  CapsuleCollider::Direction direction = CapsuleCollider::Direction::Y;
};

GameObject& AddLimb(GameObject& root, HumanBone bone, float mass, const LimbShape& shape) {
  GameObject& limb = *root.FindChild(EnumName(bone));
  limb.AddComponent<Rigidbody>().mass(mass).drag(0.2f).angularDrag(1.2f).isKinematic(true);
  limb.AddComponent<CapsuleCollider>(shape.radius, shape.length, shape.direction)
      .center(shape.center)
      .material(kCloth)
      .isTrigger(true);
  return limb;
}

/// The ranges are about x, y and z, as in the clips.
GameObject& Limit(GameObject& limb, AngleRange x, AngleRange y = {}, AngleRange z = {}) {
  auto& joint = limb.AddComponent<Joint>();
  joint.bend = x;
  joint.twist = y;
  joint.swing = z;
  joint.friction = 0.6f;
  return limb;
}

AngleRange Outwards(BodySide side, float inwards, float outwards) {
  return side.sign > 0 ? AngleRange{-inwards, outwards} : AngleRange{-outwards, inwards};
}

void AddLimbs(GameObject& root) {
  constexpr auto kAcross = CapsuleCollider::Direction::X;
  AddLimb(root, Hips, 7, {{0, 0, 0}, 0.36f, 1, kAcross}).AddComponent<Bone>(BoneType::Hips);
  Limit(AddLimb(root, Spine, 6, {{0, 0.36f, 0}, 0.38f, 1, kAcross}), {-20, 25}, {-25, 25}, {-20, 20});
  Limit(AddLimb(root, Head, 3, {kHeadCentre - RestPosition(Head), 0.5f, 1}), {-35, 35}, {-40, 40}, {-25, 25})
      .AddComponent<Bone>(BoneType::Head);

  for (const BodySide side : kBothSides) {
    Limit(AddLimb(root, side(RightUpperArm), 1.5f, {side({0.08f, -0.17f, 0}), 0.17f, 0.5f}), {-90, 60},
          {-35, 35}, Outwards(side, 5, 145));
    Limit(AddLimb(root, side(RightLowerArm), 1.5f, {side({0.05f, -0.26f, 0}), 0.17f, 0.62f}), {-110, 0})
        .AddComponent<Bone>(BoneType::Hand);
    Limit(AddLimb(root, side(RightUpperLeg), 2.5f, {{0, -0.2f, 0}, 0.21f, 0.55f}), {-65, 35}, {-40, 40},
          Outwards(side, 10, 50));
    Limit(AddLimb(root, side(RightLowerLeg), 2, {{0, -0.3f, 0.03f}, 0.2f, 0.64f}), {0, 115})
        .AddComponent<Bone>(BoneType::Feet);
  }
}

/// Throws him up and over: when his studs catch at the end of a slide, and when fever bowls him down. Left to
/// his own speed, he would be off the bottom of the screen before he fell.
class Tumble : public Behaviour {
  static constexpr float kSpeedKept = 0.15f;

  void Start() override { _actor = GetComponent<GameObjectEntity>(); }

  void OnMessage(std::string_view message) override {
    if (message == "RagdollReady") After(this, NextFixedStep(), [this] { Trip(); });
  }

  void FixedUpdate() override {
    const Ref<GameEntity> entity = _actor ? _actor->entity() : nullptr;
    const bool isBowled = entity && entity->isDefeatedByFever();
    if (isBowled && !_wasBowled) Throw(13);
    _wasBowled = isBowled;
  }

  void Trip() {
    const Animator& animator = *GetComponent<FootballerFigure>()->animator;
    if (!_wasBowled && !animator.enabled() && animator.GetCurrentAnimatorStateInfo().IsName("Tackle"))
      Throw(9);
  }

  void Throw(float upwards) {
    const Transform& hips = *GetComponent<FootballerFigure>()->hips;
    const float side = Random::value() < 0.5f ? -1 : 1;
    const Vec3 spin = transform().TransformDirection({Random::Range(-5.f, -1.f), 3 * side, 9 * side});
    const Vec3 centre = hips.TransformPoint(0.3f * kUp);
    for (const auto& limb : hips.gameObject().GetComponentsInChildren<Rigidbody>()) {
      limb->velocity(kSpeedKept * limb->velocity() + upwards * kUp + Cross(spin, limb->position() - centre))
          .angularVelocity(spin);
    }
  }

  Ref<GameObjectEntity> _actor;
  bool _wasBowled = false;
};

}  // namespace

RagdollGetUp& AddFootballerBody(FootballerFigure& figure) {
  GameObject& root = figure.gameObject();
  root.AddComponent<Rigidbody>().mass(70).drag(1).useGravity(false).freezeRotation(true).freezeHeight(true);
  // It hangs clear of the grass, which would brake a slide.
  Collider& capsule = root.AddComponent<CapsuleCollider>(0.65f, 2.95f).center({0, 1.52f, 0});
  // A tackle gives the ball a kick of its own; a bounce on top of that would always send it off the pitch.
  capsule.material({.bounceCombine = MaterialCombine::Minimum});
  AddLimbs(root);

  auto& ragdoll = root.AddComponent<RagdollGetUp>();
  ragdoll.ragdollRoot = figure.hips;
  ragdoll.standingCollider = capsule;
  ragdoll.getUpAnimationStateNames = {"GetUpFromBack", "GetUpFromFront"};
  return ragdoll;
}

void AddTumble(FootballerFigure& figure) { figure.gameObject().AddComponent<Tumble>(); }

}  // namespace toepoke
