/*
 * Moves coins and numbers on screen in three independent ways. The delivery spreads its coins,
 * sends them off 0.1 seconds apart, starts the counter when the first one lands and credits the
 * amount at the end. The burst gives each coin a routine of its own, which destroys the coin when
 * it is home. The text counter tweens a label from the number it shows now.
 */
#include "progression/coin_flows/coin_animations.h"

#include <cmath>

#include "engine/core/random.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/text.h"
#include "framework/bus/bus_system.h"
#include "ui/counters/counters.h"

namespace toepoke {

void AnimatedCoins::Awake() {
  for (const Ref<Transform>& coin : coinsToBeDelivered) {
    _coinsToBeDeliveredPositions.push_back(coin->localPosition());
  }
}

void AnimatedCoins::SetAmount(int amount) {
  _amount = amount;
  coinAmountText->text(std::to_string(amount));
}

void AnimatedCoins::DeliverCoins() {
  _delivery.Cancel();
  // Settles what an interrupted delivery still carried before the new amount is taken on. An
  // inactive object then keeps the new amount carried, without an animation.
  Credit();
  Carry(_amount);
  if (!isActiveAndEnabled()) return;
  coinAmountText->text(std::to_string(_amount)).gameObject().SetActive(true);
  _delivery = StartRoutine(Deliver());
}

Routine AnimatedCoins::Deliver() {
  _firstCoinReachedItsPosition = false;
  for (size_t i = 0; i < coinsToBeDelivered.size(); ++i) {
    Transform& coin = *coinsToBeDelivered[i];
    // Cancelling the routine doesn't stop tweens it had started, and an old one could still move
    // or hide the coin.
    KillTweens(coin);
    coin.gameObject().SetActive(true);
    LocalMoveTo(coin, _coinsToBeDeliveredPositions[i], 0.5f).From(0).RealTime();
  }
  co_await RealSeconds(0.5f);
  coinAmountText->gameObject().SetActive(false);
  for (size_t i = 0; i < coinsToBeDelivered.size(); ++i) {
    co_await RealSeconds(0.1f);
    DeliverCoin(*coinsToBeDelivered[i]);
  }
  co_await RealSeconds(0.5f);
  // The last coin lands in this same frame, and the counter must start from the balance before the credit.
  CountUp();
  Credit();
}

void AnimatedCoins::DeliverCoin(Transform& coin) {
  Sequence(coin).Append(ScaleTo(coin, 2.5f, 0.25f)).Append(ScaleTo(coin, 1, 0.25f)).RealTime();
  MoveTo(coin, coinTarget->position(), 0.5f).RealTime().EndsWith(this).OnComplete([this, &coin] {
    coin.gameObject().SetActive(false);
    CountUp();
  });
}

void AnimatedCoins::CountUp() {
  // Only the first call in a delivery counts. With a balance of 100 and 50 owed, the counter jumps
  // to 100 and runs to 150 in a second. The call at the end of `Deliver()` covers a delivery in
  // which no coin has landed.
  if (std::exchange(_firstCoinReachedItsPosition, true)) return;
  AnimatedCounter& counter = *coinTarget->parent()->gameObject().GetComponent<AnimatedCounter>();
  const int balance = resourceService().GetAmount(ResourceType::Coin);
  counter.SetImmediate(balance);
  counter.Set(balance + owed(), 1);
}

void CoinAnimScript::Awake() { _coin = transform().GetChild(0).gameObject(); }

void CoinAnimScript::OnDisable() {
  for (const Ref<GameObject>& coin : std::exchange(coins, {})) Destroy(coin);
}

void CoinAnimScript::PlayAnim(int coinCount) {
  for (int i = 0; i < coinCount; ++i) {
    // Spaces the coins evenly: 4 of them leave at 0, 90, 180 and 270 degrees.
    const float angle = 2 * kPi * static_cast<float>(i) / static_cast<float>(coinCount);
    const Ref<GameObject> coin =
        Instantiate(_coin->source(), transform().position(), Quat(1, 0, 0, 0), transform());
    StartRoutine(Fly(coin, {std::cos(angle), std::sin(angle)}));
  }
}

Routine CoinAnimScript::Fly(Ref<GameObject> coin, Vec2 direction) {
  constexpr float kGatherSeconds = 0.5f;
  coins.push_back(coin);
  coin->SetActive(true);
  const auto place = [&coin](Vec2 position) { coin->transform().position(Vec3(position, 0)); };

  Vec2 position = coin->transform().position();
  const Vec2 outward = position + direction * static_cast<float>(Random::Range(100, 500));
  const float duration = Random::Range(0.5f, 0.9f);
  for (float elapsed = 0; elapsed < duration; elapsed += Time::deltaTime()) {
    // Covers a tenth of the remaining gap each frame, so the coin slows as it spreads: about 65%
    // of the way after 10 frames.
    position += (outward - position) * 0.1f;
    place(position);
    co_await NextFrame();
  }

  const Vec2 end = transform().parent()->gameObject().FindChild("CoinEndPosition")->transform().position();
  BusSystem::CallCoinMovedToPosition();
  for (float elapsed = 0; elapsed < kGatherSeconds; elapsed += Time::deltaTime()) {
    // `position` stays at the end of the burst, so the curve alone sets the progress. With the
    // default curve, half the time brings the coin a fifth of the way.
    place(position + (end - position) * Clamp01(curve.Evaluate(elapsed / kGatherSeconds)));
    co_await NextFrame();
  }
  std::erase(coins, coin);
  Destroy(coin);
}

void TextCounter::Set(int amount, float time) {
  // Drops the previous goal. As `_amount` follows the shown number, a count stopped at 40 goes on
  // from 40.
  KillTweens(this);
  TweenValue(this, _amount, amount, time, [this](int shown) { Show(shown); }).Ease(Ease::Linear);
}

void TextCounter::Show(int amount) {
  _amount = amount;
  GetComponent<ui::Text>()->text(fmt::format("{0}{1} {2}", prefix, amount, icon));
}

}  // namespace toepoke
