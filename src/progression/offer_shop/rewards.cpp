#include "progression/offer_shop/rewards.h"

#include "progression/resources/resource_service.h"

namespace toepoke {

void CurrencyReward::GiveReward(int value, const std::string&) {
  _resourceService->Add(ResourceType::Coin, value);
}

void SkipItReward::GiveReward(int value, const std::string&) {
  _resourceService->Add(ResourceType::SkipIt, value);
}

void CurrencyPrice::Pay() {
  transactionSuccess = _resourceService->HasAmount(ResourceType::Coin, Amount);
  if (transactionSuccess) _resourceService->Substract(ResourceType::Coin, Amount);
  CallPaySuccess();
}

}  // namespace toepoke
