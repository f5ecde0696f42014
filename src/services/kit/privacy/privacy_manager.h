/*
 * Joins the server's last answer, an optional consent platform and the consent flags inherited
 * from the base class behind one object. The inline getters only read this state, so they can be
 * called before anything has arrived: they then fall back to false, an empty name or a default
 * Json.
 */
#pragma once

#include "services/kit/privacy/privacy_core.h"

namespace toepoke {

/// Restores the stored consent, checks it with the server, and asks the player where the law calls for it.
class PrivacyManager : public PrivacyCore {
 public:
  static constexpr int CONSENT_VALIDITY_PERIOD_IN_DAY = 182;

  std::vector<std::string> IntegrationCheck(const MarletSettings& settings) const override;
  void Initialize(PrivacyManagerParameters parameters) override;
  void OnGameFinished() override;

  // An absent answer counts as no enforcement. The presence check must come first, because reading
  // through an empty optional is undefined.
  bool IsAdsEnforcementEnabled() const override { return _serverConsent && _serverConsent->ads_enforcement; }
  bool IsAttributionEnforcementEnabled() const override {
    return _serverConsent && _serverConsent->attribution_enforcement;
  }
  bool UserRequestedToBeForgotten() const override;

  void OpenPrivacySettings(std::function<void()> onSettingsClosed) override;
  void ShowPrivacyAuthorization() override;

  std::string GetCmpName() const override { return _platform ? _platform->name() : ""; }
  Json GetCmpConfiguration() const override { return _platform ? _platform->configuration() : Json(); }
  void ClearCMPCache() override;
  std::string GetEnvironment() const override;
  void CacheEnvironment(const std::string& environment) override;

 private:
  Task<> Synchronize();
  void ActOn(const NeedConsent& answer);
  bool NeedsRefreshing() const;
  void AskForConsent();
  void RequestConsent();
  void ApplyChoices(ConsentChoices choices);
  void CacheConsent(ConsentChoices choices);
  Task<> SendConsent();
  void Finish();
  /// Also repeats what the server has not taken yet.
  void FinishWithStoredConsent();

  void ShowSettings();
  void OnSettingsClosed();
  void DeleteData();
  void RequestDataAccess() const;

  // A platform that is set is still left out where GDPR does not apply.
  bool UsesPlatform() const { return _isGdprApplicable && _platform; }
  // Filled by position, so the order has to match ConsentChoices: ads first, then analytics.
  ConsentChoices choices() const { return {_adsConsent, _analyticsConsent}; }
  std::vector<std::string> PolicyUrls() const;
  void ReadIdentifiers();
  Json DescribePlayer() const;

  PrivacyManagerParameters _parameters;
  // Empty means no answer, which differs from an answer whose flags are all false.
  std::optional<NeedConsent> _serverConsent;
  std::unique_ptr<IConsentManagementProvider> _platform;
  std::string _gamingId;
  std::function<void()> _onSettingsClosed;
  bool _isInitialized = false;
  bool _alreadyAppliedGdpr = false;
  bool _isRequestPutOff = false;
  bool _areSettingsWaiting = false;
};

}  // namespace toepoke
