/*
 * Follows one ad format from loading to showing by listening to the adapter's callbacks, and sends
 * each step to analytics. Initialize subscribes and asks for the first load; the callbacks then
 * move State, which decides whether an ad may be used. LoadedAdId names the latest load and is
 * copied to DisplayedAdId for the length of a show, so a non-empty DisplayedAdId is what marks an
 * ad as showing. The banner adds a request that can wait for initialisation.
 */
#include "services/kit/ads/base_ad.h"

#include "engine/platform/screen.h"
#include "services/kit/analytics/analytics_manager.h"
#include "services/kit/analytics/analytics_storage.h"
#include "services/kit/marlet_core.h"
#include "services/kit/marlet_log.h"
#include "services/kit/privacy/privacy_utils.h"

namespace toepoke {
namespace {

using enum AdLoadingState;

constexpr MarletLogTag kBannerLog{MarletLog::Module::ADS, "AdsManager.Banner"};

}  // namespace

BaseAd::BaseAd(AdFormat format) : AppVersion(PrivacyUtils::GetAppVersion()), _format(format) {}

void BaseAd::Initialize(IMediationAdapter& adapter) {
  // Enabling a format again leads back here with the same adapter; a second subscription would
  // report each event twice.
  if (MediationAdapter.get() != &adapter) Listen(adapter.callbacks(_format));
  MediationAdapter = adapter;
  if (State == NotInitialized) OnInitialized();
}

void BaseAd::GenerateAdId() { LoadedAdId = NewGuid(); }

MarletAdInfo BaseAd::adInfo() const {
  // Analytics can ask before there is an adapter, for instance when a show is requested too early,
  // and then gets an empty info.
  return MediationAdapter ? MediationAdapter->AdInfo(_format) : MarletAdInfo();
}

void BaseAd::Listen(AdCallbacks& callbacks) {
  // Drops load events that arrive while the format is off. Without this, a load that finishes
  // after Disable would set State to Loaded and bring the format back into use.
  const auto whileInUse = [this](void (BaseAd::*hook)()) {
    return [this, hook] {
      if (State != Disabled && State != NotInitialized) (this->*hook)();
    };
  };
  callbacks.loading.Add(this, whileInUse(&BaseAd::OnLoading));
  callbacks.loaded.Add(this, whileInUse(&BaseAd::OnLoadSuccess));
  callbacks.loadFailed.Add(this, whileInUse(&BaseAd::OnLoadFailed));
  callbacks.impression.Add(
      this, [this] { AnalyticsManager::Instance().OnImpressionTrackedEvent.Invoke(_format, adInfo()); });
  callbacks.clicked.Add(this, [this] { analytics().clicked.Invoke(AnalyticsInfo()); });
  callbacks.reviewed.Add(this,
                         [this](const Json& review) { analytics().adReview.Invoke(AnalyticsInfo(review)); });
}

void BaseAd::OnInitialized() {
  // Must precede LoadNext, which does nothing while State is NotInitialized.
  State = Initialized;
  LoadNext();
}

void BaseAd::OnLoading() {
  State = Loading;
  GenerateAdId();
  LoadingTime.Start();
  analytics().loadRequest.Invoke(AnalyticsInfo(Json::Object().Set("ad_id", LoadedAdId)));
}

void BaseAd::OnLoadSuccess() {
  State = Loaded;
  LoadingTime.Stop();
  analytics().loaded.Invoke(AnalyticsInfo());
}

void BaseAd::OnLoadFailed() {
  // No new load is requested from here.
  State = Failed;
  LoadingTime.Stop();
}

void BaseAd::LoadNext() {
  if (State != Disabled && State != NotInitialized) MediationAdapter->Load(_format);
}

AdAnalyticsEvents& BaseAd::analytics() const { return AnalyticsManager::Instance().AdEvents(_format); }

AdEventAnalyticsInfo BaseAd::AnalyticsInfo(Json properties) const {
  return {.adInfo = adInfo(),
          .appVersion = AppVersion,
          .loadingTimeMilliseconds = LoadingTimeMilliseconds(),
          .placement = Type,
          .adCount = AnalyticsStorageHelper::Instance().GetShowCount(_format),
          .properties = std::move(properties)};
}

void Banner::Show(std::function<void(float)> onBannerDisplayed) {
  if (State == Disabled) return kBannerLog.Debug("Banner has been disabled");
  if (IsShowing()) return kBannerLog.Debug("Banner is already showing");
  if (State == NotInitialized) {
    // Only the latest early request is kept, with its own callback.
    _autoShowAfterInitAction = [this, onBannerDisplayed] { Show(onBannerDisplayed); };
    return kBannerLog.Debug("Banner is not initialized yet");
  }

  kBannerLog.Debug("Showing Banner ...");
  // Stored before the adapter is asked, since the impression that uses it can arrive inside Show.
  _callback = std::move(onBannerDisplayed);
  OnAdShowLifecycleStart();
  if (!MediationAdapter->Show(format(), Type)) OnAdShowLifecycleEnd();
}

void Banner::Hide() {
  // Comes before the checks so that hiding a banner that is still waiting for initialisation
  // cancels its request.
  _autoShowAfterInitAction = {};
  if (State == Disabled) return kBannerLog.Debug("Banner has been disabled");
  if (State == NotInitialized) return kBannerLog.Debug("Banner is not initialized yet");
  if (!IsShowing()) return kBannerLog.Debug("Banner is not displayed");

  kBannerLog.Debug("Hiding banner ...");
  MediationAdapter->HideBanner();
  OnAdShowLifecycleEnd();
}

void Banner::Disable() {
  Hide();
  BaseAd::Disable();
}

void Banner::Listen(AdCallbacks& callbacks) {
  BaseAd::Listen(callbacks);
  callbacks.impression.Add(this, [this] {
    analytics().shown.Invoke(AnalyticsInfo());
    // Taken out as it is used, so later impressions of the same banner do not call it again. At
    // 320 dpi the height is 50 * 320 / 160 = 100 pixels.
    if (const auto callback = std::exchange(_callback, {})) callback(BANNER_HEIGHT * Screen::dpi() / 160);
  });
}

void Banner::OnInitialized() {
  BaseAd::OnInitialized();
  // The base call has already left NotInitialized, so Show goes ahead instead of queueing itself
  // again.
  if (const auto show = std::exchange(_autoShowAfterInitAction, {})) show();
}

}  // namespace toepoke
