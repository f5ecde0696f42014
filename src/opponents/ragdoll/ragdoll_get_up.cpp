/*
 * Brings a limp body to its feet by blending its bones from where they lie into the first frame of
 * a get-up clip. GetUp picks a keyframe and starts the tween, Blend poses the bones at each step,
 * and FinishBlend moves the object under the hips and starts the clip. Keyframes are sampled in
 * Awake and shared by bodies with the same animator controller.
 */
#include "opponents/ragdoll/ragdoll_get_up.h"

#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "framework/remote_config/opponents.h"

namespace toepoke {
namespace {

using Keyframe = std::shared_ptr<const GettingUpRagdoll::AnimationData>;

struct SharedKeyframes {
  std::vector<Keyframe> _getUpAnimationKeyframesCatche;
};

/// The way someone with these hips would face on standing up: towards his feet from his back, towards his
/// head from his front.
Vec3 FlatHeading(Quat hips) {
  const Vec3 up = hips * kUp;
  const Vec3 forward = hips * kForward;
  // Hips whose up axis is within about 26 degrees of vertical count as upright and use their
  // forward. For a man on his back with his head towards +x, up is (1, 0, 0) and the heading (-1,
  // 0, 0).
  return Normalized(WithY(up.y > 0.9f ? forward : forward.y > 0 ? -up : up, 0));
}

}  // namespace

void GettingUpRagdoll::GetUp() {
  if (_getUpAnimationKeyframes.empty()) return OnBlendFinished();
  ReadBones(blendStartPositions, blendStartRotations);
  _hipsPosition = ragdollRoot->localPosition();

  const bool isOnBack = ragdollRoot->forward().y > 0;
  std::vector<Keyframe> matching = _getUpAnimationKeyframes;
  std::erase_if(matching, [&](const Keyframe& keyframe) { return keyframe->isOnBack() != isOnBack; });
  _currentGetUpAnimationKeyframe = Random::Pick(matching.empty() ? _getUpAnimationKeyframes : matching);

  // With a clip for the other side he rolls over, which keeps his head where it is and reverses his heading.
  const Vec3 heading = FlatHeading(ragdollRoot->rotation()) * (matching.empty() ? -1.f : 1.f);
  // Both headings are in the object's space. A clip heading of (0, 0, 1) and a body heading of (1,
  // 0, 0) give a quarter turn, which Blend puts on top of the clip's hip rotation.
  const float yaw = SignedAngle(_currentGetUpAnimationKeyframe->forwardVector2D,
                                transform().InverseTransformDirection(heading), kUp);
  _hipsRotationY = AngleAxis(yaw, kUp);
  _getUpBlendTween.Restart();
}

void GettingUpRagdoll::Awake() {
  RagdollBodies::Awake();
  for (const std::string& state : getUpAnimationStateNames)
    _getUpAnimationKeyframes.push_back(KeyframeOf(state));
  _getUpBlendTween =
      TweenProgress(*this, getUpAnimationBlendTime, [this](float progress) { Blend(progress); })
          .Ease(Ease::InSine)
          .OnComplete([this] { FinishBlend(); })
          .Reusable();
}

// Read between two frames and put back, so that nobody is seen lying down for it.
Keyframe GettingUpRagdoll::KeyframeOf(const std::string& stateName) {
  auto& shared = Module<SharedKeyframes>()._getUpAnimationKeyframesCatche;
  for (const Keyframe& known : shared) {
    if (known->stateName == stateName && known->animatorController == _animator->controller()) return known;
  }
  auto keyframe = std::make_shared<AnimationData>();
  keyframe->animatorController = _animator->controller();
  keyframe->stateName = stateName;

  // The blend arrays merely keep the present pose while the animator poses the skeleton; GetUp
  // fills them afresh before a blend.
  ReadBones(blendStartPositions, blendStartRotations);
  _animator->Sample(stateName, 0);
  ReadBones(keyframe->startPositions, keyframe->startRotations);
  // Relative to the object, so the heading does not depend on which way he faced when sampled.
  const Quat hips = Inverse(transform().rotation()) * ragdollRoot->rotation();
  keyframe->forwardVector = hips * kForward;
  keyframe->forwardVector2D = FlatHeading(hips);
  for (int i = 0; i < kHumanBoneCount; ++i) {
    bone(i).localPosition(blendStartPositions[i]).localRotation(blendStartRotations[i]);
  }
  return shared.emplace_back(std::move(keyframe));
}

void GettingUpRagdoll::ReadBones(std::array<Vec3, kHumanBoneCount>& positions,
                                 std::array<Quat, kHumanBoneCount>& rotations) {
  for (int i = 0; i < kHumanBoneCount; ++i) {
    positions[i] = bone(i).localPosition();
    rotations[i] = bone(i).localRotation();
  }
}

Transform& GettingUpRagdoll::bone(int index) {
  return *_animator->GetBoneTransform(static_cast<HumanBone>(index));
}

void GettingUpRagdoll::Blend(float progress) {
  const AnimationData& clip = *_currentGetUpAnimationKeyframe;
  // Bone 0 is taken to be the hips. They turn but stay where he lies, while the other bones also
  // move to their places in the clip.
  ragdollRoot->localPosition(_hipsPosition)
      .localRotation(Slerp(blendStartRotations[0], _hipsRotationY * clip.startRotations[0], progress));
  for (int i = 1; i < kHumanBoneCount; ++i) {
    bone(i)
        .localPosition(Lerp(blendStartPositions[i], clip.startPositions[i], progress))
        .localRotation(Slerp(blendStartRotations[i], clip.startRotations[i], progress));
  }
  // The limbs are still simulated, and would gather speed while they are held.
  StopBodies();
}

void GettingUpRagdoll::FinishBlend() {
  // The clip plays relative to the object, so the object has to be in place first.
  SnapUnderHips();
  _animator->Play(_currentGetUpAnimationKeyframe->stateName);
  _animator->Advance(Time::fixedDeltaTime());
  OnBlendFinished();
}

void GettingUpRagdoll::SnapUnderHips() {
  const AnimationData& clip = *_currentGetUpAnimationKeyframe;
  const Vec3 hips = ragdollRoot->position();
  // Taking out the clip's own hip rotation leaves the yaw: a turn of 90 degrees on an upright
  // object facing 30 makes it face 120.
  const Quat rotation =
      ragdollRoot->localRotation() * Inverse(clip.startRotations[0]) * transform().rotation();
  // With the hips at (4, 0.2, 7), a clip start of (0, 0.2, 0) and a scale of 1, the object goes to
  // (4, 0, 7). The last line then puts the hips back where they were in the world.
  transform().SetPositionAndRotation(hips - rotation * (clip.startPositions[0] * transform().lossyScale()),
                                     rotation);
  ragdollRoot->localPosition(clip.startPositions[0]).localRotation(clip.startRotations[0]);
}

// While he stands, the limbs are kinematic and their colliders are triggers, so standingCollider,
// if set, does the blocking. While he is limp this is reversed, and the agent is off so that it
// does not steer a falling body.
void RagdollGetUp::DoRagdoll(bool on) {
  if (_navMeshAgent) _navMeshAgent->enabled(!on);
  SwitchGravity(on);
  for (const auto& limb : _rigidBodies) limb->isKinematic(!on);
  for (const auto& collider : _colliders) collider->isTrigger(!on);
  if (standingCollider) standingCollider->enabled(!on);
}

void RagdollGetUp::RestorePosition() {
  CancelGetUp();
  if (_navMeshAgent) {
    // The agent must be enabled before its path is reset here and before RestoreBasePose warps it.
    _navMeshAgent->enabled(true);
    _navMeshAgent->ResetPath();
  }
  RestoreBasePose();
  DoRagdoll(false);
}

void RagdollGetUp::GetUp() {
  // Cleared before the base call, which without any clips finishes at once and sets the flag
  // again.
  if (Remote<BossDefenderConfig>().isEnabled) isGotUp = false;
  GettingUpRagdoll::GetUp();
}

void RagdollGetUp::Awake() {
  GettingUpRagdoll::Awake();
  _navMeshAgent = GetComponent<NavMeshAgent>();
  _colliders = ragdollRoot->gameObject().GetComponentsInChildren<Collider>(Inactive::Include);
  DoRagdoll(false);
}

void RagdollGetUp::OnBlendFinished() {
  DoRagdoll(false);
  if (Remote<BossDefenderConfig>().isEnabled) isGotUp = true;
}

void PropRagdollGetUp::RestorePosition() {
  CancelGetUp();
  // The pose is local, so the prop returns to its place on its parent even if that has moved since
  // Awake.
  transform().localPosition(_baseLocalPosition).localRotation(_baseLocalRotation);
  StopBodies();
  DoRagdoll(false);
}

void PropRagdollGetUp::Awake() {
  GettingUpRagdoll::Awake();
  _baseLocalPosition = transform().localPosition();
  _baseLocalRotation = transform().localRotation();
  DoRagdoll(false);
}

}  // namespace toepoke
