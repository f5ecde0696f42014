#pragma once

#include "progression/coin_flows/coin_carrier.h"

namespace toepoke {

/// One coin that hops aside, flies to the counter and credits its share there.
class CoinFlow : public CoinCarrier {
 public:
  Vec3 firstWaveTarget{0};

  /// `destination` is in the world. The coin waits up to `maxInterval` seconds before it sets off.
  void Flow(Vec3 destination, float firstWaveDuration, float secondWaveDuration, float maxInterval, int share,
            bool realTime = false);

 private:
  void OnDisable() override { Arrive(); }
  void Arrive();
};

/// Pays a reward as a flight of coins from its own place to a counter.
class CoinFlowManager : public Behaviour {
 public:
  /// One more coin follows these, with the remainder.
  int coinAmount = 12;
  float firstWaveDuration = 0.3f;
  float secondWaveDuration = 0.5f;
  float maxInterval = 0.4f;
  /// With neither set it also pays the bus's zone rewards, which only one manager may do.
  bool gameplayFlow = false;
  bool isBoundToSpecificWindow = false;
  /// Flies on while the game stands still.
  bool realTime = false;
  /// Optional: shown while coins fly.
  Ref<GameObject> coinWindow;
  Ref<Transform> target;
  /// Has a `CoinFlow`.
  Template coin;

  /// A manager that is hidden credits the reward at once.
  void StartFlow(int rewardAmount);

 private:
  void OnEnable() override;
  void OnDisable() override;
  Routine ShowWindow();

  Task<> _windowRoutine;
};

/// One key that hops aside and flies to its slot.
class KeyRewardAnim : public Behaviour {
 public:
  Vec3 firstWaveTarget{0};

  void Flow(Vec3 whereTo, float firstWaveDuration, float secondWaveDuration);
};

/// Flies a key to the slots when a zone's missions are done. It credits nothing.
class KeyFlowManager : public Behaviour {
 public:
  /// Has a `KeyRewardAnim`.
  Template key;
  Ref<Transform> target;

  void StartKeyFlow();

 private:
  void OnEnable() override;
};

}  // namespace toepoke
