/*
 * Starts a set of outside ad kits and puts one adapter in front of the source that holds their
 * ads. Initialization first relays that source's events to the adapter's own, then hands out
 * settings, keys and consent, and starts the mediation kit last. The callback of that kit sets the
 * flag that readiness checks depend on. A failed load is tried again after a growing wait, counted
 * separately for each format and reset by a load that succeeds; banners are left out of this.
 * Logging kits and a source without ads can fill the same set.
 */
#include "services/kit/ads/mediation_kit_adapter.h"

#include <fmt/format.h>

#include "services/ad_network/qiv_sdk.h"
#include "services/kit/marlet_core.h"
#include "services/kit/marlet_log.h"

namespace toepoke {
namespace {

constexpr MarletLogTag kLog{MarletLog::Module::ADS, "MediationKitAdapter"};
/// Retries wait 2, 4, 8, ... seconds, up to 2 to this power.
constexpr int kMostDoublings = 6;

class LoggingAdKit : public IOutsideAdKit {
 public:
  explicit LoggingAdKit(std::string_view name) : _log{MarletLog::Module::ADS, name} {}

  void SetExtraParameter(std::string_view key, std::string_view value) override {
    _log.Debug("{}={}", key, value);
  }
  void SetVerboseLogging(bool isOn) override { _log.Debug("verbose={}", isOn); }
  // The parameter stays unnamed so that the log shows the call but not the key.
  void SetKey(std::string_view) override { _log.Debug("key set"); }
  void SetHasUserConsent(bool consent) override { _log.Debug("consent={}", consent); }
  void SetDoNotSell(bool doNotSell) override { _log.Debug("do_not_sell={}", doNotSell); }
  void Initialize(const std::vector<std::string>& adUnits, std::function<void()> onInitialized) override {
    _log.Debug("initialize [{}]", fmt::join(adUnits, ", "));
    if (onInitialized) onInitialized();
  }
  void StartWatching() override { _log.Debug("watching"); }

 private:
  MarletLogTag _log;
};

/// The publisher's own network, through its bridge.
class QivAdKit : public IOutsideAdKit {
 public:
  void SetExtraParameter(std::string_view key, std::string_view value) override {
    QivSdk::SetExtraParameter(std::string(key), std::string(value));
  }
  void SetVerboseLogging(bool isOn) override { QivSdk::SetDebugModeEnabled(isOn); }
  void SetKey(std::string_view) override {}
  void SetHasUserConsent(bool consent) override { QivSdk::SetHasUserConsent(consent); }
  void SetDoNotSell(bool doNotSell) override { QivSdk::SetDoNotSell(doNotSell); }
  void Initialize(const std::vector<std::string>&, std::function<void()> onInitialized) override {
    QivSdk::Initialize();
    if (onInitialized) onInitialized();
  }
  void StartWatching() override {}
};

// Fails a load inside the `Load` call itself, so `loadFailed` is raised before `Load` returns.
class NoAds : public IAdSource {
 public:
  void Load(AdFormat format) override { callbacks(format).loadFailed.Invoke({204, "No fill", 0, ""}); }
  bool IsReady(AdFormat) const override { return false; }
  bool Show(AdFormat, const std::string&) override { return false; }
  void HideBanner() override {}
  MarletAdInfo AdInfo(AdFormat) const override { return {}; }
};

template <class... Args>
void Forward(Owner owner, Event<Args...>& from, Event<Args...>& to) {
  // `to` is captured by reference, so it must live as long as the subscription. Reference
  // arguments keep their type in `Args` and pass through without a copy.
  from.Add(owner, [&to](Args... args) { to.Invoke(args...); });
}

/// Empty when the set has none for the format.
const std::string& AdUnitOf(const AdUnits& units, AdFormat format) {
  // Indexed by the value of the format, so this order must match that of `AdFormat`. The entries
  // share one type, so a swap would compile and give a format the wrong unit.
  const std::string* inOrder[kAdFormatCount] = {
      &units.banner,  &units.interstitial, &units.rewardedVideo, &units.rewardedInterstitial,
      &units.appOpen, &units.mrec,         &units.native};
  return *inOrder[static_cast<size_t>(format)];
}

void GiveConsent(IOutsideAdKit& kit, bool consent, bool isCcpaApplicable) {
  kit.SetHasUserConsent(consent);
  // Without consent, the sale is refused just where CCPA applies: applicable gives true, not
  // applicable gives false.
  kit.SetDoNotSell(isCcpaApplicable && !consent);
}

}  // namespace

OutsideAdKits OutsideAdKits::StandIns() {
  const auto kit = [](std::string_view name) { return std::make_unique<LoggingAdKit>(name); };
  return {std::make_unique<QivAdKit>(), kit("Mediation"), kit("HeaderBidding"),
          kit("SocialNetworkAdapter"),  kit("AdQuality"), std::make_unique<NoAds>()};
}

void MediationAdInfo::Refresh() {
  // Text that does not parse counts as an empty document, which leaves both names empty.
  const Json json = Json::TryParse(wrapped.JsonRepresentation).value_or(Json());
  const auto textOf = [&json](std::string_view key) {
    return json.Has(key) && json[key].IsString() ? json.Get<std::string>(key) : "";
  };
  WaterfallTestName = textOf("waterfallTestName");
  WaterfallName = textOf("waterfallName");
}

MarletAdInfo MediationAdInfo::ToMarletAdInfo() const {
  MarletAdInfo info = wrapped;
  info.WaterfallTestName = WaterfallTestName;
  info.WaterfallName = WaterfallName;
  return info;
}

void MediationKitAdapter::Initialize(const AdsKeys& keys, bool consent, bool isCcpaApplicable,
                                     std::function<void()> onInitialized) {
  std::vector<std::string> adUnits;
  for (const AdFormat format : EnumValues<AdFormat>()) {
    // Done for a format without an ad unit too, and before a kit starts, so that early events
    // already have a way through.
    Relay(format);
    if (const std::string& unit = AdUnitOf(keys.AdUnits, format); !unit.empty()) adUnits.push_back(unit);
  }
  if (adUnits.empty()) {
    kLog.Error("No AdUnits found for this platform.");
    return OnKitInitialized();
  }

  _kits.adNetwork->SetExtraParameter("ads_enforcement", "false");
  // Consent goes in before `Initialize`, so the network does not start without it. The mediation
  // kit gets the same order below.
  GiveConsent(*_kits.adNetwork, consent, isCcpaApplicable);
  _kits.adNetwork->Initialize();

  _kits.mediation->SetVerboseLogging(MarletLog::AreDebugLogsOn());
  _kits.mediation->SetExtraParameter("lock_current_orientation", "true");
  _kits.mediation->SetExtraParameter("enable_black_screen_fixes", "true");
  _kits.mediation->SetKey(keys.mediationKey);

  _kits.headerBidding->SetKey(_headerBiddingKey);
  _kits.headerBidding->Initialize();

  ApplyMediationConsent(consent, isCcpaApplicable);
  _kits.adQuality->Initialize();
  _kits.mediation->Initialize(adUnits, [this, onInitialized] {
    // The kit may answer on any thread, so the rest moves to the main one. The flag is set first,
    // so `IsReady` can already answer true inside `onInitialized`.
    MainThreadExecutor::Execute([this, onInitialized] {
      _isKitInitialized = true;
      OnKitInitialized();
      onInitialized();
    });
  });
}

void MediationKitAdapter::SetConsent(bool consent, bool isCcpaApplicable) {
  GiveConsent(*_kits.adNetwork, consent, isCcpaApplicable);
  ApplyMediationConsent(consent, isCcpaApplicable);
}

void MediationKitAdapter::Load(AdFormat format) {
  // Raised before the load is passed on, because a source may fail within `Load`, as `NoAds` does.
  // Listeners then still see `loading` ahead of `loadFailed`.
  callbacks(format).loading.Invoke();
  _kits.ads->Load(format);
}

MarletAdInfo MediationKitAdapter::AdInfo(AdFormat format) const {
  return MediationAdInfo(_kits.ads->AdInfo(format)).ToMarletAdInfo();
}

void MediationKitAdapter::Relay(AdFormat format) {
  AdCallbacks& from = _kits.ads->callbacks(format);
  AdCallbacks& to = callbacks(format);
  // `loading` is absent because `Load` raises it itself. These five share the type `Event<>`,
  // which lets one loop take them.
  for (const auto event : {&AdCallbacks::loaded, &AdCallbacks::impression, &AdCallbacks::clicked,
                           &AdCallbacks::rewarded, &AdCallbacks::dismissed}) {
    Forward(this, from.*event, to.*event);
  }
  Forward(this, from.loadFailed, to.loadFailed);
  Forward(this, from.showFailed, to.showFailed);
  Forward(this, from.reviewed, to.reviewed);

  if (format == AdFormat::Banner) return;  // the kit refreshes it by itself
  to.loaded.Add(this, [this, format] { _failuresInARow[static_cast<size_t>(format)] = 0; });
  to.loadFailed.Add(this, [this, format] { RetryLater(format); });
}

void MediationKitAdapter::RetryLater(AdFormat format) {
  int& failures = _failuresInARow[static_cast<size_t>(format)];
  // Counts from 1, so the waits are 2, 4, 8, 16, 32 and 64 seconds; a seventh failure gives min(7,
  // 6) = 6 and stays at 64.
  failures = std::min(failures + 1, kMostDoublings);
  // Goes through the adapter's own `Load`, so a retry raises `loading` again and its failure comes
  // back here.
  After(this, RealSeconds(1 << failures), [this, format] { Load(format); });
}

void MediationKitAdapter::ApplyMediationConsent(bool consent, bool isCcpaApplicable) {
  _kits.mediation->SetHasUserConsent(consent);
  _kits.socialNetworkAdapter->SetHasUserConsent(consent);
  kLog.Debug("{}", isCcpaApplicable ? "Apply CCPA" : "CCPA not applicable");
  _kits.mediation->SetDoNotSell(isCcpaApplicable && !consent);
  _kits.socialNetworkAdapter->SetDoNotSell(isCcpaApplicable && !consent);
}

void MediationKitAdapter::OnKitInitialized() {
  _kits.adQuality->StartWatching();
  kLog.Debug("Mediation initialized");
}

}  // namespace toepoke
