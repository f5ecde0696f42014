#include "services/kit/privacy/privacy_manager.h"

#include "engine/platform/prefs.h"
#include "services/kit/extensions.h"
#include "services/kit/marlet_core.h"
#include "services/kit/marlet_log.h"
#include "services/kit/privacy/privacy_utils.h"

namespace toepoke {
namespace {

using BoolExtensions::ToInt;

constexpr MarletLogTag kLog{MarletLog::Module::PRIVACY, "PrivacyManager"};
constexpr char kIsOverSixteen[] = "Marlet.Pennon.Privacy.IsOverSixteen";
constexpr char kAdsConsent[] = "Marlet.Pennon.Privacy.AdsConsent";
constexpr char kAnalyticsConsent[] = "Marlet.Pennon.Privacy.AnalyticsConsent";
constexpr char kPrivacyVersion[] = "Marlet.Pennon.Privacy.PrivacyVersion";
constexpr char kNeedSendConsent[] = "Marlet.Pennon.Privacy.NeedSendConsent";
constexpr char kLastConsentDate[] = "Marlet.Pennon.Privacy.LastConsentDate";
constexpr char kAdTrackingEnabled[] = "Marlet.Pennon.Privacy.AdTrackingEnabled";
constexpr char kPolicyList[] = "Marlet.Pennon.Privacy.List";
constexpr char kForgotten[] = "Marlet.Pennon.Privacy.UserRequestedToBeForgotten";
constexpr char kEnvironment[] = "Marlet.Pennon.Privacy.PrivacyEnvironment";

bool IsSet(const char* key) { return Prefs::GetInt(key) == 1; }
bool HasConsentCache() { return Prefs::HasKey(kAdsConsent) && Prefs::HasKey(kAnalyticsConsent); }
bool IsOnline() { return Device::info().isOnline; }

bool IsPolicyCached(const std::string& url) {
  const Json list = Json::TryParse(Prefs::GetString(kPolicyList)).value_or(Json());
  return list.IsArray() && std::ranges::count(list.Items(), Json(url)) > 0;
}

}  // namespace

PrivacyManagerParameters PrivacyManagerParameters::For(std::shared_ptr<const MarletSettings> settings,
                                                       Ref<IPrivacyUIManager> screen) {
  PrivacyManagerParameters parameters;
  parameters.server = IPrivacyServer::For(*settings);
  parameters.screen = screen;
  if (const std::string& name = settings->ConsentPlatform; !name.empty()) {
    parameters.createConsentPlatform = [name, screen] {
      return IConsentManagementProvider::StandIn(name, screen);
    };
  }
  parameters.settings = std::move(settings);
  return parameters;
}

std::vector<std::string> PrivacyManager::IntegrationCheck(const MarletSettings& settings) const {
  std::vector<std::string> problems;
  if (!settings.PrivacyContactEmail.empty() && !PrivacyUtils::IsValidEmail(settings.PrivacyContactEmail)) {
    problems.push_back("PrivacyContactEmail is no e-mail address");
  }
  if (!settings.ConsentPlatform.empty() && settings.PrivacyServerUrl.empty()) {
    problems.push_back("ConsentPlatform is never used without a PrivacyServerUrl");
  }
  return problems;
}

void PrivacyManager::Initialize(PrivacyManagerParameters parameters) {
  _parameters = std::move(parameters);
  _idfa = _parameters.advertisingId;
  _adTrackingEnabled = _parameters.adTrackingEnabled;
  ReadIdentifiers();
  _androidScope = _parameters.androidScope;
  _idfaAuthorizationStatus = _parameters.authorizationStatus;
  for (const std::string& problem : IntegrationCheck(*_parameters.settings)) kLog.Warning("{}", problem);

  if (HasConsentCache()) {
    _adsConsent = IsSet(kAdsConsent);
    _analyticsConsent = IsSet(kAnalyticsConsent);
    _alreadyAppliedGdpr = Prefs::HasKey(kPrivacyVersion);
  }
  if (_parameters.screen) _parameters.screen->Initialize(PrivacyUtils::ListedKits(*_parameters.settings));
  if (_areSettingsWaiting) OpenPrivacySettings(std::move(_onSettingsClosed));
  Synchronize();
}

void PrivacyManager::OnGameFinished() {
  if (std::exchange(_isRequestPutOff, false)) RequestConsent();
}

bool PrivacyManager::UserRequestedToBeForgotten() const { return IsSet(kForgotten); }

void PrivacyManager::OpenPrivacySettings(std::function<void()> onSettingsClosed) {
  _onSettingsClosed = std::move(onSettingsClosed);
  if (_isInitialized) return ShowSettings();
  _areSettingsWaiting = true;
  if (_parameters.screen) _parameters.screen->ShowWaiting([this] { OnSettingsClosed(); });
}

void PrivacyManager::ShowPrivacyAuthorization() {
  if (!UsesPlatform()) return AskForConsent();
  _platform->OpenSettings([this](ConsentChoices chosen) { ApplyChoices(chosen); });
}

void PrivacyManager::ClearCMPCache() {
  if (_platform) _platform->ClearCache();
}

std::string PrivacyManager::GetEnvironment() const { return Prefs::GetString(kEnvironment); }

void PrivacyManager::CacheEnvironment(const std::string& environment) {
  Prefs::SetString(kEnvironment, environment);
}

Task<> PrivacyManager::Synchronize() {
  while (true) {
    if (IsOnline()) {
      const auto request = _parameters.server->RequestNeedConsent(DescribePlayer());
      _serverConsent = co_await request;
      if (_serverConsent) co_return ActOn(*_serverConsent);
    }
    Finish();
    if (IsOnline()) co_return;
    co_await Until(IsOnline);
  }
}

void PrivacyManager::ActOn(const NeedConsent& answer) {
  _isGdprApplicable = answer.is_gdpr;
  _isCcpaApplicable = answer.is_ccpa;
  if (_parameters.screen) _parameters.screen->SetTexts(answer.texts);

  if (_isGdprApplicable && _parameters.createConsentPlatform && !PlatformUtils::KAVO_EDITOR) {
    _platform = _parameters.createConsentPlatform();
    return AskForConsent();
  }
  if (NeedsRefreshing()) return AskForConsent();
  if (!HasConsentCache()) {
    Prefs::SetInt(kForgotten, 0);
    CacheConsent({.ads = true, .analytics = true});
  }
  FinishWithStoredConsent();
}

bool PrivacyManager::NeedsRefreshing() const {
  if (!_serverConsent || !_serverConsent->is_gdpr) return false;
  if (!HasConsentCache() || !_alreadyAppliedGdpr) return true;
  if (_serverConsent->privacy_version != Prefs::GetString(kPrivacyVersion)) return true;
  if (!std::ranges::all_of(PolicyUrls(), IsPolicyCached)) return true;
  const std::optional<DateTime> date = DateTime::ParseIso(Prefs::GetString(kLastConsentDate));
  if (date && (DateTime::UtcNow() - *date).days() >= CONSENT_VALIDITY_PERIOD_IN_DAY) return true;
  return _adTrackingEnabled && !IsSet(kAdTrackingEnabled);
}

void PrivacyManager::AskForConsent() {
  _isRequestPutOff = _parameters.hasGameStarted();
  if (!_isRequestPutOff) RequestConsent();
}

void PrivacyManager::RequestConsent() {
  const auto onAnswer = [this](ConsentChoices chosen) { ApplyChoices(chosen); };
  if (UsesPlatform()) {
    if (NeedsRefreshing()) return _platform->RequestConsent(std::nullopt, onAnswer);
    // An answer that merely repeats the stored one must not renew its date.
    return _platform->RequestConsent(choices(), [this](ConsentChoices chosen) {
      if (chosen != choices()) return ApplyChoices(chosen);
      FinishWithStoredConsent();
    });
  }
  if (!_parameters.screen) return Finish();
  _parameters.onPrivacyScreenShown();
  _parameters.screen->ShowConsentRequest(onAnswer);
}

void PrivacyManager::ApplyChoices(ConsentChoices chosen) {
  CacheConsent(chosen);
  if (chosen.ads || chosen.analytics) Prefs::SetInt(kForgotten, 0);
  Prefs::SetInt(kNeedSendConsent, 1);
  Prefs::Save();
  Finish();
  SendConsent();
}

void PrivacyManager::CacheConsent(ConsentChoices chosen) {
  _adsConsent = chosen.ads;
  _analyticsConsent = chosen.analytics;
  if (chosen.ads || chosen.analytics) Prefs::SetInt(kIsOverSixteen, 1);
  Prefs::SetInt(kAdsConsent, ToInt(chosen.ads));
  Prefs::SetInt(kAnalyticsConsent, ToInt(chosen.analytics));
  if (!_isGdprApplicable) return;

  _alreadyAppliedGdpr = true;
  Prefs::SetString(kPrivacyVersion, _serverConsent->privacy_version);
  Prefs::SetString(kLastConsentDate, DateTimeExtension::ToIsoFormat(DateTime::UtcNow()));
  Prefs::SetInt(kAdTrackingEnabled, ToInt(_adTrackingEnabled));
  Prefs::SetString(kPolicyList, Json(PolicyUrls()).Dump());
}

Task<> PrivacyManager::SendConsent() {
  if (!IsOnline()) co_return;
  const ConsentChoices sent = choices();
  const Task<bool> sending = UserRequestedToBeForgotten()
                                 ? _parameters.server->DeleteData(DescribePlayer())
                                 : _parameters.server->SendConsent(DescribePlayer(), sent);
  const bool wasTaken = co_await sending;
  if (!wasTaken || sent != choices()) co_return;
  Prefs::SetInt(kNeedSendConsent, 0);
  if (!UserRequestedToBeForgotten()) co_return;
  // Only now, since a request that has to be repeated needs the old identifiers.
  _parameters.onDataDeleted();
  ReadIdentifiers();
}

void PrivacyManager::Finish() {
  const NeedConsent answer = _serverConsent.value_or(NeedConsent());
  const PrivacyConsent consent{.adsConsent = _adsConsent,
                               .analyticsConsent = _analyticsConsent,
                               .isGdprApplicable = _isGdprApplicable,
                               .isCcpaApplicable = _isCcpaApplicable,
                               .isEmbargoCountry = answer.embargoed_country,
                               .isAdsEnforcementEnabled = answer.ads_enforcement,
                               .isAttributionEnforcementEnabled = answer.attribution_enforcement,
                               .isAnalyticsEnforcementEnabled = answer.qel_enforcement,
                               .countryCode = answer.country_code};
  if (std::exchange(_isInitialized, true)) return _parameters.onConsentUpdated(consent);
  _parameters.onConsentGiven(consent);
  if (std::exchange(_areSettingsWaiting, false)) ShowSettings();
}

void PrivacyManager::FinishWithStoredConsent() {
  Finish();
  if (IsSet(kNeedSendConsent)) SendConsent();
}

void PrivacyManager::ShowSettings() {
  if (!_parameters.screen) return OnSettingsClosed();
  PrivacySettingsView view;
  view.choices = choices();
  view.isTrackingAnswered = _idfaAuthorizationStatus == IdfaAuthorizationStatus::Authorized ||
                            _idfaAuthorizationStatus == IdfaAuthorizationStatus::Denied;
  view.advertisingId = GetAdvertisingId();
  view.vendorId = _vendorId;
  if (UsesPlatform()) {
    view.openPlatformSettings = [this] { ShowPrivacyAuthorization(); };
  } else {
    view.update = [this](ConsentChoices chosen) { ApplyChoices(chosen); };
  }
  view.deleteData = [this] { DeleteData(); };
  view.requestDataAccess = [this] { RequestDataAccess(); };
  view.onClosed = [this] { OnSettingsClosed(); };
  _parameters.screen->ShowSettings(std::move(view));
}

void PrivacyManager::OnSettingsClosed() {
  _areSettingsWaiting = false;
  if (_platform) _platform->CloseSettings();
  if (const auto onClosed = std::exchange(_onSettingsClosed, {})) onClosed();
}

void PrivacyManager::DeleteData() {
  Prefs::SetInt(kForgotten, 1);
  ApplyChoices({});
}

void PrivacyManager::RequestDataAccess() const {
  StringExtension::CopyToClipboard(_vendorId);
  const std::string& address = _parameters.settings->PrivacyContactEmail;
  if (PrivacyUtils::IsValidEmail(address)) Device::OpenUrl("mailto:" + address);
}

std::vector<std::string> PrivacyManager::PolicyUrls() const {
  std::vector<std::string> urls;
  for (const PrivacyEntry& kit : PrivacyUtils::ListedKits(*_parameters.settings)) {
    if (!kit.privacyPolicyUrl.empty()) urls.push_back(kit.privacyPolicyUrl);
  }
  return urls;
}

void PrivacyManager::ReadIdentifiers() {
  _vendorId = _parameters.vendorId();
  _gamingId = _parameters.gamingId();
}

Json PrivacyManager::DescribePlayer() const {
  Json player = Json::Object()
                    .Set("vendor_id", _vendorId)
                    .Set("gaming_id", _gamingId)
                    .Set("advertising_id", GetAdvertisingId())
                    .Set("locale", PrivacyUtils::GetLocale())
                    .Set("app_version", PrivacyUtils::GetAppVersion())
                    .Set("kit_version", PrivacyUtils::GetMQVersion())
                    .Set("popup_version", PrivacyUtils::GetPopupVersion());
  DictionaryExtension::AddIfNotNull(player, "environment", GetEnvironment());
  return player;
}

}  // namespace toepoke
