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

/// Adds a child with a particle system and its graphic. Particles move with it, in canvas units.
ParticleSystem& AddParticles(GameObject& parent, std::string name, const ParticleSettings& settings,
                             Picture sprite = {});

/// Shows what a camera sees, over a clear background. The camera draws only while the view is visible and
/// on the screen, and its picture is let go when it is not, so that the pages of a pager that are out of
/// sight cost nothing.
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
  bool IsOnScreen();

  Ref<GameObject> _stage;
};

/// Stops the world from being drawn anew while its object is active: for a window that hides most of it and
/// has models of its own to pay for.
class StillBackdrop final : public Component {
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace toepoke::ui
