/*
 * Picks the live virtual camera and gives its shot to the real one. Virtual cameras enter the
 * shared CameraRig while they are enabled, and in the Cameras phase the brain asks it for the
 * leader. A change of leader starts a blend or a cut; then the live camera is evaluated, mixed
 * with the outgoing shot while a blend lasts, and applied to the brain's own object.
 */
#include "engine/camera/camera_brain.h"
#include "engine/core/engine.h"
#include "engine/render/camera.h"

namespace toepoke {
namespace {

/// Further than anything travels in a frame.
constexpr float kJump = 8;
constexpr float kMovedByHand = 0.01f;
constexpr float kDesignAspect = 9.f / 16;

struct CameraRig {
  std::vector<Ref<VirtualCamera>> enabled;  // oldest first

  Ref<VirtualCamera> Leader() const {
    Ref<VirtualCamera> leader;
    for (const Ref<VirtualCamera>& camera : enabled) {
      // The list runs from oldest to newest, so >= lets the camera enabled last win among equals.
      if (!leader || camera->priority >= leader->priority) leader = camera;
    }
    return leader;
  }
};

float HalfHeight(float fieldOfView) { return std::tan(fieldOfView * kDegToRad / 2); }

/// Turns by yaw and pitch, so that the horizon stays level all the way.
Quat TurnTowards(Quat from, Quat to, float weight) {
  const Vec3 a = EulerAngles(from), b = EulerAngles(to);
  return Euler(a + Vec3(DeltaAngle(a.x, b.x), DeltaAngle(a.y, b.y), DeltaAngle(a.z, b.z)) * weight);
}

CameraState Mix(const CameraState& from, const CameraState& to, float weight) {
  // Unclamped, so a custom curve that rises above 1 can carry the position past the new shot and
  // back.
  return {LerpUnclamped(from.position, to.position, weight),
          TurnTowards(from.orientation, to.orientation, weight),
          Lerp(from.fieldOfView, to.fieldOfView, weight),
          Lerp(from.positionCorrection, to.positionCorrection, weight),
          Slerp(from.orientationCorrection, to.orientationCorrection, weight)};
}

}  // namespace

Vec3 VirtualCamera::Trail::Follow(Vec3 newTarget, Vec3 damping, float seconds) {
  // Keeps a broken position out of the point, where later damping would carry it on.
  if (!IsFinite(newTarget)) return point;
  // Compared with the last target, not with the trailing point, so lagging far behind is no jump.
  // A target that moves 9 in one call is met at once; one that moves 7 is damped.
  if (!target || Distance(*target, newTarget) > kJump) point = newTarget;
  target = newTarget;
  for (int axis = 0; axis < 3; ++axis)
    point[axis] = Lerp(point[axis], newTarget[axis], Damp(damping[axis], seconds));
  return point;
}

CameraState VirtualCamera::Evaluate(float seconds) {
  // Last shown in frame 10, a camera keeps its trails in frame 11 (10 < 10 is false) but forgets
  // both targets in frame 12 (10 < 11), so that Follow starts at the new target. The initial -2
  // makes the first evaluation count as a gap.
  if (std::exchange(_lastFrame, Time::frameCount()) < Time::frameCount() - 1) _body.target = _aim.target = {};

  if (follow) {
    const Vec3 wanted = follow->position() + followOffset;
    // The point is where the last call left the transform, so a gap means that something else
    // moved it. Setting the target to the wanted place as well keeps Follow from seeing a jump and
    // skipping the damping.
    if (Distance(transform().position(), _body.point) > kMovedByHand)
      _body = {wanted, transform().position()};
    transform().position(_body.Follow(wanted, damping, seconds));
  }
  CameraState state{transform().position(), transform().rotation(), fieldOfView};
  Extend(CameraStage::Body, state);

  if (lookAt) {
    // At 0.5 the tilt is 0. At 0.75 with 60 degrees it is atan(0.5 * 0.577), about 16 degrees,
    // which holds the subject halfway between the centre and the top.
    const float tilt = std::atan((2 * screenY - 1) * HalfHeight(fieldOfView)) * kRadToDeg;
    const Vec3 subject = _aim.Follow(lookAt->position(), damping, seconds);
    // Looks from the state's position, which extensions may have changed in the Body stage; that
    // stage must therefore come first.
    state.orientation = LookRotation(subject - state.position) * Euler(tilt, 0, 0);
    transform().rotation(state.orientation);
  }
  Extend(CameraStage::Aim, state);
  return state;
}

void VirtualCamera::OnEnable() { Module<CameraRig>().enabled.emplace_back(this); }

void VirtualCamera::OnDisable() { std::erase(Module<CameraRig>().enabled, Ref<VirtualCamera>(this)); }

void VirtualCamera::Extend(CameraStage stage, CameraState& state) const {
  for (const auto& component : gameObject().components()) {
    auto* extension = dynamic_cast<CameraExtension*>(component.get());
    if (extension && extension->enabled()) extension->PostPipelineStage(stage, state);
  }
}

float CameraBlend::WeightAt(float elapsed) const {
  const float t = InverseLerp(0, time, elapsed);
  switch (style) {
    case BlendStyle::Cut: return 1;
    case BlendStyle::EaseInOut: return SmoothStep(0, 1, t);
    // Halfway through, the share is already 0.5 * 1.5 = 0.75.
    case BlendStyle::EaseOut: return t * (2 - t);
    case BlendStyle::Linear: return t;
    case BlendStyle::Custom: return customCurve.Evaluate(t);
  }
  return t;
}

void CameraBrain::OnEnable() { OnPhase(Phase::Cameras).Add(this, &CameraBrain::ShowFrame); }

void CameraBrain::OnDisable() { OnPhase(Phase::Cameras).Remove(this); }

void CameraBrain::ShowFrame() {
  if (const Ref<VirtualCamera> leader = Module<CameraRig>().Leader(); leader != _live) SwitchTo(leader);
  // With no camera enabled, the object stays where the last shot put it.
  if (!_live) return;
  const float seconds = Time::deltaTime();
  _shown = _live->Evaluate(seconds);
  _elapsed += seconds;
  // Also ends a blend whose time is 0, before its weight is asked for.
  if (_blend && !(_elapsed < _blend->time)) _blend.reset();
  if (_blend) {
    // The outgoing camera keeps moving during the blend. If it goes away, its last shot stays in
    // _from as a still.
    if (_outgoing) _from = _outgoing->Evaluate(seconds);
    _shown = Mix(_from, _shown, _blend->WeightAt(_elapsed));
  }
  Apply(_shown);
}

// A change during a blend starts from the mixed shot last shown, so the picture does not jump.
// _live must be set last, because the lines before it read the old camera.
void CameraBrain::SwitchTo(Ref<VirtualCamera> camera) {
  _outgoing = _blend ? nullptr : _live;
  _from = _shown;
  _elapsed = 0;
  // Without an old camera there is nothing to blend from, so the first one, or one that follows a
  // spell with none, appears at once.
  _blend = _live && defaultBlend.style != BlendStyle::Cut ? std::optional(defaultBlend) : std::nullopt;
  _live = camera;
}

void CameraBrain::Apply(const CameraState& shot) {
  transform().SetPositionAndRotation(shot.position + shot.positionCorrection,
                                     shot.orientation * shot.orientationCorrection);
  const Ref<Camera> camera = GetComponent<Camera>();
  if (!camera) return;
  // On a screen of aspect 0.45 the half height grows by 0.5625 / 0.45 = 1.25, which turns 60
  // degrees into about 71.6. Wider screens keep the angle.
  const float widening = std::max(1.f, kDesignAspect / camera->aspect());
  camera->fieldOfView = 2 * std::atan(HalfHeight(shot.fieldOfView) * widening) * kRadToDeg;
}

}  // namespace toepoke
