/*
 * Runs a full-screen show from request to callback. Each format's Show either refuses, offers a
 * backup or calls Present, after which the adapter's dismissal or failure event ends the ad. With
 * pairing on, a watched ad that reaches the frequency keeps the show busy while
 * ShowSecondWhenLoaded waits for another, which goes through Present again. Either way
 * TriggerCallback closes the show, resets its state and answers the caller.
 */
#include "services/kit/ads/fullscreen_ads.h"

#include "services/kit/ads/ads_manager.h"
#include "services/kit/analytics/analytics_manager.h"
#include "services/kit/analytics/analytics_storage.h"
#include "services/kit/marlet_core.h"
#include "services/kit/marlet_log.h"

namespace toepoke {
namespace {

using enum AdLoadingState;

constexpr MarletLogTag kInterstitialLog{MarletLog::Module::ADS, "AdsManager.Interstitial"};
constexpr MarletLogTag kRewardedLog{MarletLog::Module::ADS, "AdsManager.RewardedVideo"};

const MarletLogTag& LogOf(AdFormat format) {
  return format == AdFormat::Interstitial ? kInterstitialLog : kRewardedLog;
}

// Answers a request that never became a show: nothing is marked busy and OnClosed is not raised.
void Refuse(const MarletLogTag& log, std::string_view reason, const FullscreenAd::Callback& onComplete) {
  log.Debug("{}", reason);
  if (onComplete) onComplete(false);
}

}  // namespace

void FullscreenAd::Present(Callback onComplete, std::string tag) {
  // Counted first, because the analytics info built below includes the show count.
  AnalyticsStorageHelper::Instance().IncrementShowCount(format());
  ReportTrigger(tag, /*shown=*/true);
  Type = std::move(tag);
  _callback = std::move(onComplete);
  _isBusy = true;
  // An interstitial counts as watched from the start, while a rewarded format has to wait for the
  // rewarded event.
  _isWatched = format() == AdFormat::Interstitial;
  // The loaded ad is now used up. IsLoaded stays false until the next load succeeds, which the
  // wait for a second ad relies on, and listeners of OnShow already see the change.
  State = Initialized;
  OnAdShowLifecycleStart();
  OnShow.Invoke();

  if (!MediationAdapter->Show(format(), Type)) {
    // Uses the same clean-up as a failure event. If that event has already arrived, IsShowing is
    // false and this call does nothing.
    return OnShowFailed({-1, "The mediation refused to show", 0, ""});
  }
  if (!IsShowing()) return;  // it failed at once
  analytics().shown.Invoke(AnalyticsInfo());
  // Tells whether this ad, once watched, will be followed by a second. With a frequency of 3 and
  // two ads counted, 2 + 1 >= 3 holds, so the loading screen is put up now to cover the gap after
  // the ad.
  if (_pairing && !_isSecond && _triggered + 1 >= _pairing->frequency) {
    AdsManager::Instance().ShowLoadingAdScreen(true);
    MeasureDismissDelay();
  }
}

void FullscreenAd::ReportTrigger(const std::string& tag, bool shown) const {
  AdEventAnalyticsInfo info = AnalyticsInfo(Json::Object().Set("shown", shown));
  // Type still holds the placement of the last show, so the requested one replaces it.
  info.placement = tag;
  analytics().triggered.Invoke(info);
}

void FullscreenAd::ShowBackup(Callback onComplete) {
  AdsManager::Instance().backupAds().Show(format(), [this, onComplete = std::move(onComplete)](bool outcome) {
    NoteDisplayed(outcome);
    if (onComplete) onComplete(outcome);
  });
}

void FullscreenAd::Listen(AdCallbacks& callbacks) {
  BaseAd::Listen(callbacks);
  callbacks.rewarded.Add(this, [this] { _isWatched = true; });
  callbacks.showFailed.Add(this, &FullscreenAd::OnShowFailed);
  callbacks.dismissed.Add(this, [this] {
    // The game's own callback runs inside OnDismissed; an exception from it is logged here instead
    // of passing into the adapter.
    try {
      OnDismissed();
    } catch (const std::exception& error) {
      LogOf(format()).Error("Error trying to dismiss {} ad : {}",
                            format() == AdFormat::Interstitial ? "interstitial" : "rewarded", error.what());
    }
  });
}

void FullscreenAd::OnDismissed() {
  // Ignores a dismissal once the show has failed or ended, which keeps the callback from running
  // twice.
  if (!IsShowing()) return;
  IAnalyticStorage& storage = AnalyticsStorageHelper::Instance();
  if (_isWatched) storage.IncrementWatchedCount(format());
  analytics().dismissed.Invoke({AnalyticsInfo(), _isWatched, storage.GetWatchedCount(format())});
  OnAdShowLifecycleEnd();
  // Requested before the pairing is decided, because this load also supplies the second ad.
  LoadNext();

  // Gathers the result over a pair: if the first ad was watched and the second was not, the caller
  // still gets true.
  _outcome |= _isWatched;
  if (_isWatched) ++_triggered;
  // Only a dismissed second ad restarts the count. After a timeout or a failed show it stays at or
  // above the frequency, so the next watched ad tries for a pair again.
  if (_isSecond) _triggered = 0;
  if (_pairing && !_isSecond && _isWatched && _triggered >= _pairing->frequency) {
    ShowSecondWhenLoaded();
  } else {
    TriggerCallback();
  }
}

void FullscreenAd::OnShowFailed(const MarletErrorAdInfo& error) {
  if (!IsShowing()) return;
  const Json messages = Json::Object()
                            .Set("error_code", error.ErrorCode)
                            .Set("error_message", error.ErrorMessage)
                            .Set("ad_network_error_code", error.AdNetworkErrorCode)
                            .Set("ad_network_error_message", error.AdNetworkErrorMessage);
  analytics().showFailed.Invoke(AnalyticsInfo(messages));
  MarletPennonCore::GetCrashReport().SetCustomData("error_message", error.ErrorMessage);
  MarletPennonCore::GetCrashReport().SetCustomData("ad_network_error_message", error.AdNetworkErrorMessage);
  OnAdShowLifecycleEnd();
  LoadNext();
  // _outcome is left as it was: false for a single ad, even an interstitial that was marked as
  // watched, but true if the first of a pair had been watched.
  TriggerCallback();
}

// Adds up the time in which the game is running although the ad still counts as showing.
// ShowSecondWhenLoaded charges it against the timeout, since the player has already waited that
// long.
Task<> FullscreenAd::MeasureDismissDelay() {
  _dismissDelay = 0;
  while (IsShowing()) {
    co_await NextFrame();
    // An ad that suspends the game shows as one long frame, and one that the game draws is no delay either.
    if (Time::unscaledDeltaTime() < 1 && !MediationAdapter->IsDrawnByGame()) {
      _dismissDelay += Time::unscaledDeltaTime();
    }
  }
  LogOf(format()).Warning("{} dismiss delay: {:.2f}s", abbreviation(), _dismissDelay);
}

Task<> FullscreenAd::ShowSecondWhenLoaded() {
  float waited = 0;
  do {
    co_await NextFrame();
    waited += Time::unscaledDeltaTime();
    // With a timeout of 3 seconds and a dismiss delay of 1.2, about 1.8 seconds remain for
    // loading. The limit is checked before IsLoaded, so an ad that turns up in the frame that
    // passes it is not shown.
    if (waited + _dismissDelay > _pairing->timeOut) {
      LogOf(format()).Warning("Second {} loading timeout", abbreviation());
      co_return TriggerCallback();
    }
  } while (!IsLoaded());

  LogOf(format()).Warning("Second {} loaded in: {:.2f}s", abbreviation(), waited);
  _isSecond = true;
  // Present stores the callback again, so the caller hears once, after the second ad.
  Present(std::move(_callback), "two_ads_in_a_row");
}

void FullscreenAd::TriggerCallback() {
  AdsManager::Instance().ShowLoadingAdScreen(false);
  // The state is cleared and the conditions are told before the callback runs, so the callback can
  // start another show and have it judged by up-to-date pacing.
  _isSecond = _isBusy = false;
  const bool outcome = std::exchange(_outcome, false);
  NoteDisplayed(outcome);
  if (const Callback callback = std::exchange(_callback, {})) callback(outcome);
  OnClosed.Invoke();
}

void Interstitial::Show(Callback onComplete, bool ignoreConditions, const std::string& tag) {
  const MarletLogTag& log = kInterstitialLog;
  const AdsManager& ads = AdsManager::Instance();
  if (State == Disabled) return Refuse(log, "Interstitial has been disabled.", onComplete);
  if (ads.IsFullscreenAdBusy()) return Refuse(log, "Another ad is showing.", onComplete);

  const bool mayShow = ignoreConditions || ads.AreInterstitialConditionsMet();
  // Before initialisation, unmet conditions do not end the request here; it goes on to be reported
  // as a trigger that was not shown, and then gets false without a backup.
  if (State != NotInitialized && !mayShow) {
    return Refuse(log, "Interstitial ad display conditions not met.", onComplete);
  }
  if (IsLoaded()) {
    log.Debug("Displaying an interstitial ad ...");
    return Present(std::move(onComplete), tag);
  }

  log.Debug("{}", State == NotInitialized ? "Interstitial is not initialized yet"
                                          : "Interstitial ad is not loaded yet.");
  ReportTrigger(tag, /*shown=*/false);
  if (mayShow) return ShowBackup(std::move(onComplete));
  if (onComplete) onComplete(false);
}

void Interstitial::NoteDisplayed(bool shown) {
  if (AdDisplayConditions* conditions = AdsManager::Instance().displayConditions()) {
    conditions->InterstitialDisplayed(shown);
  }
}

void RewardedAd::Disable() {
  // State changes first, so that listeners asking for availability already get the disabled
  // answer.
  FullscreenAd::Disable();
  onChanged.Invoke();
}

void RewardedAd::Listen(AdCallbacks& callbacks) {
  FullscreenAd::Listen(callbacks);
  const auto announce = [this] { onChanged.Invoke(); };
  callbacks.loaded.Add(this, announce);
  callbacks.loadFailed.Add(this, announce);
  // Present raises OnShow after State has left Loaded, so this announces that the ad has been
  // used.
  OnShow.Add(this, announce);
}

void RewardedAd::NoteDisplayed(bool completed) {
  // Backup ads end here too, so a completed one also counts as a used rewarded video.
  if (completed) AnalyticsStorageHelper::Instance().IncreaseRvUsed();
  if (AdDisplayConditions* conditions = AdsManager::Instance().displayConditions()) {
    conditions->RewardedVideoDisplayed(completed);
  }
}

void RewardedInterstitialVideo::Show(Callback onComplete, const std::string& tag) {
  // Does not check for other busy ads; RewardedVideo::Show does that before handing a request
  // over.
  if (!IsLoaded()) return Refuse(kRewardedLog, "Rewarded interstitial is not loaded.", onComplete);
  Present(std::move(onComplete), tag);
}

RewardedVideo::RewardedVideo() : RewardedAd(AdFormat::RewardedVideo) {
  // Also runs for changes in the rewarded interstitial, which the manager forwards. The event
  // carries the current availability, whether or not it differs from the last one.
  onChanged.Add(this,
                [this] { OnRewardedVideoAvailabilityChangeEvent.Invoke(IsAvailable(/*showLogs=*/true)); });
}

void RewardedVideo::Show(Callback onComplete, const std::string& tag) {
  AdsManager& ads = AdsManager::Instance();
  if (State == Disabled) return Refuse(kRewardedLog, DescribeState(), onComplete);
  if (ads.IsFullscreenAdBusy()) return Refuse(kRewardedLog, "Another ad is showing.", onComplete);
  // Checked before the video's own state, so a replacement can step in even while the video is
  // loading or has failed.
  if (const std::string_view reason = ReasonToReplace(); !reason.empty()) {
    kRewardedLog.Debug("Displaying Interstitial instead because: {}", reason);
    return AdsManager::RewardedInterstitialVideo().Show(std::move(onComplete), tag);
  }

  kRewardedLog.Debug("{}", DescribeState());
  if (IsLoaded()) return Present(std::move(onComplete), tag);
  ReportTrigger(tag, /*shown=*/false);
  if (!ads.backupAds().IsAvailable()) OnRewardedVideoNotAvailableEvent.Invoke();
  ShowBackup(std::move(onComplete));
}

bool RewardedVideo::IsAvailable(bool showLogs) const {
  if (showLogs) kRewardedLog.Debug("{}", DescribeState());
  if (State == Disabled) return false;
  // Accepts the same three sources that Show tries: the video, its replacement and a backup.
  // Disabling the format rules out all of them.
  return IsLoaded() || !ReasonToReplace().empty() || AdsManager::Instance().backupAds().IsAvailable();
}

void RewardedVideo::OnButtonShown(const std::string& rewardedType) const {
  AdEventAnalyticsInfo info = AnalyticsInfo(Json::Object().Set("available", IsAvailable()));
  info.placement = rewardedType;
  analytics().buttonShown.Invoke(info);
}

std::string_view RewardedVideo::ReasonToReplace() const {
  const AdsManager& ads = AdsManager::Instance();
  const BaseAd& other = AdsManager::RewardedInterstitialVideo();
  if (!other.IsLoaded()) return "";
  if (!IsLoaded()) return ads.replacesRewardedIfNotLoaded() ? "no rewarded video is loaded" : "";
  // Only strictly higher revenue wins: 0.03 against 0.02 replaces the video, while equal amounts
  // keep it.
  return ads.replacesRewardedOnCpm() && other.adInfo().Revenue > adInfo().Revenue ? "it pays more" : "";
}

std::string_view RewardedVideo::DescribeState() const {
  switch (State) {
    case Disabled: return "Rewarded video is disabled.";
    case NotInitialized: return "Rewarded video is not initialized yet";
    case Loading: return "Rewarded video is loading.";
    case Failed: return "Rewarded video loading failed.";
    case Initialized: return "Rewarded video is initialized but there is no ad loaded.";
    case Loaded: break;
  }
  // State alone does not settle it, since IsLoaded also asks the adapter whether the ad is still
  // ready.
  return IsLoaded() ? "Rewarded video is ready to show." : "Rewarded video is not available.";
}

}  // namespace toepoke
