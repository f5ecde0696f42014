#pragma once

#include <array>
#include <vector>

#include "engine/core/curve.h"
#include "engine/core/event.h"
#include "engine/core/random.h"
#include "engine/render/renderer.h"

namespace toepoke {

/// A number drawn evenly between two, or always the same one.
struct Spread {
  Spread(float value = 0) : min(value), max(value) {}
  Spread(float min, float max) : min(min), max(max) {}
  float min, max;
};

struct Burst {
  float time = 0;
  int count = 0;
};

/// Where particles start and which way they leave, in the emitter's space.
enum class EmitShape {
  Sphere,  ///< Within `radius`, outwards.
  Cone,    ///< On a level disc of `radius`, within `angle` of straight up.
  Ring,    ///< On a level circle of `radius`, outwards, rising by up to `angle`.
  Box,     ///< Within `box`, within `angle` of straight up.
  Fan,     ///< For the UI: in the xy plane within `radius` and `box`, within `angle` of straight up.
};

enum class ParticleFacing {
  Camera,
  Velocity,  ///< Stretched along its way.
  Tumble,    ///< Turns over as a scrap of paper does.
  Ground,    ///< Lies level.
};

inline constexpr int kMostTrailPoints = 8;

/// A ribbon behind each particle, made of the places it passed. Its width follows the particle's size.
struct ParticleTrails {
  bool enabled = false;
  /// Seconds for which a place stays in the trail.
  float lifetime = 0.25f;
  /// Places kept behind each particle, evenly in time; at most `kMostTrailPoints`.
  int points = 6;
  /// As a share of the particle's size, from the particle (0) to the end of the trail (1).
  Curve widthOverTrail{{0, 0.8f}, {1, 0}};
  /// By the particle's age, and along the trail; they multiply each other and the particle's start colour.
  Gradient colorOverLifetime{};
  Gradient colorOverTrail{};
  bool inheritParticleColor = true;
  /// Stretched across the ribbon.
  SpriteShape look = SpriteShape::Streak;
};

/// Lengths are in the emitter's units and follow its scale; angles are degrees.
struct ParticleSettings {
  float duration = 1;
  bool looping = false;
  bool playOnAwake = false;
  bool unscaledTime = false;
  /// Whether particles stay behind when the emitter moves.
  bool worldSpace = true;
  int maxParticles = 300;

  float rate = 0;  ///< A second.
  float rateOverDistance = 0;
  std::vector<Burst> bursts{};
  EmitShape shape = EmitShape::Sphere;
  float radius = 0;
  float angle = 25;
  Vec3 box{0};

  Spread lifetime = 1;
  Spread speed = 5;
  Spread size = 0.3f;
  Spread rotation = {0, 360};
  Spread spin = 0;
  /// Each particle takes one; none is white.
  std::vector<Color> colors{};
  float gravity = 0;  ///< Downwards acceleration.
  float drag = 0;     ///< Rate at which speed decays.

  Curve sizeOverLife{{0, 1}};
  Gradient colorOverLife{};
  SpriteShape look = SpriteShape::Disc;
  Sprite sprite{};   ///< Replaces `look`.
  float aspect = 1;  ///< Height over width.
  ParticleFacing facing = ParticleFacing::Camera;
  int order = 0;
  /// Shows through whatever stands in front of it.
  bool onTop = false;
  /// Nearer to the camera than this a particle looks no larger.
  float nearest = 0;
  ParticleTrails trails{};
};

struct Particle {
  Vec3 position{0};  ///< In the world, or in the emitter's space, as the settings say.
  Vec3 velocity{0};
  Color startColor{1};
  float startSize = 1;
  float startLifetime = 1;
  float remainingLifetime = 1;
  float rotation = 0;
  float spin = 0;
  /// The places it has passed, newest first, in the same space as `position`.
  std::array<Vec3, kMostTrailPoints> trail{};
  int trailCount = 0;
  /// Since the newest place was kept.
  float trailClock = 0;

  /// How much of its height shows while it tumbles: 1 from the front, -1 from the back.
  float flip() const { return std::cos(rotation * kDegToRad * 2.3f); }
};

/// Emits, moves and draws particles. It costs nothing while it is not playing, and has a random source of its
/// own. `Play`, `Stop` and `Clear` reach the systems beneath it as well.
class ParticleSystem : public Renderer {
 public:
  ParticleSettings settings;
  /// While false nothing is emitted, but the system plays on.
  bool emitting = true;
  /// False for a system that something else draws, such as a UI canvas.
  bool drawnInWorld = true;
  Event<> onParticleFinished;

  explicit ParticleSystem(ParticleSettings settings = {});

  /// Starts from the beginning; live particles go on. An inactive system does not play.
  void Play();
  /// Stops emitting; live particles go on.
  void Stop();
  /// Sets `emitting` here and on every system beneath, inactive ones too.
  void ToggleEmissionRecursive(bool enabled);
  void Clear();
  /// Adds particles at once, playing or not.
  void Emit(int count);
  /// Advances by hand.
  void Simulate(float seconds);
  /// True until the last particle has died.
  bool isPlaying() const { return _playing || !_particles.empty(); }

  /// The live particles, which may be edited.
  std::vector<Particle>& particles() { return _particles; }
  const std::vector<Particle>& particles() const { return _particles; }
  int particleCount() const { return static_cast<int>(_particles.size()); }
  Color ColorOf(const Particle& particle) const;
  float SizeOf(const Particle& particle) const;
  /// The trail's colour and width `along` it, from 0 at the particle to 1 at its end.
  Color TrailColorOf(const Particle& particle, float along) const;
  float TrailWidthOf(const Particle& particle, float along) const;
  /// How far along its trail the `index`-th kept place lies.
  float TrailAlong(const Particle& particle, int index) const;
  Sprite sprite() const;

  void Submit(DrawList& list) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Restart();
  void KeepTicking();
  void Tick();
  void EmitDue(float seconds);
  void KeepTrail(Particle& particle, float seconds) const;
  void SubmitTrails(DrawList& list, const Mat4& world, float scale) const;
  Particle Spawn();

  std::vector<Particle> _particles;
  RandomSource _random;
  Vec3 _lastPosition{0};
  float _time = 0;
  float _owed = 0;  // the fraction of a particle that the rates have earned
  bool _playing = false;
  bool _ticking = false;
};

}  // namespace toepoke
