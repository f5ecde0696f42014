#pragma once

#include <memory>
#include <vector>

#include "engine/core/fields.h"
#include "engine/scene/behaviour.h"

namespace toepoke {

class ParticleSystem;
struct Material;

/// Greets a goal with a volley from the particle systems beneath it, as of cameras in the crowd.
class FlashesBehaviour : public Behaviour {
 public:
  void PlayFlashes();

 private:
  void Awake() override;
  void PlayFlashSoon();
  void PlayFlash();

  std::vector<Ref<ParticleSystem>> flashes;
  int _flashesCount = 0;
  float _flashesMaxDelay = 0;
};

/// Keeps its object at the bottom of the ball that it hangs under, and from rolling with it.
class GrassTrailBehaviour : public Behaviour {
  void Awake() override;
  void LateUpdate() override;

  Ref<Transform> _parent;
  Quat _rotation = kNoRotation;
  float _offset = 0;
};

struct VerticalFogConfig {
  Color color{1};
  float fogStart = 0;
  float fogHeight = 1;
  FIELDS(color, fogStart, "The height at which the fog begins", fogHeight, "How far below that it is opaque");
};

/// Hands the settings of the height fog to the materials that draw it.
class FogMaterialController : public Behaviour {
 public:
  std::vector<std::shared_ptr<Material>> fogMaterials;

  void Inject(VerticalFogConfig& fogConfig) { _fogConfig = &fogConfig; }

 private:
  void Start() override;

  const VerticalFogConfig* _fogConfig = nullptr;
};

/// Keeps the particles on its object and beneath it moving while the game is paused.
class UnscaledTimeParticle : public Behaviour {
  void Update() override;
};

class AnimationSpeedSetter : public Behaviour {
 public:
  float animationSpeed = 1;

 private:
  void Start() override;
};

}  // namespace toepoke
