#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"

// What an offer gives and what it costs.
namespace toepoke {

class ResourceService;

class IReward {
 public:
  virtual ~IReward() = default;
  virtual void GiveReward(int) {}
  virtual void GiveReward(int, const std::string&) {}
};

/// Gives nothing until a kind below says what.
class Reward : public IReward {
 public:
  void Inject(ResourceService& resources) { _resourceService = &resources; }
  using IReward::GiveReward;

 protected:
  ResourceService* _resourceService = nullptr;
};

/// Adds coins.
class CurrencyReward : public Reward {
 public:
  using Reward::GiveReward;
  void GiveReward(int value, const std::string& parameter) override;
};

/// Adds skip tickets to the wallet.
class SkipItReward : public Reward {
 public:
  using Reward::GiveReward;
  void GiveReward(int value, const std::string& parameter) override;
};

/// One entry of a list of rewards; the list is given by `NuvaneUtilities::GiveRewardsFromList`.
struct RewardData {
  std::shared_ptr<toepoke::Reward> reward;
  std::string rewardParam;
  int value = 0;

  const std::shared_ptr<toepoke::Reward>& Reward() const { return reward; }
  const std::string& RewardParam() const { return rewardParam; }
  int Value() const { return value; }
};

struct RewardType {
  std::shared_ptr<toepoke::Reward> Reward;
};

class IPrice {
 public:
  using PaySuccess = Event<bool>;

  virtual ~IPrice() = default;
  virtual PaySuccess& OnPaySuccess() = 0;
  virtual void Pay() = 0;
  /// Whether `Pay` would succeed now.
  virtual bool CanPay() const = 0;
};

/// A price that reports the outcome of its last payment.
class PriceCore : public IPrice, public Object {
 public:
  std::string Icon;
  int Amount = 0;
  std::string PriceKey;
  bool transactionSuccess = false;

  void Inject(ResourceService& resources) { _resourceService = &resources; }
  PaySuccess& OnPaySuccess() override { return _onPaySuccess; }
  /// Reports `transactionSuccess`.
  void Pay() override { CallPaySuccess(); }
  bool CanPay() const override { return transactionSuccess; }

 protected:
  void CallPaySuccess() { _onPaySuccess.Invoke(transactionSuccess); }

  ResourceService* _resourceService = nullptr;

 private:
  PaySuccess _onPaySuccess;
};

/// Takes its amount in coins, or nothing when the wallet cannot cover it.
class CurrencyPrice : public PriceCore {
 public:
  void Pay() override;
  bool CanPay() const override;
};

class ISaveData {
 public:
  virtual ~ISaveData() = default;
  virtual void SaveData(const std::string& name, const std::string& value) = 0;
  virtual void LoadData(const std::string& name, std::string& value) = 0;
};

}  // namespace toepoke
