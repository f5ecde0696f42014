#pragma once

#include <memory>
#include <optional>

#include "services/kit/ads/ad_display_conditions.h"
#include "services/kit/ads/ad_screens.h"
#include "services/kit/ads/fullscreen_ads.h"
#include "services/kit/marlet_settings.h"

namespace toepoke {

class FakeMediationBehaviour;

/// The kit's ads, a module: one object for each format, the mediation behind them and the pacing.
class AdsManager : public Object {
 public:
  /// The placeholder ads; empty unless the kit's object has any.
  Ref<FakeMediationBehaviour> fakeAdsManager;

  AdsManager();

  static AdsManager& Instance();
  static toepoke::Banner& Banner() { return Instance()._banner; }
  static toepoke::Interstitial& Interstitial() { return Instance()._interstitial; }
  static toepoke::RewardedVideo& RewardedVideo() { return Instance()._rewardedVideo; }
  static toepoke::RewardedInterstitialVideo& RewardedInterstitialVideo() {
    return Instance()._rewardedInterstitialVideo;
  }

  /// Takes the place of the one that the settings would select.
  void SetMediationAdapter(std::unique_ptr<IMediationAdapter> adapter) {
    _mediationAdapter = std::move(adapter);
  }
  /// The screens that the ads use are looked for beneath `kitObject`.
  void SelectMediation(const MarletSettings& settings, GameObject& kitObject);
  /// Starts the mediation, and the formats when it is ready.
  void Initialize(bool consent, bool isCcpaApplicable);
  void UpdateConsent(bool consent, bool isCcpaApplicable);
  /// Before the mediation has started, the value is kept until it has.
  void SetMuted(bool isMuted);

  /// Replaces the conditions, keeping their app-open settings.
  void SetInterstitialAdsDisplayConditions(const InterstitialPacing& pacing);
  /// Null while none are set.
  AdDisplayConditions* displayConditions() { return _adDisplayConditions ? &*_adDisplayConditions : nullptr; }
  /// True while none are set.
  bool AreInterstitialConditionsMet() const;
  void IncrementGamesPlayed();

  void OnApplicationPause(bool paused);
  void OnApplicationFocus(bool focused);

  /// Whether a full-screen ad of any kind has yet to call back.
  bool IsFullscreenAdBusy() const;
  void ShowLoadingAdScreen(bool isShown);
  BackupAds& backupAds() { return _backupAds; }
  bool replacesRewardedOnCpm() const { return _enableReplaceRewardedOnCpm; }
  bool replacesRewardedIfNotLoaded() const { return _enableReplaceRewardedIfNotLoaded; }

 private:
  void OnMediationInitialized();

  std::unique_ptr<IMediationAdapter> _mediationAdapter;
  toepoke::Banner _banner;
  toepoke::Interstitial _interstitial;
  toepoke::RewardedVideo _rewardedVideo;
  toepoke::RewardedInterstitialVideo _rewardedInterstitialVideo;
  BaseAd _mrec{AdFormat::Mrec};
  BaseAd _nativeAds{AdFormat::Native};
  BaseAd _appOpen{AdFormat::AppOpen};
  BackupAds _backupAds;
  Ref<BackupAdsCanvas> _backupAdsCanvas;
  Ref<LoadingAdScreen> _loadingAdScreen;

  bool _enableReplaceRewardedOnCpm = false;
  bool _enableReplaceRewardedIfNotLoaded = false;
  std::optional<AdDisplayConditions> _adDisplayConditions;
  AdsKeys _currentAdKeys;
  std::optional<bool> _newMuteValue;
  bool _isMediationInitialized = false;
};

}  // namespace toepoke
