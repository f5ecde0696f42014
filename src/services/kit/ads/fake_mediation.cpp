/*
 * Plays placeholder ads through the same adapter interface and callbacks as real mediation. Load
 * reports loading at once and finishes later through FinishLoading, which fills the format's slot;
 * Show uses up that slot and passes the format to the behaviour, which activates a screen. Closing
 * the screen travels back through the stored function to the adapter's callbacks.
 */
#include "services/kit/ads/fake_mediation.h"

#include "engine/ui/controls.h"
#include "services/ad_network/qiv_sdk.h"
#include "services/kit/marlet_core.h"
#include "services/kit/marlet_settings.h"

namespace toepoke {
namespace {

/// The first ad of a format is there in the next frame, and each later one after this long.
constexpr double kReloadSeconds = 0.25;

}  // namespace

void FakeAd::Show(std::function<void(bool)> onClosed) {
  _onClosed = std::move(onClosed);
  gameObject().SetActive(true);
}

void FakeAd::Awake() {
  // The button closes without a reward, even on an ad with a video; only a finished video pays.
  closeButton->onClick.Add(this, [this] { Close(/*isRewarded=*/false); });
  if (video) video->onFinished.Add(this, [this] { Close(/*isRewarded=*/true); });
}

void FakeAd::Close(bool isRewarded) {
  gameObject().SetActive(false);
  // Emptied before the call, so that one closing is reported once and a new show started from the
  // callback keeps its own function.
  if (const auto onClosed = std::exchange(_onClosed, {})) onClosed(isRewarded);
}

void FakeMediationBehaviour::Show(AdFormat format) {
  if (format == AdFormat::Banner) {
    banner->SetActive(true);
  } else {
    // Every other full-screen format, app-open included, shares the interstitial placeholder.
    const bool pays = format == AdFormat::RewardedVideo || format == AdFormat::RewardedInterstitial;
    (pays ? rewardedVideo : interstitial)->Show([this, format](bool isRewarded) {
      // The reward has to come before the dismissal, which is when FullscreenAd decides whether
      // the ad was watched.
      if (isRewarded) Callbacks->callbacks(format).rewarded.Invoke();
      Callbacks->callbacks(format).dismissed.Invoke();
    });
  }
  Callbacks->callbacks(format).impression.Invoke();
}

FakeMediationAdapter::FakeMediationAdapter(Ref<FakeMediationBehaviour> ads) : _ads(ads) {
  if (_ads) _ads->Callbacks = this;
}

MarletAdInfo FakeMediationAdapter::BuildFakeAdInfo(double adRevenue) {
  MarletAdInfo info;
  info.Id = NewGuid();
  info.AdUnit = info.AdNetworkName = info.AdNetworkPlacementId = "fake";
  info.Country = info.WaterfallTestName = info.Creative = "fake";
  info.Revenue = adRevenue;
  return info;
}

void FakeMediationAdapter::Initialize(const AdsKeys& keys, bool consent, bool isCcpaApplicable,
                                      std::function<void()> onInitialized) {
  // The publisher's own network starts with the placeholders as it does with real ads.
  QivSdk::SetExtraParameter("ads_enforcement", "false");
  QivSdk::SetHasUserConsent(consent);
  // Consent overrides the opt-out: it is set only where the law applies and consent was not given.
  QivSdk::SetDoNotSell(isCcpaApplicable && !consent);
  QivSdk::Initialize();
  // Without placeholders all slots stay disabled and each load fails, yet the callback below still
  // runs and the formats start.
  if (_ads) {
    SlotOf(AdFormat::Banner).isEnabled = true;
    SlotOf(AdFormat::Interstitial).isEnabled = keys.enableFakeInterstitialAds;
    SlotOf(AdFormat::RewardedVideo).isEnabled = keys.enableFakeRewardedVideoAds;
    SlotOf(AdFormat::RewardedInterstitial).isEnabled = true;
    SlotOf(AdFormat::AppOpen).isEnabled = keys.enableFakeAppOpenAds;
  }
  onInitialized();
}

void FakeMediationAdapter::Load(AdFormat format) {
  callbacks(format).loading.Invoke();
  // An info gets its id on the first successful load, so after a failure the next load still
  // counts as the first.
  const bool isFirst = SlotOf(format).info.Id.empty();
  After(this, RealSeconds(isFirst ? 0 : kReloadSeconds), [this, format] { FinishLoading(format); });
}

bool FakeMediationAdapter::Show(AdFormat format, const std::string&) {
  if (!_ads) return false;
  // A full-screen ad is spent by showing it and needs another load. The banner can be shown and
  // hidden repeatedly without one.
  if (format != AdFormat::Banner && !std::exchange(SlotOf(format).isReady, false)) return false;
  _ads->Show(format);
  return true;
}

void FakeMediationAdapter::HideBanner() {
  if (_ads) _ads->banner->SetActive(false);
}

void FakeMediationAdapter::FinishLoading(AdFormat format) {
  Slot& slot = SlotOf(format);
  if (!slot.isEnabled) return callbacks(format).loadFailed.Invoke({204, "No fake ad for this format", 0, ""});
  // Both fields are set before the event, because its listeners ask IsReady and AdInfo straight
  // away.
  slot.isReady = true;
  slot.info = BuildFakeAdInfo(0);
  callbacks(format).loaded.Invoke();
}

}  // namespace toepoke
