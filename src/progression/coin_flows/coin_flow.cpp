/*
 * Splits a reward into coins that fly to a counter, and flies a key by the same hop and flight.
 * The manager spawns the coins under itself and hands each its share at once. From then on the
 * debt lies with the coin, which credits it on landing or when it is disabled, so the manager
 * keeps no tally of its own. A key carries nothing and is simply destroyed at its slot.
 */
#include "progression/coin_flows/coin_flow.h"

#include "engine/core/random.h"
#include "engine/tween/transform_tweens.h"
#include "framework/bus/bus_system.h"

namespace toepoke {
namespace {

const Vec3 kDestinationWithoutTarget(-15, -25, 0);

Vec3 RandomHop() {
  constexpr int kReach = 90;
  const int x = Random::Range(-kReach, kReach);
  return Vec3(x, Random::Range(-kReach, kReach), 0);
}

// The hop is measured from the flier's parent, the destination in the world, hence the two kinds
// of move.
Tween Fly(Transform& flier, float delay, Vec3 hop, float hopSeconds, Vec3 destination, float flightSeconds) {
  return Sequence(flier)
      .AppendInterval(delay)
      .Append(LocalMoveTo(flier, hop, hopSeconds).Ease(Ease::OutSine))
      .Append(MoveTo(flier, destination, flightSeconds).Ease(Ease::InCubic));
}

}  // namespace

void CoinFlow::Flow(Vec3 destination, float firstWaveDuration, float secondWaveDuration, float maxInterval,
                    int share, bool realTime) {
  // Under a hidden manager this already credits the share, and Arrive then finds nothing owed and
  // just removes the coin.
  Carry(share);
  if (!isActiveAndEnabled()) return Arrive();
  firstWaveTarget = RandomHop();
  Fly(transform(), Random::Range(0.f, maxInterval), firstWaveTarget, firstWaveDuration, destination,
      secondWaveDuration)
      .RealTime(realTime)
      .OnComplete([this] { Arrive(); });
}

// May run a second time when the destruction disables the coin. The first Credit has emptied the
// debt, so nothing is paid twice.
void CoinFlow::Arrive() {
  Credit();
  Destroy(gameObject());
}

void CoinFlowManager::OnEnable() {
  if (gameplayFlow || isBoundToSpecificWindow) return;
  BusSystem::OnZoneRewardCollected().AddWhileEnabled(this, &CoinFlowManager::StartFlow);
}

void CoinFlowManager::OnDisable() {
  _windowRoutine.Cancel();
  if (coinWindow) coinWindow->SetActive(false);
}

void CoinFlowManager::StartFlow(int rewardAmount) {
  if (coinWindow && isActiveAndEnabled()) {
    // An earlier routine left running would hide the window in the middle of this flow.
    _windowRoutine.Cancel();
    _windowRoutine = StartRoutine(ShowWindow());
  }
  const Vec3 destination = target ? target->position() : kDestinationWithoutTarget;
  const auto launch = [&](int share) {
    Instantiate(coin, transform())
        ->GetComponent<CoinFlow>()
        ->Flow(destination, firstWaveDuration, secondWaveDuration, maxInterval, share, realTime);
  };
  for (int i = 0; i < coinAmount; ++i) launch(rewardAmount / coinAmount);
  // With 12 coins a reward of 125 flies as twelve shares of 10 and a last one of 5. A coinAmount
  // of 0 skips the division and sends everything with this coin.
  launch(coinAmount > 0 ? rewardAmount % coinAmount : rewardAmount);
}

Routine CoinFlowManager::ShowWindow() {
  coinWindow->SetActive(true);
  // The longest wait plus both moves and half a second to spare: 1.7 seconds with the default
  // values.
  co_await Seconds(firstWaveDuration + secondWaveDuration + maxInterval + 0.5f);
  coinWindow->SetActive(false);
}

void KeyRewardAnim::Flow(Vec3 whereTo, float firstWaveDuration, float secondWaveDuration) {
  firstWaveTarget = RandomHop();
  Fly(transform(), 0, firstWaveTarget, firstWaveDuration, whereTo, secondWaveDuration).OnComplete([this] {
    Destroy(gameObject());
  });
}

void KeyFlowManager::OnEnable() {
  BusSystem::OnZoneMissionCompleted().AddWhileEnabled(this, &KeyFlowManager::StartKeyFlow);
}

void KeyFlowManager::StartKeyFlow() {
  if (!target) return;
  Instantiate(key, transform())->GetComponent<KeyRewardAnim>()->Flow(target->position(), 0.25f, 0.3f);
}

}  // namespace toepoke
