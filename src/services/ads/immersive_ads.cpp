/*
 * Preloads one immersive ad and hands it to a spawner in the scene, all behind the remote switch.
 * The UI object's `Start` calls `Preload`, whose loader answers through `loaded`; `OnAdLoaded`
 * then wires the ad's events to the status, the log and the analytics, parks the ad and raises
 * `_isPreloaded`. A spawner waits for that flag, places the ad and gives it to `DestroyAd` when it
 * goes itself. Later requests reuse the loader, so `Preload` must come first.
 */
#include "services/ads/immersive_ads.h"

#include "engine/di/container.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "framework/remote_config/ads.h"
#include "services/kit/analytics/analytics_backends.h"

namespace toepoke {
namespace {

/// The mobile-ads account's settings.
constexpr char kImmersiveAdUnitId[] = "toepoke-immersive-square";
constexpr char kTestDeviceId[] = "toepoke-test-device";

const Vec3 kSpawnPosition{0, 0.102f, 0.175f};
constexpr float kSpawnScale = 1.12f;

// Held by `Module`, so that the static methods of `MobileAds` share one instance.
struct MobileAdsState {
  std::vector<std::string> testDeviceIds;
  bool isInitialized = false;
  bool isImmersiveModuleInitialized = false;
};

bool IsEnabled() { return Remote<GoogleImmersiveAdsConfig>().isEnabled; }

void RaiseStatus(const std::string& status) { GoogleImmersiveAdsPreloader::AdStatusUpdated().Invoke(status); }

}  // namespace

void InGameAd::Click() {
  clicked.Invoke();
  nativeAdOpening.Invoke();
}

// Returns a reference, so that the builder can be assigned through it. The local type gives
// `Module` a slot of its own.
std::function<Ref<InGameAd>()>& ImmersiveAdLoader::BuildAd() {
  struct Recipe {
    std::function<Ref<InGameAd>()> build;
  };
  return Module<Recipe>().build;
}

void ImmersiveAdLoader::LoadAd() {
  // The builder is read when the delay ends, so one set in the meantime still counts. With none,
  // the load fails with "No fill".
  After(this, RealSeconds(0.2), [this] {
    const auto& build = BuildAd();
    if (!build) return loadFailed.Invoke("No fill");
    loaded.Invoke(build());
  });
}

void MobileAds::SetTestDeviceIds(std::vector<std::string> ids) {
  Module<MobileAdsState>().testDeviceIds = std::move(ids);
}

void MobileAds::Initialize(std::function<void()> onInitialized) {
  Module<MobileAdsState>().isInitialized = true;
  if (onInitialized) onInitialized();
}

bool MobileAds::isImmersiveModuleInitialized() {
  return Module<MobileAdsState>().isImmersiveModuleInitialized;
}

void InitializeGoogleMobileAdsSystem::Initialize() {
  if (!IsEnabled()) return;
  MobileAds::SetTestDeviceIds({kTestDeviceId});
  // The callback runs before `Initialize` returns, so the flag is already set when this system is
  // done.
  MobileAds::Initialize([] { Module<MobileAdsState>().isImmersiveModuleInitialized = true; });
}

Event<const std::string&>& GoogleImmersiveAdsPreloader::AdStatusUpdated() {
  struct Status {
    Event<const std::string&> event;
  };
  return Module<Status>().event;
}

// Drops the listeners already there: one that is to hear the statuses must be added after this.
void GoogleImmersiveAdsPreloader::Awake() { AdStatusUpdated().Clear(); }

void GoogleImmersiveAdsPreloader::Preload(std::vector<Ref<GameObject>> uiObjects) {
  RaiseStatus("Preload method called");
  adUnit = kImmersiveAdUnitId;
  adLoader = std::make_shared<ImmersiveAdLoader>(adUnit, std::move(uiObjects));
  // Added once per loader: `CallNewAdRequest` loads through the same one, and these handlers serve
  // its loads too.
  adLoader->loaded.Add(this, &GoogleImmersiveAdsPreloader::OnAdLoaded);
  adLoader->loadFailed.Add(this, [](const std::string& message) {
    RaiseStatus("Ad Load Failed: " + message);
    Log::Info("Immersive in-game ad load failed: {}.", message);
  });
  adLoader->LoadAd();
}

void GoogleImmersiveAdsPreloader::CallNewAdRequest() {
  if (adLoader) adLoader->LoadAd();
}

void GoogleImmersiveAdsPreloader::OnAdLoaded(Ref<InGameAd> ad) {
  RaiseStatus("Ad Loaded");
  Log::Info("Immersive in-game ad loaded.");
  // A parked ad that nobody took would otherwise stay for the rest of the run.
  if (_inGameAd && _inGameAd->transform().parent() == transform()) DestroyAd(_inGameAd);
  _inGameAd = ad;
  if (ad->transform().childCount() > 0) {
    ad->transform().GetChild(0).SetLocalZ(0.1f);
  }
  ad->clicked.Add(this, [] {
    RaiseStatus("Ad Clicked");
    Log::Info("Immersive in-game display ad click recorded.");
  });
  ad->impression.Add(this, [] {
    RaiseStatus("On immersion");
    MarletAnalyticsWrapper::TrackCustomEvent("iig_immersed", Json::Object());
  });
  ad->clicked.Add(this, [] {
    RaiseStatus("On ad clicked");
    MarletAnalyticsWrapper::TrackCustomEvent("iig_clicked", Json::Object());
  });
  ad->paid.Add(this, [](const AdValue& value) {
    RaiseStatus("On paid event");
    Json data = Json::Object();
    // Micros to whole units: 12,500 becomes 0.0125. The cast comes first, since integer division
    // would give 0.
    data.Set("publisher_revenue", static_cast<double>(value.valueMicros) / 1'000'000);
    data.Set("adunit_format", "google_iig_ads");
    data.Set("currency", value.currencyCode);
    data.Set("precision", value.precisionType);
    MarletAnalyticsWrapper::TrackEvent(QelEventName::ad_revenue, data);
  });
  ad->nativeAdClosed.Add(this, [] { RaiseStatus("OnNativeAdClosed"); });
  ad->nativeAdOpening.Add(this, [] { RaiseStatus("OnNativeAdOpening"); });
  DespawnAd(ad);
  _isPreloaded = true;
}

// Undoes the zero scale of parking. The ad stays recorded here after it is taken, so that
// `DestroyAd` can recognise it; null when there is none.
Ref<InGameAd> GoogleImmersiveAdsPreloader::GetAd() {
  if (_inGameAd) _inGameAd->transform().localScale(Vec3(1));
  return _inGameAd;
}

// The zero scale hides it. The parent matters too: `OnAdLoaded` takes an ad still under this
// transform for one that nobody took.
void GoogleImmersiveAdsPreloader::DespawnAd(Ref<InGameAd> ad) {
  ad->transform().SetParent(transform(), false);
  ad->transform().localPosition(Vec3(0)).localScale(Vec3(0));
}

// Takes the ad by value, so the argument outlasts the clearing of `_inGameAd`. An ad already
// replaced by a newer one is destroyed without touching the newer one or its flag.
void GoogleImmersiveAdsPreloader::DestroyAd(Ref<InGameAd> ad) {
  if (ad == _inGameAd) {
    // The next spawner must wait for a fresh one, not take this.
    _inGameAd = {};
    _isPreloaded = false;
  }
  if (ad) Destroy(ad->gameObject());
}

void GoogleImmersiveAdsInstaller::InstallBindings(di::Container& container) const {
  container.BindInstance(*preloader);
}

void GoogleImmersiveAdsUIFriendlyGameObjects::Start() {
  if (IsEnabled() && _preloader) _preloader->Preload(gameObjects);
}

void GoogleImmersiveAdsFriendlyGameObjectsInstaller::InstallBindings(di::Container& container) const {
  container.BindInstance(*friendlyGameObjects);
}

void GoogleImmersiveAdsSpawner::Start() {
  if (IsEnabled()) StartRoutine(Spawn());
}

Routine GoogleImmersiveAdsSpawner::Spawn() {
  while (!_adsPreloader || !_adsPreloader->IsPreloaded()) co_await EndOfFrame();
  // There is no wait between the flag and this call, and the flag is set and cleared along with
  // the ad.
  _inGameAd = _adsPreloader->GetAd();
  Transform& ad = _inGameAd->transform();
  ad.SetParent(transform(), false);
  ad.localPosition(kSpawnPosition).localScale(Vec3(kSpawnScale)).localRotation(Quat(1, 0, 0, 0));
  _inGameAd->SetCamera(Camera::main());
  _inGameAd->ShowAd();
}

// A spawner that goes while still waiting has no ad to give back.
void GoogleImmersiveAdsSpawner::OnDestroy() {
  if (_inGameAd && _adsPreloader) _adsPreloader->DestroyAd(_inGameAd);
}

void GoogleImmersiveAdsStatusOverlay::Awake() {
  GoogleImmersiveAdsPreloader::AdStatusUpdated().Add(this,
                                                     [this](const std::string& status) { _text = status; });
}

void GoogleImmersiveAdsABTestActivator::Inject(Contexts& contexts) {
  GOActivator::Inject(contexts);
  // Looks at inactive objects too. It may still find none, which `RefreshAd` checks.
  _preloader = FindObjectOfType<GoogleImmersiveAdsPreloader>(Inactive::Include);
}

// With `activate` false it works the other way round: the object is enabled while the ads are off.
bool GoogleImmersiveAdsABTestActivator::ShouldEnable() const { return IsEnabled() == activate; }

void GoogleImmersiveAdsABTestActivator::Start() {
  GOActivator::Start();
  const auto& config = Remote<GoogleImmersiveAdsConfig>();
  // `refreshEveryLevel` is enough for any activator, while `refreshEveryZone` counts only with
  // `ForceRefresh`.
  if (IsEnabled() && ((config.refreshEveryZone && ForceRefresh) || config.refreshEveryLevel)) RefreshAd();
}

void GoogleImmersiveAdsABTestActivator::RefreshAd() {
  if (_preloader) _preloader->CallNewAdRequest();
}

void GoogleImmersiveAdsLogger::OnAdClicked() { Log::Info("GoogleImmersiveAdsLogger::OnAdClicked"); }

}  // namespace toepoke
