/*
 * Simulates particles and submits them as quads and trail ribbons. Restart and Emit hook Tick into
 * the effects phase, and Tick unhooks itself once isPlaying is false. Simulate moves the living
 * particles, drops the finished ones, emits new ones through EmitDue and reports the finished
 * last. Positions are kept in world or emitter space, as settings.worldSpace says: Spawn converts
 * at birth for the first, Submit applies the transform for the second, so the setting has to stay
 * the same while particles live.
 */
#include "engine/particles/particle_system.h"

#include "engine/core/engine.h"
#include "engine/render/draw_list.h"

namespace toepoke {
namespace {

/// Keeps two systems with the same settings from looking the same.
struct ParticleSeeds {
  RandomSource source;
};

// From 0 at birth to 1 at the end: 0.5 s left of 2 gives 0.75. Spawn keeps startLifetime above
// zero, so the division holds.
float Age(const Particle& particle) {
  return 1 - Clamp01(particle.remainingLifetime / particle.startLifetime);
}

/// Where a particle starts and its direction, in the emitter's space.
Ray Launch(const ParticleSettings& settings, RandomSource& random) {
  const float turn = random.Range(0.f, 2 * kPi), lean = settings.angle * kDegToRad;
  const Vec3 out(std::cos(turn), 0, std::sin(turn));
  // The root spreads directions nearly evenly over the cone's opening instead of crowding them at
  // its axis: with a lean of 30 degrees, a draw of 0.25 tilts by 15.
  const float tilt = lean * std::sqrt(random.value());
  const Vec3 upwards = kUp * std::cos(tilt) + out * std::sin(tilt);
  Vec3 inBox = settings.box;
  for (int axis = 0; axis < 3; ++axis) inBox[axis] *= random.value() - 0.5f;
  const float radius = settings.radius * random.value();
  switch (settings.shape) {
    case EmitShape::Cone: return {out * radius, upwards};
    // Starts on the rim, and the angle lifts the direction from flat outwards towards up, where
    // the cone tilts from up outwards.
    case EmitShape::Ring: return {out * settings.radius, out * std::cos(tilt) + kUp * std::sin(tilt)};
    case EmitShape::Box: return {inBox, upwards};
    case EmitShape::Fan: {
      const float angle = random.Range(-lean, lean);
      const Vec3 direction(std::sin(angle), std::cos(angle), 0);
      return {inBox + direction * radius, direction};
    }
    case EmitShape::Sphere: break;
  }
  const Vec3 direction = random.onUnitSphere();
  return {direction * radius, direction};
}

}  // namespace

ParticleSystem::ParticleSystem(ParticleSettings settings)
    : settings(std::move(settings)), _random(Module<ParticleSeeds>().source.Next()) {}

void ParticleSystem::OnEnable() {
  Renderer::OnEnable();
  if (settings.playOnAwake) Restart();
}

void ParticleSystem::OnDisable() {
  Renderer::OnDisable();
  _playing = false;
  _particles.clear();
}

void ParticleSystem::Play() {
  for (const Ref<ParticleSystem>& system : GetComponentsInChildren<ParticleSystem>()) system->Restart();
}

// Ends emission only and leaves the particles that are out; Clear is the reverse, taking those
// without ending emission.
void ParticleSystem::Stop() {
  for (const Ref<ParticleSystem>& system : GetComponentsInChildren<ParticleSystem>())
    system->_playing = false;
}

void ParticleSystem::ToggleEmissionRecursive(bool enabled) {
  for (const Ref<ParticleSystem>& system : GetComponentsInChildren<ParticleSystem>(Inactive::Include))
    system->emitting = enabled;
}

void ParticleSystem::Clear() {
  for (const Ref<ParticleSystem>& system : GetComponentsInChildren<ParticleSystem>())
    system->_particles.clear();
}

void ParticleSystem::Restart() {
  if (!gameObject().activeInHierarchy() || !enabled()) return;
  _playing = true;
  _time = _owed = 0;
  // Without this, rateOverDistance would also emit for the way covered since the last run.
  _lastPosition = transform().position();
  KeepTicking();
}

void ParticleSystem::KeepTicking() {
  // The flag keeps a second call from hooking Tick twice, which would run the effect at double
  // speed.
  if (!std::exchange(_ticking, true)) OnPhase(Phase::Effects).Add(this, &ParticleSystem::Tick);
}

void ParticleSystem::Tick() {
  if (isPlaying()) return Simulate(settings.unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
  _ticking = false;
  OnPhase(Phase::Effects).Remove(this);
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count && particleCount() < settings.maxParticles; ++i) _particles.push_back(Spawn());
  KeepTicking();
}

Particle ParticleSystem::Spawn() {
  const auto draw = [this](Spread spread) { return _random.Range(spread.min, spread.max); };
  const Ray launch = Launch(settings, _random);
  Particle particle{.position = launch.origin,
                    .velocity = launch.direction * draw(settings.speed),
                    .startSize = draw(settings.size),
                    .startLifetime = std::max(draw(settings.lifetime), 1e-4f),
                    .rotation = draw(settings.rotation),
                    .spin = draw(settings.spin)};
  particle.remainingLifetime = particle.startLifetime;
  if (!settings.colors.empty()) {
    particle.startColor = settings.colors[_random.Range(0, static_cast<int>(settings.colors.size()))];
  }
  if (settings.worldSpace) {
    // Applied once at birth, so a later change of the transform leaves the particle alone. Size
    // and speed use the scale's x only, and its absolute value, so that mirroring does not turn
    // them negative.
    const float scale = std::abs(transform().lossyScale().x);
    particle.position = transform().TransformPoint(particle.position);
    particle.velocity = transform().TransformDirection(particle.velocity) * scale;
    particle.startSize *= scale;
  }
  return particle;
}

void ParticleSystem::Simulate(float seconds) {
  if (seconds <= 0) return;
  // Makes drag independent of the frame rate: two steps of 0.25 s keep as much speed as one of 0.5
  // s.
  const float kept = std::exp(-settings.drag * seconds);
  const bool trails = settings.trails.enabled;
  for (Particle& particle : _particles) {
    // Its first place is where it was born.
    if (trails && particle.trailCount == 0) particle.trail[particle.trailCount++] = particle.position;
    particle.velocity.y -= settings.gravity * seconds;
    particle.velocity *= kept;
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
    particle.remainingLifetime -= seconds;
    if (trails) KeepTrail(particle, seconds);
  }
  // Removed before emission, which makes room under maxParticles; the newborn are first aged in
  // the next frame.
  const size_t finished =
      std::erase_if(_particles, [](const Particle& p) { return p.remainingLifetime <= 0; });
  if (_playing) EmitDue(seconds);
  // Handlers run last, over a plain count and not the list, since one may change the particles or
  // destroy this system, which alive() catches.
  for (size_t i = 0; i < finished && alive(); ++i) onParticleFinished.Invoke();
}

void ParticleSystem::EmitDue(float seconds) {
  const float from = std::exchange(_time, _time + seconds);
  const Vec3 travel = transform().position() - _lastPosition;
  _lastPosition += travel;
  if (emitting) {
    for (const Burst& burst : settings.bursts) {
      // The start counts and the end does not, so with frames from 0.48 to 0.50 and from 0.50 to
      // 0.52 a burst at 0.5 fires once, in the second.
      if (burst.time >= from && burst.time < _time) Emit(burst.count);
    }
    _owed += settings.rate * seconds + settings.rateOverDistance * Length(travel);
    const size_t first = _particles.size();
    Emit(FloorToInt(_owed));
    // The fraction is carried over: 30 a second at 0.02 s owes 0.6 a frame and emits 0, 1, 0, 1.
    _owed -= std::floor(_owed);
    // Spread along the way just come, so that a fast emitter leaves a line and not clumps.
    for (size_t i = first; settings.worldSpace && i < _particles.size(); ++i) {
      _particles[i].position -= travel * _random.value();
    }
  }
  if (_time <= settings.duration) return;
  _time = 0;
  _playing = settings.looping;
}

void ParticleSystem::KeepTrail(Particle& particle, float seconds) const {
  const ParticleTrails& trails = settings.trails;
  const int most = Clamp(trails.points, 1, kMostTrailPoints);
  const float interval = std::max(trails.lifetime, 1e-4f) / static_cast<float>(most);
  particle.trailClock += seconds;
  if (particle.trailClock < interval) return;
  // A long frame thus adds one point, not several, and keeps only the remainder.
  particle.trailClock = std::fmod(particle.trailClock, interval);
  particle.trailCount = std::min(particle.trailCount + 1, most);
  // Newest first: the count has grown already, so the oldest point falls off only once the trail
  // is full.
  std::shift_right(particle.trail.begin(), particle.trail.begin() + particle.trailCount, 1);
  particle.trail[0] = particle.position;
}

float ParticleSystem::TrailAlong(const Particle& particle, int index) const {
  const ParticleTrails& trails = settings.trails;
  // Counting the clock lets points slide along the trail without a jump: with 0.5 s and 10 points,
  // index 3 goes from 0.3 to 0.4, where it becomes index 4.
  const float interval = trails.lifetime / static_cast<float>(Clamp(trails.points, 1, kMostTrailPoints));
  return Clamp01((particle.trailClock + interval * static_cast<float>(index)) /
                 std::max(trails.lifetime, 1e-4f));
}

Color ParticleSystem::TrailColorOf(const Particle& particle, float along) const {
  const ParticleTrails& trails = settings.trails;
  const Color own = trails.inheritParticleColor ? particle.startColor : kWhite;
  return own * trails.colorOverLifetime.Evaluate(Age(particle)) * trails.colorOverTrail.Evaluate(along);
}

float ParticleSystem::TrailWidthOf(const Particle& particle, float along) const {
  return SizeOf(particle) * settings.trails.widthOverTrail.Evaluate(along);
}

Color ParticleSystem::ColorOf(const Particle& particle) const {
  return particle.startColor * settings.colorOverLife.Evaluate(Age(particle));
}

float ParticleSystem::SizeOf(const Particle& particle) const {
  return particle.startSize * settings.sizeOverLife.Evaluate(Age(particle));
}

Sprite ParticleSystem::sprite() const {
  return settings.sprite ? settings.sprite : BuiltinSprite(settings.look);
}

void ParticleSystem::Submit(DrawList& list) {
  if (_particles.empty() || !drawnInWorld) return;
  const View& view = list.view();
  const Mat4 world = settings.worldSpace ? Mat4(1) : transform().localToWorld();
  const float scale = Length(Vec3(world[0]));
  if (settings.trails.enabled) SubmitTrails(list, world, scale);
  list.BeginEffect(sprite(), transform().position(), {.order = settings.order, .onTop = settings.onTop});
  for (const Particle& particle : _particles) {
    const Vec3 centre = world * Vec4(particle.position, 1);
    float half = SizeOf(particle) * scale / 2;
    // Shrinks what comes near the camera: with nearest at 2, a particle 0.5 away is drawn at a
    // quarter of its size.
    if (settings.nearest > 0) half *= Clamp01(Distance(centre, view.position) / settings.nearest);
    if (!view.Sees({centre - half * settings.aspect, centre + half * settings.aspect})) continue;
    const bool level = settings.facing == ParticleFacing::Ground;
    const Vec3 x = level ? kRight : view.right, y = level ? kForward : view.up;
    const float angle = particle.rotation * kDegToRad;
    Vec3 right = x * std::cos(angle) + y * std::sin(angle), up = y * std::cos(angle) - x * std::sin(angle);
    Color color = ColorOf(particle);
    if (settings.facing == ParticleFacing::Velocity) {
      // The w of 0 leaves the translation out. The particle's rotation has no effect here, since
      // both axes are replaced.
      up = Normalized(Vec3(world * Vec4(particle.velocity, 0)));
      right = Normalized(Cross(up, centre - view.position));
    } else if (settings.facing == ParticleFacing::Tumble) {
      const float flip = particle.flip();
      up *= flip;
      color *= Color(Vec3(0.9f + 0.1f * flip), 1);
    }
    list.AddQuad(centre, right * half, up * (half * settings.aspect), color);
  }
}

void ParticleSystem::SubmitTrails(DrawList& list, const Mat4& world, float scale) const {
  list.BeginEffect(BuiltinSprite(settings.trails.look), transform().position(),
                   {.order = settings.order, .onTop = settings.onTop});
  const Vec3 eye = list.view().position;
  for (const Particle& particle : _particles) {
    if (particle.trailCount == 0) continue;
    // The particle itself heads the ribbon.
    std::array<Vec3, kMostTrailPoints + 1> places;
    places[0] = world * Vec4(particle.position, 1);
    for (int i = 0; i < particle.trailCount; ++i) places[i + 1] = world * Vec4(particle.trail[i], 1);
    const int count = particle.trailCount + 1;
    Vec3 side(0);
    for (int i = 0; i < count; ++i) {
      // Runs from the place before to the one after; at either end the place itself stands in for
      // the missing neighbour.
      const Vec3 tangent = places[std::min(i + 1, count - 1)] - places[std::max(i - 1, 0)];
      const Vec3 across = Normalized(Cross(eye - places[i], tangent));
      // Where places coincide or the trail runs straight at the eye there is no across, and the
      // last good side is kept so that the ribbon does not pinch.
      if (across != Vec3(0)) side = across;
      const float along = i == 0 ? 0 : TrailAlong(particle, i - 1);
      list.AddRung(places[i], side * (TrailWidthOf(particle, along) * scale / 2),
                   TrailColorOf(particle, along), i > 0);
    }
  }
}

}  // namespace toepoke
