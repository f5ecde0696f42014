/*
 * Puts particles and camera pictures on the canvas. The particle graphic takes over the drawing of
 * the system on its own object and paints the trails first, then the particles over them, in the
 * rectangle's space. The model view keeps a stage with its own camera and, from a callback on the
 * graphics module, renders that camera into a texture as large as the rectangle in pixels, or lets
 * the texture go while the view is hidden. The backdrop component only keeps a count in the
 * graphics module.
 */
#include "engine/ui/scene_views.h"

#include "engine/core/engine.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/painter.h"

namespace toepoke::ui {
namespace {

/// Stages stand in a row far below the world, further apart than their cameras see.
constexpr float kStageDepth = -2000;
constexpr float kStageReach = 50;

// Shared by all model views. The count only rises, so a stage that is made again takes a new
// place.
struct Stages {
  int count = 0;
};

}  // namespace

void ParticleGraphic::Awake() {
  Graphic::Awake();
  // The system must already be on the object, which is why AddParticles adds it before the
  // graphic.
  GetComponent<ParticleSystem>()->drawnInWorld = false;
}

void ParticleGraphic::Paint(Painter& painter) {
  const ParticleSystem& system = *GetComponent<ParticleSystem>();
  if (system.particles().empty()) return;
  const ParticleSettings& settings = system.settings;
  const Picture picture = sprite.kind == Picture::Kind::Plain ? Picture(system.sprite()) : sprite;
  const auto local = [&](Vec3 place) {
    return settings.worldSpace ? Vec2(transform().InverseTransformPoint(place)) : Vec2(place);
  };
  // Turns world lengths into the rectangle's units: at a scale of 2, a width of 10 becomes 5. The
  // x scale stands for both axes.
  const float unit = settings.worldSpace ? 1 / transform().lossyScale().x : 1;
  if (settings.trails.enabled) {
    // A stretched stroke from each place to the next, tinted as the middle of its stretch. Its middle row
    // only, as a ribbon is drawn, so that strokes meet without a seam.
    Sprite across = BuiltinSprite(settings.trails.look);
    across.uvMin.y = across.uvMax.y = (across.uvMin.y + across.uvMax.y) / 2;
    const Picture stroke(across);
    for (const Particle& particle : system.particles()) {
      // The path starts at the particle itself and then runs through its stored places in order.
      Vec2 from = local(particle.position);
      float fromAlong = 0;
      for (int i = 0; i < particle.trailCount; ++i) {
        const Vec2 to = local(particle.trail[i]);
        const float toAlong = system.TrailAlong(particle, i), along = (fromAlong + toAlong) / 2;
        const Vec2 way = to - from;
        const float width = system.TrailWidthOf(particle, along) * unit;
        // Tiny stretches are left out, but `from` still moves on below, so that the next stroke
        // starts at the right place.
        if (Length(way) > 0.01f && width > 0.01f) {
          painter.SetColor(color * system.TrailColorOf(particle, along));
          // The angle that turns the picture's upward axis to the direction of the stroke: (0, 1)
          // gives 0 degrees and (1, 0) gives -90.
          const float degrees = std::atan2(-way.x, way.y) * kRadToDeg;
          // The extra half width of length is shared between the two ends, so that strokes overlap
          // where the trail bends.
          painter.DrawPosed(stroke, Vec2(1),
                            Compose(Vec3((from + to) / 2.f, 0), Euler(0, 0, degrees),
                                    Vec3(width, Length(way) + width / 2, 1)));
        }
        from = to;
        fromAlong = toAlong;
      }
    }
  }
  // Every particle shows the same picture, scaled.
  const float largest = std::max(settings.size.max, 1.f);
  for (const Particle& particle : system.particles()) {
    const Vec2 center = local(particle.position);
    const float size = system.SizeOf(particle) * unit;
    // Undoes the common size at which the picture is drawn: a particle of size 5 with `largest` at
    // 20 is scaled by 0.25. `largest` is at least 1, so the division holds for tiny sizes.
    Vec2 scale = Vec2(1, settings.aspect) * size / largest;
    float degrees = particle.rotation;
    if (settings.facing == ParticleFacing::Tumble) scale.y *= particle.flip();
    if (settings.facing == ParticleFacing::Velocity) {
      degrees = std::atan2(-particle.velocity.x, particle.velocity.y) * kRadToDeg;
    }
    painter.SetColor(color * system.ColorOf(particle));
    painter.DrawPosed(picture, Vec2(largest), Compose(Vec3(center, 0), Euler(0, 0, degrees), Vec3(scale, 1)));
  }
}

ParticleSystem& AddParticles(GameObject& parent, std::string name, const ParticleSettings& settings,
                             Picture sprite) {
  GameObject& object = AddRect(parent, std::move(name)).gameObject();
  ParticleSystem& system = object.AddComponent<ParticleSystem>(settings);
  // Overrides the given settings, so that the particles follow the rectangle.
  system.settings.worldSpace = false;
  object.AddComponent<ParticleGraphic>().sprite = std::move(sprite);
  return system;
}

GameObject& ModelView::CreateStage(Vec3 eye, Vec3 focus, float fieldOfView) {
  Destroy(_stage);
  _stage = gameObject().scene().Add(name() + " Stage");
  // Stages stand at x = 0, 100, 200 and so on, twice the far clip distance apart.
  _stage->transform().localPosition({2 * kStageReach * Module<Stages>().count++, kStageDepth, 0});
  GameObject& viewpoint = _stage->AddChild("Camera", eye);
  viewpoint.transform().localRotation(LookRotation(focus - eye));
  camera = viewpoint.AddComponent<Camera>();
  // Refresh renders this camera by hand, so it stays disabled.
  camera->enabled(false);
  camera->clear = ClearMode::Color;
  camera->fieldOfView = fieldOfView;
  camera->farClip = kStageReach;
  return _stage->SetActive(isActiveAndEnabled());
}

void ModelView::Awake() {
  RawImage::Awake();
  // Added in Awake and not in OnEnable, as Refresh itself deals with a disabled view by dropping
  // its texture.
  Module<Graphics>().onBeforeDraw.Add(this, &ModelView::Refresh);
}

void ModelView::OnEnable() {
  if (_stage) _stage->SetActive(true);
}

void ModelView::OnDisable() {
  if (_stage) _stage->SetActive(false);
}

void ModelView::OnDestroy() { Destroy(_stage); }

bool ModelView::IsOnScreen() {
  const Ref<Canvas> canvas = GetComponentInParent<Canvas>();
  if (!canvas) return true;
  const Rect screen = canvas->rootCanvas().rectTransform().screenBounds();
  const Rect view = rectTransform().screenBounds();
  // Bounds that merely touch at an edge do not count as overlapping.
  return view.max.x > screen.min.x && view.min.x < screen.max.x && view.max.y > screen.min.y &&
         view.min.y < screen.max.y;
}

void ModelView::Refresh() {
  if (!camera) return;
  if (!isActiveAndEnabled() || !IsShown(gameObject()) || !IsOnScreen()) {
    // Out of sight it keeps no picture: it draws a fresh one before it is seen again.
    camera->target.reset();
    // The camera's target and this texture share one render target, so both have to let go of it.
    texture.reset();
    return;
  }
  // 120 units at a scale factor of 1.5 make 180 pixels. The transform's own scale is left out, so
  // scaling the view does not make a new target, and an empty rectangle still gets one pixel.
  const glm::ivec2 pixels = glm::max(glm::round(rectTransform().size() * Canvas::scaleFactor()), 1.f);
  if (!camera->target || camera->target->width() != pixels.x || camera->target->height() != pixels.y) {
    camera->target = std::make_shared<RenderTarget>(pixels.x, pixels.y);
  }
  texture = camera->target;
  // `camera` can also be set from outside, without CreateStage having disabled it.
  camera->enabled(false);
  camera->Render();
}

// A count and not a flag, so that closing one of two overlapping windows leaves the other's
// request in force.
void StillBackdrop::OnEnable() { ++Module<Graphics>().stillBackdrops; }

void StillBackdrop::OnDisable() {
  if (Graphics* graphics = FindModule<Graphics>()) --graphics->stillBackdrops;
}

}  // namespace toepoke::ui
