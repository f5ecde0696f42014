#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/humanoid.h"
#include "engine/tween/tween.h"
#include "opponents/ragdoll/ragdoll.h"

namespace toepoke {

class NavMeshAgent;
struct AnimatorController;

/// A ragdoll that can get up: it eases from however it lies into the first frame of a get-up clip, and then
/// the animator takes over.
class GettingUpRagdoll : public RagdollBodies {
 public:
  /// The first frame of one get-up clip, shared by everyone with the same controller.
  struct AnimationData {
    std::shared_ptr<const AnimatorController> animatorController;
    std::string stateName;
    std::array<Vec3, kHumanBoneCount> startPositions;
    std::array<Quat, kHumanBoneCount> startRotations;
    /// The way he will face once he stands, and the hips' forward axis. Both are in his own frame, so they
    /// hold however the one who read them was turned.
    Vec3 forwardVector2D;
    Vec3 forwardVector;

    bool isOnBack() const { return forwardVector.y > 0; }
  };

  /// States of the animator whose clips start on the ground.
  std::vector<std::string> getUpAnimationStateNames;
  float getUpAnimationBlendTime = 0.5f;

  /// With no get-up clip he is on his feet at once.
  virtual void GetUp();

 protected:
  void Awake() override;
  /// The blend is over, and the clip has begun.
  virtual void OnBlendFinished() = 0;
  void CancelGetUp() { _getUpBlendTween.Pause(); }

 private:
  std::shared_ptr<const AnimationData> KeyframeOf(const std::string& stateName);
  void ReadBones(std::array<Vec3, kHumanBoneCount>& positions, std::array<Quat, kHumanBoneCount>& rotations);
  Transform& bone(int index);
  void Blend(float progress);
  void FinishBlend();
  void SnapUnderHips();

  std::vector<std::shared_ptr<const AnimationData>> _getUpAnimationKeyframes;
  std::shared_ptr<const AnimationData> _currentGetUpAnimationKeyframe;
  std::array<Vec3, kHumanBoneCount> blendStartPositions{};
  std::array<Quat, kHumanBoneCount> blendStartRotations{};
  Vec3 _hipsPosition{0};
  Quat _hipsRotationY = kNoRotation;
  Tween _getUpBlendTween;
};

/// The opponents' ragdoll. While he is animated his limbs are kinematic triggers and the agent may move him.
class RagdollGetUp : public GettingUpRagdoll, public IRagdoll, public IRestorable {
 public:
  /// The main body's collider, if any. It is off while he is limp, so the ball meets only what is seen.
  Ref<Collider> standingCollider;
  /// The last get-up has finished. Kept only while the boss feature is on.
  bool isGotUp = false;
  Event<> OnGotUp;

  void DoRagdoll(bool on) override;
  void RestorePosition() override;
  void GetUp() override;
  void GotUp() const { OnGotUp.Invoke(); }
  /// Always false: ask the animator whether it is enabled.
  bool IsRagdoll() const { return false; }

 private:
  void Awake() override;
  void OnBlendFinished() override;

  std::vector<Ref<Collider>> _colliders;
  Ref<NavMeshAgent> _navMeshAgent;
};

/// Gets up in the same way, for a figure that the rules know nothing of and whose parent may move.
class PropRagdollGetUp : public GettingUpRagdoll {
 public:
  void DoRagdoll(bool on) { SwitchGravity(on); }
  void RestorePosition();

 private:
  void Awake() override;
  void OnBlendFinished() override { DoRagdoll(false); }

  Vec3 _baseLocalPosition{0};
  Quat _baseLocalRotation = kNoRotation;
};

}  // namespace toepoke
