#pragma once

#include "engine/ui/graphic.h"

namespace toepoke {
class Camera;
class ParticleSystem;
struct ParticleSettings;
}  // namespace toepoke

namespace toepoke::ui {

/// Draws the particle system of its object on the canvas, in its place among its siblings.
class ParticleGraphic final : public Graphic {
 public:
  /// Replaces the system's own look; an icon keeps the whole screen in one draw.
  Picture sprite;

  void Paint(Painter& painter) override;

 private:
  void Awake() override;
};

/// Adds a child with a particle system and its graphic. Lengths are canvas units, and particles move with the
/// child.
ParticleSystem& AddParticles(GameObject& parent, std::string name, const ParticleSettings& settings,
                             Picture sprite = {});

/// Shows what a camera sees, over a clear background. The camera draws only while the view is visible, and
/// then every other frame, so that a screen full of views costs half as much.
class ModelView final : public RawImage {
 public:
  Ref<Camera> camera;

  /// Makes a place far from everything else, with a camera at `eye` that looks at `focus`, and returns it.
  /// Add the model to it. It is active while the view is, and ends with it.
  GameObject& CreateStage(Vec3 eye, Vec3 focus, float fieldOfView = 30);

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Refresh();

  Ref<GameObject> _stage;
  int _stageNumber = 0;
};

}  // namespace toepoke::ui
