#pragma once

#include <algorithm>

#include "engine/core/time.h"

namespace toepoke {

/// The record of fixed-step timing. The engine runs the steps itself, so the game never advances this one:
/// `BlendFactor` stays 0, and interpolation shows an entity where it was one step earlier.
class FrameTimer {
 public:
  static constexpr int maxStepsPerFrame = 3;

  float RenderFrameTime = static_cast<float>(Time::realtimeSinceStartup());
  int StepsCount = 0;
  float DeltaTime = 0;
  float SimulationTime = RenderFrameTime;
  float FixedStep = Time::fixedDeltaTime();
  /// Real time not yet simulated.
  float Accumulator = 0;
  /// How far the drawn frame lies between the last two steps.
  float BlendFactor = 0;

  void StartFrame() {
    const float now = static_cast<float>(Time::realtimeSinceStartup());
    DeltaTime = std::min(now - RenderFrameTime, _maxTimestep);
    RenderFrameTime = now;
    StepsCount = 0;
    Accumulator += DeltaTime;
    UpdateBlend();
  }
  bool IsTimeLeftForSimulation() const { return Accumulator >= FixedStep && StepsCount < maxStepsPerFrame; }
  void TickSimulation() {
    SimulationTime += FixedStep;
    ++StepsCount;
    Accumulator -= FixedStep;
    UpdateBlend();
  }
  void UpdateBlend() { BlendFactor = Accumulator / FixedStep; }

 private:
  float _maxTimestep = Time::kMaximumDeltaTime;
};

}  // namespace toepoke
