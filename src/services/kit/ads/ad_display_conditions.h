#pragma once

#include <optional>
#include <string>

namespace toepoke {

enum class AdConditionState {
  FirstInterstitialReadyToShow,
  FirstInterstitialTooEarly,
  InterstitialTooEarlyAndNotEnoughGamesPlayed,
  EnoughGamesWerePlayed,
  RewardedVideoWasPlayedRecently,
  InterstitialReadyToShow,
  InterstitialWasPlayedRecently,
  AppOpenWasPlayedRecently,
  AppOpenReadyToShow,
  AppOpenTooEarly,
  Disabled,
};

/// -1 stands for the default, or for no such condition.
struct InterstitialPacing {
  /// Seconds of the session before the first interstitial ever.
  int delayInSecondsBeforeFirstInterstitialAd = -1;
  int delayInSecondsBeforeSessionFirstInterstitial = -1;
  int delayInSecondsBetweenInterstitialAds = -1;
  /// After so many games one may come early.
  int maxGamesPlayedBetweenInterstitials = -1;
  int delayInSecondsBetweenRewardedVideoAndInterstitial = -1;
  float delayInSecondsBetweenAppOpenAdAndInterstitial = -1;
  /// Seconds of all sessions together before the first ever; it replaces the first delay.
  int cumulativeDelayInSecondsBeforeFirstInterstitialAd = -1;
};

/// Negative delays stand for the defaults.
struct AppOpenPacing {
  bool appOpenAdEnabled = false;
  float delayInSecondsInBackgroundBeforeAppOpenAd = -1;
  float delayInSecondsBetweenAppOpenAds = -1;
  float delayInSecondsBetweenInterstitialAndAppOpenAd = -1;
  float delayInSecondsBetweenRewardedVideoAndAppOpenAd = -1;
};

/// Decides whether an interstitial may be shown now. Only whether one was ever shown, and the time played
/// until then, outlive the run.
class AdDisplayConditions {
 public:
  explicit AdDisplayConditions(InterstitialPacing pacing, AppOpenPacing appOpen = {});

  AdConditionState GetCurrentInterstitialConditionState() const;
  bool AreInterstitialConditionsMet() const;

  void InterstitialDisplayed(bool shown);
  void RewardedVideoDisplayed(bool completed);
  void AppOpenDisplayed();
  void IncrementGamesPlayed() { ++_gamesPlayedSinceLastInterstitial; }
  void OnApplicationPause(bool paused, bool isAdShowing);
  void OnApplicationFocus(bool focused);

  float GetTotalTimeSpentPlayingInSeconds() const;
  std::string InterstitialConditionsToString() const;
  const AppOpenPacing& appOpenPacing() const { return _appOpen; }

 private:
  bool UsesCumulativeDelay() const { return _pacing.cumulativeDelayInSecondsBeforeFirstInterstitialAd >= 0; }

  InterstitialPacing _pacing;
  AppOpenPacing _appOpen;
  bool _firstEverInterstitialDisplayed;
  bool _firstSessionInterstitialDisplayed = false;
  int _gamesPlayedSinceLastInterstitial = 0;
  std::optional<float> _lastInterstitialTime;
  std::optional<float> _lastRewardedVideoTime;
  std::optional<float> _lastAppOpenTime;
  std::optional<double> _backgroundStartTime;
  bool _rewardedVideosDelayFullscreen = true;
  double _amountOfTimeInBackground = 0;
  float _timeSpentInAppSinceFirstLaunch = 0;
};

}  // namespace toepoke
