#include "services/kit/ads/fake_mediation.h"

#include "engine/ui/controls.h"
#include "services/kit/marlet_core.h"
#include "services/kit/marlet_settings.h"

namespace toepoke {
namespace {

/// The first ad of a format is there in the next frame, and each later one after this long.
constexpr double kReloadSeconds = 0.25;

}  // namespace

void FakeAd::Show(AdCallbacks& callbacks) {
  _callbacks = &callbacks;
  gameObject().SetActive(true);
}

void FakeAd::Awake() {
  closeButton->onClick.Add(this, [this] { Close(/*isRewarded=*/false); });
  if (video) video->onFinished.Add(this, [this] { Close(/*isRewarded=*/true); });
}

void FakeAd::Close(bool isRewarded) {
  AdCallbacks* callbacks = std::exchange(_callbacks, nullptr);
  if (!callbacks) return;
  gameObject().SetActive(false);
  if (isRewarded) callbacks->rewarded.Invoke();
  callbacks->dismissed.Invoke();
}

MarletAdInfo FakeMediationAdapter::BuildFakeAdInfo(double adRevenue) {
  MarletAdInfo info;
  info.Id = NewGuid();
  info.AdUnit = info.AdNetworkName = info.AdNetworkPlacementId = "fake";
  info.Country = info.WaterfallTestName = info.Creative = "fake";
  info.Revenue = adRevenue;
  return info;
}

void FakeMediationAdapter::Initialize(const AdsKeys& keys, bool, bool, std::function<void()> onInitialized) {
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
  const bool isFirst = SlotOf(format).info.Id.empty();
  After(this, RealSeconds(isFirst ? 0 : kReloadSeconds), [this, format] { FinishLoading(format); });
}

bool FakeMediationAdapter::Show(AdFormat format, const std::string&) {
  if (!_ads) return false;
  if (format == AdFormat::Banner) {
    _ads->banner->SetActive(true);
  } else {
    if (!std::exchange(SlotOf(format).isReady, false)) return false;
    const bool isRewarded = format == AdFormat::RewardedVideo || format == AdFormat::RewardedInterstitial;
    (isRewarded ? _ads->rewardedVideo : _ads->interstitial)->Show(callbacks(format));
  }
  callbacks(format).impression.Invoke();
  return true;
}

void FakeMediationAdapter::HideBanner() {
  if (_ads) _ads->banner->SetActive(false);
}

void FakeMediationAdapter::FinishLoading(AdFormat format) {
  Slot& slot = SlotOf(format);
  if (!slot.isEnabled) return callbacks(format).loadFailed.Invoke({204, "No fake ad for this format", 0, ""});
  slot.isReady = true;
  slot.info = BuildFakeAdInfo(0);
  callbacks(format).loaded.Invoke();
}

}  // namespace toepoke
