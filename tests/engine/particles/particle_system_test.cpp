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
  auto& system = Emitter({.duration = 0.5f, .bursts = {{0, 3}, {0.5f, 2}}, .lifetime = 1});
  int finished = 0;
  system.onParticleFinished.Add(system, [&] { ++finished; });
  const uint32_t gameRandom = RandomSource(Random::source()).Next();
  system.Play();
  RunSeconds(0.4);
  EXPECT_EQ(system.particleCount(), 3);
  RunSeconds(0.4);
  EXPECT_EQ(system.particleCount(), 5);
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
  RunSeconds(2.05);
  EXPECT_EQ(system.particleCount(), 20);
  system.emitting = false;
  RunSeconds(1);
  EXPECT_EQ(system.particleCount(), 20);
  system.emitting = true;
  RunSeconds(5);
  EXPECT_EQ(system.particleCount(), 30);
}

TEST_F(ParticleTest, OnlyUnscaledSystemsRunDuringAPause) {
  auto& scaled = Emitter({});
  auto& unscaled = Emitter({.unscaledTime = true});
  scaled.Emit(1);
  unscaled.Emit(1);
  Time::timeScale(0);
  RunSeconds(2);
  EXPECT_EQ(scaled.particleCount(), 1);
  EXPECT_EQ(unscaled.particleCount(), 0);
}

}  // namespace
}  // namespace toepoke
