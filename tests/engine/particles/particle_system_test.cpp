/*
 * Checks the particle system's clock, its counts and its trails. The first tests let the engine
 * run a system through frames and compare the number of live particles with what bursts, rate, cap
 * and lifetime allow. The trail test calls Simulate itself with a fixed step, so that each
 * position can be worked out by hand.
 */
#include "engine/particles/particle_system.h"

#include "support/engine_test.h"

namespace toepoke {
namespace {

class ParticleTest : public EngineTest {
 protected:
  static ParticleSystem& Emitter(ParticleSettings settings) {
    return CreateObject("Emitter").AddComponent<ParticleSystem>(std::move(settings));
  }
};

TEST_F(ParticleTest, BurstsComeOnTimeAndEveryParticleIsReportedOnce) {
  // Three particles live from 0 to 1 second and two from 0.5 to 1.5. That gives 3 at 0.4 seconds,
  // 5 at 0.8 and none at 1.8. The second burst falls exactly at the end of the duration and still
  // counts.
  auto& system = Emitter({.duration = 0.5f, .bursts = {{0, 3}, {0.5f, 2}}, .lifetime = 1});
  int finished = 0;
  system.onParticleFinished.Add(system, [&] { ++finished; });
  // Drawing from a copy peeks at the next number without using it up. The same number coming from
  // the real source later shows that the particles took none of the game's random numbers.
  const uint32_t gameRandom = RandomSource(Random::source()).Next();
  system.Play();
  RunSeconds(0.4);
  EXPECT_EQ(system.particleCount(), 3);
  RunSeconds(0.4);
  EXPECT_EQ(system.particleCount(), 5);
  // The duration is over by now, but living particles keep the system playing.
  EXPECT_TRUE(system.isPlaying());
  RunSeconds(1);
  EXPECT_EQ(finished, 5);
  EXPECT_FALSE(system.isPlaying());
  EXPECT_EQ(Random::source().Next(), gameRandom);

  system.Play();
  RunFrames();
  EXPECT_EQ(system.particleCount(), 3);
}

TEST_F(ParticleTest, RatesObeyTheEmissionSwitchAndTheCap) {
  auto& system =
      Emitter({.looping = true, .playOnAwake = true, .maxParticles = 30, .rate = 10, .lifetime = 60});
  // At 10 a second, 2.05 seconds give 20 particles. The extra 0.05 keeps the count clear of the
  // moment when one is born.
  RunSeconds(2.05);
  EXPECT_EQ(system.particleCount(), 20);
  system.emitting = false;
  RunSeconds(1);
  EXPECT_EQ(system.particleCount(), 20);
  system.emitting = true;
  // Five more seconds would bring the total to 70, so the cap of 30 decides.
  RunSeconds(5);
  EXPECT_EQ(system.particleCount(), 30);
}

TEST_F(ParticleTest, OnlyUnscaledSystemsRunDuringAPause) {
  auto& scaled = Emitter({});
  auto& unscaled = Emitter({.unscaledTime = true});
  scaled.Emit(1);
  unscaled.Emit(1);
  Time::timeScale(0);
  // The time scale is zero, so these seconds pass in unscaled time only and outlast the default
  // lifetime.
  RunSeconds(2);
  EXPECT_EQ(scaled.particleCount(), 1);
  EXPECT_EQ(unscaled.particleCount(), 0);
}

TEST_F(ParticleTest, ATrailFollowsItsParticleEvenlyInTimeAndFadesTowardsItsEnd) {
  ParticleSettings settings{.lifetime = 10, .speed = 0};
  settings.trails = {.enabled = true,
                     .lifetime = 0.25f,
                     .points = 4,
                     .colorOverTrail = {{0, kWhite}, {1, WithAlpha(kWhite, 0)}}};
  auto& system = Emitter(settings);
  system.Emit(1);
  // The emitter gives no speed, so the velocity set here is the whole motion.
  system.particles()[0].velocity = {10, 0, 0};
  // A sixty-fourth is exact in binary, so 64 steps add up to one second without rounding.
  system.Simulate(1 / 64.f);
  ASSERT_EQ(system.particles()[0].trailCount, 1);
  EXPECT_EQ(system.particles()[0].trail[0], Vec3(0)) << "a new trail starts where its particle was born";

  for (int step = 1; step < 64; ++step) system.Simulate(1 / 64.f);
  const Particle& moved = system.particles()[0];
  EXPECT_NEAR(moved.position.x, 10, 1e-4);
  ASSERT_EQ(moved.trailCount, 4) << "no more places than asked, however far it flies";
  for (int i = 0; i < moved.trailCount; ++i) {
    const float along = system.TrailAlong(moved, i);
    // A place at fraction a of the trail is a * 0.25 seconds old, and at speed 10 it lies 2.5 * a
    // behind. The last place, at 0.75, is 1.875 behind.
    EXPECT_NEAR(moved.position.x - moved.trail[i].x, 10 * along * 0.25f, 1e-3) << "place " << i;
    EXPECT_EQ(moved.trail[i].y, 0);
    if (i > 0) {
      EXPECT_LT(system.TrailColorOf(moved, along).a, system.TrailColorOf(moved, along - 0.2f).a);
    }
  }
  EXPECT_NEAR(system.TrailAlong(moved, 3), 0.75f, 1e-5) << "the last place is three quarters along";

  system.particles()[0].velocity = {0, 0, -10};
  // Sixteen steps make the trail's whole lifetime of 0.25 seconds, so even the last place has
  // rounded the corner and lies at x = 10.
  for (int step = 0; step < 16; ++step) system.Simulate(1 / 64.f);
  EXPECT_NEAR(system.particles()[0].trail[0].z, -2.5f, 1e-3) << "the trail turns with its particle";
  EXPECT_NEAR(system.particles()[0].trail[3].x, 10, 1e-3);
}

}  // namespace
}  // namespace toepoke
