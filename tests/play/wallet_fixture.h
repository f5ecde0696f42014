#pragma once

#include <gmock/gmock.h>

#include "progression/resources/resource_service.h"
#include "support/match_test.h"
#include "support/screen_checks.h"

namespace toepoke {

class WalletFixture : public MatchTest {
 protected:
  ResourceService& wallet() const { return Resolve<ResourceService>(); }
  int Coins() const { return wallet().GetAmount(ResourceType::Coin); }

  /// In the wallet, in the top bar and in the counter that shows during play.
  void ExpectCoins(int amount) {
    EXPECT_EQ(Coins(), amount);
    EXPECT_EQ(TextOf("Coins"), std::to_string(amount));
    EXPECT_EQ(TextOf("PickedCoins"), std::to_string(amount));
  }
};

}  // namespace toepoke
