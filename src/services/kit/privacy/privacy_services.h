#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/task.h"
#include "services/kit/marlet_settings.h"

// What the privacy module relies on: a server, a screen, and perhaps a consent-management platform.
namespace toepoke {

/// The privacy server's answer.
struct NeedConsent {
  bool need_consent = false;
  bool already_consent = false;
  bool embargoed_country = false;
  std::string country_code;
  bool ads_consent = false;
  bool analytics_consent = false;
  std::string texts;
  bool is_gdpr = false;
  std::string privacy_version;
  bool is_ccpa = false;
  bool ads_enforcement = false;
  bool attribution_enforcement = false;
  bool qel_enforcement = false;
  int consent_version = 0;
  FIELDS(need_consent, already_consent, embargoed_country, country_code, ads_consent, analytics_consent,
         texts, is_gdpr, privacy_version, is_ccpa, ads_enforcement, attribution_enforcement, qel_enforcement,
         consent_version);
};

struct ConsentChoices {
  bool ads = false;
  bool analytics = false;
  FIELDS(ads, analytics);

  bool operator==(const ConsentChoices&) const = default;
};

/// Each request carries a JSON object that says who is asking.
class IPrivacyServer : public Object {
 public:
  /// Nothing when no usable answer came in time.
  virtual Task<std::optional<NeedConsent>> RequestNeedConsent(Json player) = 0;
  /// Both say whether the server took it.
  virtual Task<bool> SendConsent(Json player, ConsentChoices choices) = 0;
  virtual Task<bool> DeleteData(Json player) = 0;

  /// The server that the settings name; without one, a stand-in which answers at once that no law applies.
  static std::shared_ptr<IPrivacyServer> For(const MarletSettings& settings);
};

/// What the settings screen shows and does.
struct PrivacySettingsView {
  ConsentChoices choices;
  /// Whether the player has answered the system's question about tracking.
  bool isTrackingAnswered = false;
  std::string advertisingId;
  std::string vendorId;

  /// Either the screen changes the choices itself, or it leads to the platform's settings.
  std::function<void(ConsentChoices)> update;
  std::function<void()> openPlatformSettings;
  std::function<void()> deleteData;
  std::function<void()> requestDataAccess;
  std::function<void()> onClosed;
};

class IPrivacyUIManager {
 public:
  virtual ~IPrivacyUIManager() = default;

  virtual void Initialize(const std::vector<PrivacyEntry>& listedKits) = 0;
  /// The server's wording of the consent request; empty keeps the game's.
  virtual void SetTexts(const std::string& texts) = 0;
  /// It stays until it is answered.
  virtual void ShowConsentRequest(std::function<void(ConsentChoices)> onAnswer) = 0;
  virtual void ShowSettings(PrivacySettingsView view) = 0;
  /// While the module is not ready. Showing anything else replaces it without a call to `onClosed`.
  virtual void ShowWaiting(std::function<void()> onClosed) = 0;
};

class IConsentManagementProvider {
 public:
  virtual ~IConsentManagementProvider() = default;

  virtual std::string name() const = 0;
  virtual Json configuration() const = 0;
  /// The platform decides whether it has to ask; `known` is what was last chosen, if that still holds.
  virtual void RequestConsent(std::optional<ConsentChoices> known,
                              std::function<void(ConsentChoices)> onAnswer) = 0;
  virtual void OpenSettings(std::function<void(ConsentChoices)> onChanged) = 0;
  virtual void CloseSettings() {}
  virtual void ClearCache() {}

  /// Stands in for a platform with the kit's own screen.
  static std::unique_ptr<IConsentManagementProvider> StandIn(std::string name, Ref<IPrivacyUIManager> screen);
};

}  // namespace toepoke
