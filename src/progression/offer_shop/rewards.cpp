/*
 * Rewards add to the wallet through the resource service, and the coin price takes from it once
 * the balance is checked.
 */
#include "progression/offer_shop/rewards.h"

#include "progression/resources/resource_service.h"

namespace toepoke {

void CurrencyReward::GiveReward(int value, const std::string&) {
  _resourceService->Add(ResourceType::Coin, value);
}

void SkipItReward::GiveReward(int value, const std::string&) {
  _resourceService->Add(ResourceType::SkipIt, value);
}

bool CurrencyPrice::CanPay() const {
  return _resourceService && _resourceService->HasAmount(ResourceType::Coin, Amount);
}

void CurrencyPrice::Pay() {
  // The outcome is stored before the report, because CallPaySuccess sends this field to the
  // listeners.
  transactionSuccess = CanPay();
  if (transactionSuccess) _resourceService->Substract(ResourceType::Coin, Amount);
  CallPaySuccess();
}

}  // namespace toepoke
