#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/behaviour.h"

namespace toepoke {

class Contexts;
class TweenAnimation;
struct InteractiveElementsConfig;

/// Throws the ball onto the spot where a jump from its own position would land, wherever the ball touched it.
class TrampolineTriggerBehaviour : public Behaviour {
 public:
  /// Above its forward axis.
  float angleOfJump = 45;
  float simulationTimeStep = 0.05f;
  float maxSimulationTime = 5;
  float ballRadius = 0.5f;
  LayerMask landingSurfaceMask = 0;
  std::vector<Ref<TweenAnimation>> animationOnJump;
  std::shared_ptr<const InteractiveElementsConfig> elementsConfig;

  void Init(Contexts& contexts) { _contexts = &contexts; }
  static constexpr auto kInjectionMethod = &TrampolineTriggerBehaviour::Init;

  void OnTriggerEnter(Collider& other) override;

  std::optional<Vec3> FindTargetByParabolicCast() const;
  /// Zero when no speed reaches the target at that angle.
  static Vec3 CalculateRequiredVelocity(Vec3 start, Vec3 target, float angleInDegrees);
  static Vec3 GetPositionAtTime(Vec3 start, Vec3 velocity, float time);

 private:
  Contexts* _contexts = nullptr;
};

}  // namespace toepoke
