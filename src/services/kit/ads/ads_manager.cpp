/*
 * Ties the ad formats to one mediation adapter and passes the app's events on to the pacing
 * conditions. SelectMediation comes before Initialize, which uses the adapter and the keys;
 * Initialize gives the adapter a callback, and OnMediationInitialized then starts the formats. The
 * full-screen formats turn back to this object to ask whether another is busy and whether pacing
 * allows a show, and to reach the backup ads and the loading screen.
 */
#include "services/kit/ads/ads_manager.h"

#include "engine/core/engine.h"
#include "services/kit/ads/fake_mediation.h"
#include "services/kit/ads/mediation_kit_adapter.h"
#include "services/kit/analytics/analytics_session.h"
#include "services/kit/marlet_tune.h"

namespace toepoke {

AdsManager::AdsManager() {
  // A rewarded interstitial can replace a rewarded video, so a change in one may change the
  // availability of the other. Listeners need to follow only the rewarded video's event.
  _rewardedInterstitialVideo.onChanged.Add(this, [this] { _rewardedVideo.onChanged.Invoke(); });
}

AdsManager& AdsManager::Instance() { return Module<AdsManager>(); }

void AdsManager::SelectMediation(const MarletSettings& settings, GameObject& kitObject) {
  _currentAdKeys = settings.Ads;
  _enableReplaceRewardedOnCpm = settings.EnableReplaceRewardedOnCpm;
  _enableReplaceRewardedIfNotLoaded = settings.EnableReplaceRewardedIfNotLoaded;
  fakeAdsManager = kitObject.GetComponentInChildren<FakeMediationBehaviour>();
  _loadingAdScreen = kitObject.GetComponentInChildren<LoadingAdScreen>(Inactive::Include);
  if (settings.EnableBackupAds) {
    _backupAdsCanvas = kitObject.GetComponentInChildren<BackupAdsCanvas>(Inactive::Include);
  }

  // An adapter that was set beforehand is kept, but the keys, switches and screens above are still
  // taken from the settings.
  if (_mediationAdapter) return;
  if (settings.Ads.enableFakeAds) {
    _mediationAdapter = std::make_unique<FakeMediationAdapter>(fakeAdsManager);
  } else {
    _mediationAdapter =
        std::make_unique<MediationKitAdapter>(OutsideAdKits::StandIns(), settings.HeaderBiddingKey);
  }
}

void AdsManager::Initialize(bool consent, bool isCcpaApplicable) {
  const auto pairs = Module<MarletTune>().GetItemOrDefault<TwoAdsInARow>();
  if (pairs.fsIsEnabled) _interstitial.ShowInPairs(pairs.fsFrequency, pairs.timeOut);
  if (pairs.rvIsEnabled) _rewardedVideo.ShowInPairs(pairs.rvFrequency, pairs.timeOut);

  AdsKeys& keys = _currentAdKeys;
  // The threshold itself still counts as new: with 5, session 5 gets the primary units and session
  // 6 the secondary ones. Zero keeps everyone on the primary units.
  const bool isVeteran = keys.sessionCountThreshold > 0 &&
                         AnalyticsSessionManager::Instance().SessionInfo().count > keys.sessionCountThreshold;
  keys.AdUnits = isVeteran ? keys.secondaryAdUnits : keys.primaryAdUnits;
  // The adapter may call back before this call returns, as the fake one does, so the units and the
  // pairing have to be in place by now.
  _mediationAdapter->Initialize(keys, consent, isCcpaApplicable, [this] { OnMediationInitialized(); });
  _backupAds.Initialize(_backupAdsCanvas);
}

void AdsManager::UpdateConsent(bool consent, bool isCcpaApplicable) {
  _mediationAdapter->SetConsent(consent, isCcpaApplicable);
}

void AdsManager::SetMuted(bool isMuted) {
  _newMuteValue = isMuted;
  if (_isMediationInitialized) _mediationAdapter->SetMuted(isMuted);
}

void AdsManager::SetInterstitialAdsDisplayConditions(const InterstitialPacing& pacing) {
  // Copied out first, because emplace destroys the old conditions before it builds the new ones.
  const AppOpenPacing appOpen =
      _adDisplayConditions ? _adDisplayConditions->appOpenPacing() : AppOpenPacing{};
  _adDisplayConditions.emplace(pacing, appOpen);
}

bool AdsManager::AreInterstitialConditionsMet() const {
  return !_adDisplayConditions || _adDisplayConditions->AreInterstitialConditionsMet();
}

void AdsManager::IncrementGamesPlayed() {
  if (_adDisplayConditions) _adDisplayConditions->IncrementGamesPlayed();
}

void AdsManager::OnApplicationPause(bool paused) {
  if (_adDisplayConditions) _adDisplayConditions->OnApplicationPause(paused, IsFullscreenAdBusy());
}

void AdsManager::OnApplicationFocus(bool focused) {
  if (_adDisplayConditions) _adDisplayConditions->OnApplicationFocus(focused);
}

bool AdsManager::IsFullscreenAdBusy() const {
  return _interstitial.IsBusy() || _rewardedVideo.IsBusy() || _rewardedInterstitialVideo.IsBusy() ||
         _backupAds.IsShowing();
}

void AdsManager::ShowLoadingAdScreen(bool isShown) {
  if (_loadingAdScreen) _loadingAdScreen->gameObject().SetActive(isShown);
}

void AdsManager::OnMediationInitialized() {
  // Has to be set before SetMuted runs, which otherwise would only store the value again.
  _isMediationInitialized = true;
  if (_newMuteValue) SetMuted(*_newMuteValue);

  IMediationAdapter& adapter = *_mediationAdapter;
  _banner.Initialize(adapter);
  _interstitial.Initialize(adapter);
  _rewardedVideo.Initialize(adapter);
  // Left uninitialised, the format never counts as loaded, so the rewarded video finds no
  // replacement.
  if (_enableReplaceRewardedOnCpm || _enableReplaceRewardedIfNotLoaded) {
    _rewardedInterstitialVideo.Initialize(adapter);
  }

  const AdUnits& units = _currentAdKeys.AdUnits;
  if (!units.mrec.empty()) _mrec.Initialize(adapter);
  if (!units.native.empty()) _nativeAds.Initialize(adapter);
  // Placeholders need no ad unit, so the switch for fake ads is enough here.
  if (!units.appOpen.empty() || _currentAdKeys.enableFakeAppOpenAds) _appOpen.Initialize(adapter);
}

}  // namespace toepoke
