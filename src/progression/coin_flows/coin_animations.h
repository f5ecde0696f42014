#pragma once

#include <string>
#include <vector>

#include "engine/core/curve.h"
#include "progression/coin_flows/coin_carrier.h"

namespace toepoke {

namespace ui {
class Text;
}

/// Spreads a ready-made group of coins, sends them to a counter one by one, and then credits the amount. It
/// runs in real time.
class AnimatedCoins : public CoinCarrier {
 public:
  Ref<ui::Text> coinAmountText;
  /// In the order of delivery, each placed where it spreads to.
  std::vector<Ref<Transform>> coinsToBeDelivered;
  /// Its parent has an `AnimatedCounter`.
  Ref<Transform> coinTarget;

  void SetAmount(int amount);
  void DeliverCoins();

 private:
  void Awake() override;
  Routine Deliver();
  void DeliverCoin(Transform& coin);
  void CountUp();

  std::vector<Vec3> _coinsToBeDeliveredPositions;
  bool _firstCoinReachedItsPosition = false;
  int _amount = 0;
  Task<> _delivery;
};

/// Bursts coins outwards in a ring and then gathers them at its sibling "CoinEndPosition". It credits
/// nothing. Its first child, which a template must have built, is the coin that it copies.
class CoinAnimScript : public Behaviour {
 public:
  /// The share of the way home over the share of the time.
  Curve curve{{0, 0}, {0.5f, 0.2f}, {1, 1}};
  /// Those in flight.
  std::vector<Ref<GameObject>> coins;

  void PlayAnim(int coinCount);

 private:
  void Awake() override;
  void OnDisable() override;
  Routine Fly(Ref<GameObject> coin, Vec2 direction);

  Ref<GameObject> _coin;
};

/// Counts the label of its object steadily towards a goal.
class TextCounter : public Behaviour {
 public:
  std::string prefix;
  std::string icon;

  void Set(int amount, float time);

 private:
  void Show(int amount);

  int _amount = 0;
};

}  // namespace toepoke
