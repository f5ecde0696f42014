/*
 * Paces interstitials by comparing the times and counts of earlier ads with the configured delays.
 * Callers report ads shown, games played and changes of pause and focus; the query turns that
 * record into one state without changing it, and AreInterstitialConditionsMet reduces the state to
 * yes or no. The stored first-launch key decides whether the rules for the first interstitial ever
 * apply, and the time played is stored only while they do and a cumulative delay is set.
 */
#include "services/kit/ads/ad_display_conditions.h"

#include "engine/core/enum_names.h"
#include "engine/core/time.h"
#include "engine/platform/prefs.h"
#include "services/kit/marlet_log.h"

namespace toepoke {
namespace {

using enum AdConditionState;

constexpr MarletLogTag kLog{MarletLog::Module::ADS, "AdDisplayConditions"};
/// There once an interstitial has been shown.
constexpr char kFirstAppLaunchKey[] = "MarletPennon.Interstitial.FirstAppLaunch";
constexpr char kTimeSpentKey[] = "MarletPennon.Interstitial.TimeSpentInAppAfterFirstLaunch";
constexpr int kDefaultDelayAfterRewardedVideo = 5;
constexpr float kDefaultAppOpenDelay = 60;

// Zero is kept, as a real choice of no wait; only negative values are replaced.
void DefaultTo(float& delay, float fallback) {
  if (delay < 0) delay = fallback;
}

// False when there has been no such ad, and for a negative delay. For an ad at 100 and a delay of
// 5, 104 is within and 105 no longer is.
bool IsWithin(std::optional<float> moment, float seconds) {
  return moment && Time::unscaledTime() - *moment < seconds;
}

// Measured from the start of the session, so a negative delay is ready at once.
AdConditionState FirstAfter(float delay) {
  return Time::unscaledTime() < delay ? FirstInterstitialTooEarly : FirstInterstitialReadyToShow;
}

}  // namespace

AdDisplayConditions::AdDisplayConditions(InterstitialPacing pacing, AppOpenPacing appOpen)
    : _pacing(pacing), _appOpen(appOpen), _firstEverInterstitialDisplayed(Prefs::HasKey(kFirstAppLaunchKey)) {
  // This field is an int, which DefaultTo cannot take by reference. The other interstitial delays
  // may stay negative, because the query reads that as a condition not set.
  if (_pacing.delayInSecondsBetweenRewardedVideoAndInterstitial == -1) {
    _pacing.delayInSecondsBetweenRewardedVideoAndInterstitial = kDefaultDelayAfterRewardedVideo;
  }
  DefaultTo(_pacing.delayInSecondsBetweenAppOpenAdAndInterstitial, 0);
  DefaultTo(_appOpen.delayInSecondsInBackgroundBeforeAppOpenAd, kDefaultAppOpenDelay);
  DefaultTo(_appOpen.delayInSecondsBetweenAppOpenAds, kDefaultAppOpenDelay);
  DefaultTo(_appOpen.delayInSecondsBetweenInterstitialAndAppOpenAd, 0);
  DefaultTo(_appOpen.delayInSecondsBetweenRewardedVideoAndAppOpenAd, kDefaultDelayAfterRewardedVideo);
  if (!_firstEverInterstitialDisplayed && UsesCumulativeDelay()) {
    _timeSpentInAppSinceFirstLaunch = Prefs::GetFloat(kTimeSpentKey);
  }

  kLog.Debug("{} (first interstitial: {})", InterstitialConditionsToString(),
             _firstEverInterstitialDisplayed);
  kLog.Debug("App open conditions set to: {}/{}/{}/{}", _appOpen.delayInSecondsInBackgroundBeforeAppOpenAd,
             _appOpen.delayInSecondsBetweenAppOpenAds, _appOpen.delayInSecondsBetweenInterstitialAndAppOpenAd,
             _appOpen.delayInSecondsBetweenRewardedVideoAndAppOpenAd);
}

// The order of the checks is the priority: a recent rewarded video or app open ad blocks even the
// first interstitial, and the first-ever rules come before those of the session.
AdConditionState AdDisplayConditions::GetCurrentInterstitialConditionState() const {
  if (IsWithin(_lastRewardedVideoTime, _pacing.delayInSecondsBetweenRewardedVideoAndInterstitial)) {
    return RewardedVideoWasPlayedRecently;
  }
  if (_appOpen.appOpenAdEnabled &&
      IsWithin(_lastAppOpenTime, _pacing.delayInSecondsBetweenAppOpenAdAndInterstitial)) {
    return AppOpenWasPlayedRecently;
  }

  const int sessionDelay = _pacing.delayInSecondsBeforeSessionFirstInterstitial;
  // Both waits must pass. With a cumulative delay of 300 and a session delay of 20, a player with
  // 290 stored seconds has enough in total after 10, but still waits until 20.
  if (!_firstEverInterstitialDisplayed && UsesCumulativeDelay()) {
    const bool hasPlayedEnough =
        GetTotalTimeSpentPlayingInSeconds() >= _pacing.cumulativeDelayInSecondsBeforeFirstInterstitialAd;
    return hasPlayedEnough ? FirstAfter(sessionDelay) : FirstInterstitialTooEarly;
  }
  if (!_firstEverInterstitialDisplayed && _pacing.delayInSecondsBeforeFirstInterstitialAd >= 0) {
    return FirstAfter(_pacing.delayInSecondsBeforeFirstInterstitialAd);
  }
  if (!_firstSessionInterstitialDisplayed) {
    // Without a session delay, the usual gap between interstitials is counted from the start of
    // the session instead.
    return FirstAfter(sessionDelay >= 0 ? sessionDelay : _pacing.delayInSecondsBetweenInterstitialAds);
  }

  // Either enough time or enough games will do. With a gap of 60 and a maximum of 3 games, 40
  // seconds after the last ad 2 games are too few and 3 suffice; from 60 seconds on the games no
  // longer matter.
  if (!IsWithin(_lastInterstitialTime, _pacing.delayInSecondsBetweenInterstitialAds)) {
    return InterstitialReadyToShow;
  }
  return _gamesPlayedSinceLastInterstitial >= _pacing.maxGamesPlayedBetweenInterstitials
             ? EnoughGamesWerePlayed
             : InterstitialTooEarlyAndNotEnoughGamesPlayed;
}

bool AdDisplayConditions::AreInterstitialConditionsMet() const {
  const AdConditionState state = GetCurrentInterstitialConditionState();
  kLog.Debug("Are interstitial conditions met? {} - {:.0f}s and {} games since the last one", EnumName(state),
             Time::unscaledTime() - _lastInterstitialTime.value_or(0), _gamesPlayedSinceLastInterstitial);
  return state == FirstInterstitialReadyToShow || state == EnoughGamesWerePlayed ||
         state == InterstitialReadyToShow;
}

void AdDisplayConditions::InterstitialDisplayed(bool shown) {
  if (!shown) return;
  // Written once, at the first interstitial ever. The constructor looks only at whether the key
  // exists, so the stored 0 has no meaning.
  if (!std::exchange(_firstEverInterstitialDisplayed, true)) Prefs::SetInt(kFirstAppLaunchKey, 0);
  _firstSessionInterstitialDisplayed = true;
  _gamesPlayedSinceLastInterstitial = 0;
  _lastInterstitialTime = Time::unscaledTime();
}

void AdDisplayConditions::RewardedVideoDisplayed(bool completed) {
  if (!completed || !_rewardedVideosDelayFullscreen) return;
  kLog.Debug("Rewarded Videos Delay Fullscreen is enabled. Delaying the next interstitial by {}...",
             _pacing.delayInSecondsBetweenRewardedVideoAndInterstitial);
  _lastRewardedVideoTime = Time::unscaledTime();
}

void AdDisplayConditions::AppOpenDisplayed() { _lastAppOpenTime = Time::unscaledTime(); }

void AdDisplayConditions::OnApplicationPause(bool paused, bool isAdShowing) {
  // A pause or return while an ad is showing neither starts nor stops the background timer.
  if (isAdShowing) return;
  if (paused) {
    _backgroundStartTime = Time::realtimeSinceStartup();
    kLog.Debug("Start pause timer");
  } else if (_backgroundStartTime) {
    _amountOfTimeInBackground = Time::realtimeSinceStartup() - *_backgroundStartTime;
    _backgroundStartTime.reset();
    kLog.Debug("Stop pause timer: total {} s.", std::round(_amountOfTimeInBackground * 100) / 100);
  }
}

void AdDisplayConditions::OnApplicationFocus(bool focused) {
  if (focused || _firstEverInterstitialDisplayed || !UsesCumulativeDelay()) return;
  // Stores the total but leaves `_timeSpentInAppSinceFirstLaunch` alone, so repeated saves count
  // nothing twice: with 100 stored at launch, losing focus at 40 writes 140, and at 70 writes 170.
  Prefs::SetFloat(kTimeSpentKey, GetTotalTimeSpentPlayingInSeconds());
  Prefs::Save();
}

float AdDisplayConditions::GetTotalTimeSpentPlayingInSeconds() const {
  return _timeSpentInAppSinceFirstLaunch + static_cast<float>(Time::realtimeSinceStartup());
}

std::string AdDisplayConditions::InterstitialConditionsToString() const {
  const std::string first =
      UsesCumulativeDelay()
          ? fmt::format("{}(cumulative)", _pacing.cumulativeDelayInSecondsBeforeFirstInterstitialAd)
          : std::to_string(_pacing.delayInSecondsBeforeFirstInterstitialAd);
  return fmt::format("Interstitial conditions set to: {}/{}/{}/{}", first,
                     _pacing.delayInSecondsBeforeSessionFirstInterstitial,
                     _pacing.delayInSecondsBetweenInterstitialAds,
                     _pacing.maxGamesPlayedBetweenInterstitials);
}

}  // namespace toepoke
