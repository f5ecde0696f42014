/*
 * Counts closed interstitials and turns them into currency rewards, with or without a popup, as
 * the remote config says. Once the kit has initialised and the config has a frequency, each
 * closing reaches TryToShow, which checks the limits and has PrepareReward work out currency and
 * amounts. GiveReward then credits them, at once or when the player closes the popup. The two
 * steps share the current currency and amount fields, so a reward has to be prepared before it is
 * given.
 */
#include "services/kit/rewarded_interstitial.h"

#include <fmt/args.h>
#include <fmt/format.h>

#include "engine/core/math.h"
#include "engine/platform/prefs.h"
#include "engine/ui/controls.h"
#include "engine/ui/picture.h"
#include "engine/ui/text.h"
#include "services/kit/ads/ads_manager.h"
#include "services/kit/marlet_log.h"
#include "services/kit/marlet_pennon.h"

namespace toepoke {
namespace {

constexpr MarletLogTag kLog{MarletLog::Module::ADS, "RewardedInterstitialManager"};
constexpr MarletLogTag kCallbacksLog{MarletLog::Module::ADS, "MyRewardedInterstitialCallbacks"};

/// The schedule's entry for an index, in lower case; no schedule is one empty entry.
std::string ScheduleEntry(const std::string& schedule, int index) {
  std::vector<std::string> entries;
  size_t start = 0;
  // The loop adds at least one entry, even for an empty schedule, so the modulo below never
  // divides by zero. With three entries, index 4 gives 4 % 3 = 1, the second entry. Spaces stay
  // in, since the callers only search for words.
  while (true) {
    const size_t comma = schedule.find(',', start);
    entries.push_back(schedule.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  std::string entry = entries[static_cast<size_t>(index) % entries.size()];
  // The cast to unsigned char matters: std::tolower is undefined for negative values other than
  // EOF.
  std::ranges::transform(entry, entry.begin(),
                         [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return entry;
}

/// The designers' text with the amount for {0}; a text that is no format is shown as it stands.
std::string WithAmount(const std::string& text, int amount) {
  try {
    // "Get {0}" with 50 becomes "Get 50"; a text without a placeholder comes out unchanged.
    return fmt::vformat(text, fmt::make_format_args(amount));
  } catch (const fmt::format_error&) {
    return text;
  }
}

// Kept in a module so that Instance and Awake see the same manager.
struct ManagerSlot {
  Ref<RewardedInterstitialManager> instance;
};

}  // namespace

InterstitialRewardType RewardedInterstitial::GetCurrentRewardType(int index) const {
  const std::string entry = ScheduleEntry(rewardSchedule, index);
  // Absolute wins if an entry has both words, and it is also the result when neither is found.
  if (entry.find("absolute") != std::string::npos) return InterstitialRewardType::Absolute;
  if (entry.find("relative") != std::string::npos) return InterstitialRewardType::Relative;
  return InterstitialRewardType::Absolute;
}

InterstitialCurrencyType RewardedInterstitial::GetCurrentCurrencyType(int index) const {
  const std::string entry = ScheduleEntry(rewardSchedule, index);
  // Soft is looked for first and is also the fallback, so an empty schedule means absolute soft
  // rewards.
  if (entry.find("soft") != std::string::npos) return InterstitialCurrencyType::Soft;
  if (entry.find("hard") != std::string::npos) return InterstitialCurrencyType::Hard;
  return InterstitialCurrencyType::Soft;
}

void MyRewardedInterstitialCallbacks::AddSoftCurrency(int amount) {
  kCallbacksLog.Debug("AddSoftCurrency: {}", amount);
}
void MyRewardedInterstitialCallbacks::AddHardCurrency(int amount) {
  kCallbacksLog.Debug("AddHardCurrency: {}", amount);
}
int MyRewardedInterstitialCallbacks::GetSoftCurrency() {
  kCallbacksLog.Debug("GetSoftCurrency: 100");
  // A fixed balance gives relative rewards something to work on: 25 percent comes to 25.
  return 100;
}
int MyRewardedInterstitialCallbacks::GetHardCurrency() {
  kCallbacksLog.Debug("GetHardCurrency: 100");
  return 100;
}

Ref<RewardedInterstitialManager> RewardedInterstitialManager::Instance() {
  return Module<ManagerSlot>().instance;
}

void RewardedInterstitialManager::Awake() {
  ManagerSlot& slot = Module<ManagerSlot>();
  // A second manager removes itself before it subscribes, so one closing is not rewarded twice.
  if (slot.instance && slot.instance != this) return Destroy(gameObject());
  slot.instance = this;
  if (popup) popup->SetActive(false);
  for (const Ref<GameObject>& button : closeButtons) {
    // Closing the popup is what pays out the reward prepared when it opened.
    button->GetComponent<ui::Button>()->onClick.Add(this, [this] {
      GiveReward();
      popup->SetActive(false);
    });
  }
  MarletPennon::SubscribeOnInitFinishedEvent(
      this, [this](const MarletPennonInitCallbackResult&) { OnInitFinished(); });
}

void RewardedInterstitialManager::OnInitFinished() {
  _config = MarletPennon::GetItemOrDefault<RewardedInterstitial>();
  if (_config.frequency == 0) {
    kLog.Debug(
        "Frequency is 0, RFS will be disabled.");  // the usual case, with no item: no warning every start
    return Destroy(gameObject());
  }
  kLog.Warning("Config loaded: {}", ToJson(_config).Dump());
  _isReady = true;
  // An OnEnable that came before the config returned early, so the listener has to be added from
  // here.
  OnEnable();
}

void RewardedInterstitialManager::OnEnable() {
  if (!_isReady) return;
  // Removing first keeps a single listener however often this runs; with two, each closing would
  // count twice.
  AdsManager::Interstitial().OnClosed.Remove(this);  // the kit may have finished before this woke
  AdsManager::Interstitial().OnClosed.Add(this, [this] { TryToShow(); });
}

// Interstitials closed while the manager is disabled are not counted.
void RewardedInterstitialManager::OnDisable() { AdsManager::Interstitial().OnClosed.Remove(this); }

std::string RewardedInterstitialManager::Counts() const {
  return fmt::format(" current: {0} - frequency: {1}", _currentInterstitialCount, _config.frequency) +
         fmt::format(" - total popup shown: {0} - bypass after: {1}",
                     Prefs::GetInt(kTotalPopupShownCountKey, 0), _config.bypassAfterPopUpCount);
}

void RewardedInterstitialManager::TryToShow() {
  ++_currentInterstitialCount;
  // Values below 1 mean no limit. The count covers this manager's lifetime, and once it reaches
  // the cap, rewards without a popup stop too.
  if (_config.capping >= 1 && _popupShownCount >= _config.capping) {
    return kLog.Debug("Capping reached: {0} - {1}.", _popupShownCount, _config.capping);
  }
  // With a frequency of 3, the first and second closings end here and the third goes on.
  if (_currentInterstitialCount < _config.frequency) return kLog.Debug("Not showing popup,{}", Counts());
  const int bypass = _config.bypassAfterPopUpCount;
  const int total = Prefs::GetInt(kTotalPopupShownCountKey, 0);
  // -1 shows a popup each time and 0 never does. With 5, totals 0 to 4 show one; from a stored
  // total of 5 on, the reward comes directly.
  const bool showsPopup = bypass == -1 || (bypass != 0 && total < bypass);
  if (showsPopup) {
    kLog.Debug("Showing popup,{}", Counts());
    _currentInterstitialCount = 0;
    ++_popupShownCount;
    // Stored when the popup opens, not when it closes, so a popup cut short by quitting still
    // counts.
    Prefs::SetInt(kTotalPopupShownCountKey, total + 1);
    // Text, icon and amount have to be ready before the popup becomes visible.
    PrepareReward();
    if (popup) popup->SetActive(true);
  } else {
    PrepareReward();
    GiveReward();
    kLog.Debug("Give reward without showing popup,{}", Counts());
  }
}

void RewardedInterstitialManager::PrepareReward() {
  // Type and currency are read with the same index, which moves on only at the end, so both come
  // from one schedule entry.
  const InterstitialRewardType type = _config.GetCurrentRewardType(_currentIndex);
  _currentCurrencyType = _config.GetCurrentCurrencyType(_currentIndex);
  const int softBalance = callbacks ? callbacks->GetSoftCurrency() : 0;
  const int hardBalance = callbacks ? callbacks->GetHardCurrency() : 0;
  if (type == InterstitialRewardType::Absolute) {
    _softCurrency = _config.absoluteRewardSoftCurrency;
    _hardCurrency = _config.absoluteRewardHardCurrency;
  } else {
    // Percent of the balance: 10 percent of 234 is 23.4, rounded to 23. Dividing by 100.0 makes
    // the sum run in double.
    _softCurrency = RoundToInt(_config.relativeRewardSoftCurrency / 100.0 * softBalance);
    _hardCurrency = RoundToInt(_config.relativeRewardHardCurrency / 100.0 * hardBalance);
  }
  // A reward is at least 1, even with a zero config, an empty balance or no callbacks.
  _softCurrency = std::max(_softCurrency, 1);
  _hardCurrency = std::max(_hardCurrency, 1);
  const bool isHard = _currentCurrencyType == InterstitialCurrencyType::Hard;
  if (rewardText)
    rewardText->text(
        WithAmount(isHard ? hardCurrencyText : softCurrencyText, isHard ? _hardCurrency : _softCurrency));
  if (rewardImage) rewardImage->sprite = ui::Icon(isHard ? hardCurrencySprite : softCurrencySprite);
  kLog.Debug("Index: {0} - {1}/{2}", _currentIndex, EnumName(type), EnumName(_currentCurrencyType));
  ++_currentIndex;
}

void RewardedInterstitialManager::GiveReward() {
  // Without callbacks the popup can still show, but nothing is credited.
  if (!callbacks) return;
  if (_currentCurrencyType == InterstitialCurrencyType::Hard) {
    kLog.Debug("Giving: {0} Hard Currency.", _hardCurrency);
    callbacks->AddHardCurrency(_hardCurrency);
  } else {
    kLog.Debug("Giving: {0} Soft Currency.", _softCurrency);
    callbacks->AddSoftCurrency(_softCurrency);
  }
}

}  // namespace toepoke
