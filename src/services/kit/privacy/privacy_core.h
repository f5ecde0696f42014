#pragma once

#include "services/kit/privacy/privacy_services.h"

namespace toepoke {

/// How consent was settled.
struct PrivacyConsent {
  bool adsConsent = false;
  bool analyticsConsent = false;
  bool isGdprApplicable = false;
  bool isCcpaApplicable = false;
  bool isEmbargoCountry = false;
  bool isAdsEnforcementEnabled = false;
  bool isAttributionEnforcementEnabled = false;
  bool isAnalyticsEnforcementEnabled = false;
  /// Empty unless the server said.
  std::string countryCode;
};

/// The player's answer to the system's question about tracking.
enum class IdfaAuthorizationStatus { NotDetermined, Authorized, Denied, Restricted };

struct PrivacyManagerParameters {
  std::shared_ptr<const MarletSettings> settings;
  std::shared_ptr<IPrivacyServer> server;
  Ref<IPrivacyUIManager> screen;
  /// Set when the settings name a platform.
  std::function<std::unique_ptr<IConsentManagementProvider>()> createConsentPlatform;

  std::string advertisingId;
  bool adTrackingEnabled = false;
  int androidScope = 0;
  /// Both are asked again once the player's data has been deleted.
  std::function<std::string()> vendorId = [] { return ""; };
  std::function<std::string()> gamingId = [] { return ""; };
  IdfaAuthorizationStatus authorizationStatus = IdfaAuthorizationStatus::NotDetermined;

  std::function<bool()> hasGameStarted = [] { return false; };
  /// Called once; every later outcome goes to `onConsentUpdated`.
  std::function<void(const PrivacyConsent&)> onConsentGiven = [](const auto&) {};
  std::function<void(const PrivacyConsent&)> onConsentUpdated = [](const auto&) {};
  std::function<void()> onPrivacyScreenShown = [] {};
  std::function<void()> onDataDeleted = [] {};

  /// With the server and the platform that the settings name.
  static PrivacyManagerParameters For(std::shared_ptr<const MarletSettings> settings,
                                      Ref<IPrivacyUIManager> screen);
};

/// The privacy module as the rest of the kit sees it. Until it is initialised, nothing is consented to.
class PrivacyCore : public Object {
 public:
  static constexpr char LIMITED_AD_TRACKING_ID[] = "00000000-0000-0000-0000-000000000000";

  /// What is amiss in the settings, if anything.
  virtual std::vector<std::string> IntegrationCheck(const MarletSettings& settings) const = 0;
  virtual void Initialize(PrivacyManagerParameters parameters) = 0;
  /// A consent request that fell into a game is made now.
  virtual void OnGameFinished() = 0;

  bool HasLimitAdTrackingEnabled() const { return !_adTrackingEnabled; }
  std::string GetAdvertisingId(bool forceZerosForLimitedAdTracking = true) const {
    return forceZerosForLimitedAdTracking && !_adTrackingEnabled ? LIMITED_AD_TRACKING_ID : _idfa;
  }
  const std::string& GetVendorId() const { return _vendorId; }
  int GetAndroidVendorIdScope() const { return _androidScope; }
  IdfaAuthorizationStatus GetAuthorizationStatus() const { return _idfaAuthorizationStatus; }

  bool HasAdsConsent() const { return _adsConsent; }
  bool HasAnalyticsConsent() const { return _analyticsConsent; }
  bool IsGdprApplicable() const { return _isGdprApplicable; }
  bool IsCcpaApplicable() const { return _isCcpaApplicable; }
  virtual bool IsAdsEnforcementEnabled() const = 0;
  virtual bool IsAttributionEnforcementEnabled() const = 0;
  virtual bool UserRequestedToBeForgotten() const = 0;

  virtual void OpenPrivacySettings(std::function<void()> onSettingsClosed = {}) = 0;
  /// Asks for consent afresh, through the platform if there is one.
  virtual void ShowPrivacyAuthorization() = 0;

  /// Of the consent-management platform; empty and null without one.
  virtual std::string GetCmpName() const = 0;
  virtual Json GetCmpConfiguration() const = 0;
  virtual void ClearCMPCache() = 0;
  /// The name of the server's environment to ask, for testing; empty for the live one.
  virtual std::string GetEnvironment() const = 0;
  virtual void CacheEnvironment(const std::string& environment) = 0;

 protected:
  std::string _idfa;
  bool _adTrackingEnabled = false;
  bool _adsConsent = false;
  bool _analyticsConsent = false;
  bool _isGdprApplicable = false;
  bool _isCcpaApplicable = false;
  std::string _vendorId;
  int _androidScope = 0;
  IdfaAuthorizationStatus _idfaAuthorizationStatus = IdfaAuthorizationStatus::NotDetermined;
};

}  // namespace toepoke
