/*
 * Declares the remote config of the rewards, the interface that credits them and the manager that
 * links the two. The manager copies the config once the kit is ready, asks the callbacks for
 * balances and hands them the amounts. Its counts live in memory, except for the total of popups,
 * which is stored under a key and outlasts the run.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "engine/scene/behaviour.h"

namespace toepoke {

namespace ui {
class Image;
class Text;
struct Picture;
}  // namespace ui

enum class InterstitialRewardType { Absolute, Relative };
enum class InterstitialCurrencyType { Soft, Hard };

/// A remote item: every `frequency` closed interstitials, a reward. Without one, there are none.
struct RewardedInterstitial {
  int frequency = 0;
  int capping = 0;
  int absoluteRewardSoftCurrency = 0;
  int absoluteRewardHardCurrency = 0;
  float relativeRewardSoftCurrency = 0;
  float relativeRewardHardCurrency = 0;
  int bypassAfterPopUpCount = -1;
  std::string rewardSchedule;
  FIELDS(frequency, "Closed interstitials per reward; 0 for none", capping, "Popups a run; 0 for no limit",
         absoluteRewardSoftCurrency, absoluteRewardHardCurrency, relativeRewardSoftCurrency,
         "Percent of the balance", relativeRewardHardCurrency, "Percent of the balance",
         bypassAfterPopUpCount, "Popups ever, after which the reward comes without one; -1 never, 0 always",
         rewardSchedule, "Entries such as \"absolute soft, relative hard\"");

  // The index may run past the end of the schedule, which then starts over.
  InterstitialRewardType GetCurrentRewardType(int index) const;
  InterstitialCurrencyType GetCurrentCurrencyType(int index) const;
};

/// Where the rewards go: the scene gives the manager one.
class RewardedInterstitialCallbacks : public Behaviour {
 public:
  virtual void AddSoftCurrency(int amount) = 0;
  virtual void AddHardCurrency(int amount) = 0;
  // Both balances are asked for at each reward, even an absolute one, so the getters should be
  // quick and change nothing.
  virtual int GetSoftCurrency() = 0;
  virtual int GetHardCurrency() = 0;
};

/// The kit's stock callbacks, which only log: they credit nothing.
class MyRewardedInterstitialCallbacks : public RewardedInterstitialCallbacks {
 public:
  void AddSoftCurrency(int amount) override;
  void AddHardCurrency(int amount) override;
  int GetSoftCurrency() override;
  int GetHardCurrency() override;
};

/// Follows every so many closed interstitials with a popup that offers currency, or gives it without one.
class RewardedInterstitialManager : public Behaviour {
 public:
  // Changing this key starts the stored total at 0 again, and with it the popups before the
  // bypass.
  static constexpr char kTotalPopupShownCountKey[] = "TotalPopupShownCount";

  // Empty until a manager has woken.
  static Ref<RewardedInterstitialManager> Instance();

  std::string softCurrencySprite = "coin";
  std::string hardCurrencySprite = "gem";
  // A {0} in either text is replaced by the amount; these defaults have none and show no number.
  std::string softCurrencyText = "Free Coins";
  std::string hardCurrencyText = "Free Diamonds";
  Ref<RewardedInterstitialCallbacks> callbacks;
  Ref<GameObject> popup;
  // Each needs a ui::Button, which Awake looks up to attach the payout.
  std::vector<Ref<GameObject>> closeButtons;
  Ref<ui::Image> rewardImage;
  Ref<ui::Text> rewardText;

  // Every call counts as one closed interstitial, whoever makes it.
  void TryToShow();
  int popupShownCount() const { return _popupShownCount; }

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnInitFinished();
  void PrepareReward();
  void GiveReward();
  std::string Counts() const;

  int _currentInterstitialCount = 0;
  int _popupShownCount = 0;
  // Goes up with each prepared reward and is not stored, so a new manager begins at the first
  // schedule entry.
  int _currentIndex = 0;
  InterstitialCurrencyType _currentCurrencyType = InterstitialCurrencyType::Soft;
  // Both amounts are worked out for every reward, but only the one in the current currency is
  // paid.
  int _softCurrency = 0;
  int _hardCurrency = 0;
  RewardedInterstitial _config;
  // Set only after a config with a nonzero frequency has loaded; until then OnEnable does nothing.
  bool _isReady = false;
};

}  // namespace toepoke
