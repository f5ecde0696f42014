#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace toepoke {

class QivTokenGenerator;

/// The publisher's ad network, as the kit sees it.
class IQivSdk {
 public:
  virtual ~IQivSdk() = default;

  virtual void Initialize() = 0;
  virtual bool IsInitialized() = 0;
  virtual void SetHasUserConsent(bool hasUserConsent) = 0;
  virtual void SetDoNotSell(bool doNotSell) = 0;
  virtual void SetDebugModeEnabled(bool enabled) = 0;
  virtual void SetExtraParameter(const std::string& key, const std::string& value) = 0;
  virtual void SetExtraParameters(const std::string& json) = 0;
  virtual void SetTestAdsEnabled(bool enabled) = 0;
  virtual std::optional<std::string> LogSdkDebugInfo() = 0;
};

/// The network's native plugin. Any call may throw; the bridge catches.
class IQivPlugin {
 public:
  virtual ~IQivPlugin() = default;
  virtual bool isInitialized() = 0;
  virtual void setHasUserConsent(bool value) = 0;
  virtual void setDoNotSell(bool value) = 0;
  virtual void setExtraParameter(const std::string& key, const std::string& value) = 0;
  virtual void setExtraParameters(const std::string& json) = 0;
  virtual void setVerboseLogging(bool value) = 0;
  virtual void setTestMode(bool value) = 0;
  virtual std::string logSdkDebugInfo() = 0;
};

/// Starts the token generator once, and applies the stored developer switches.
class QivSdkBase : public IQivSdk {
 public:
  void Initialize() override;
  ~QivSdkBase() override;

 protected:
  bool _isInitialized = false;
  std::unique_ptr<QivTokenGenerator> _tokenGenerator;
};

/// Forwards every call to the plugin; without one, each call does nothing and answers its neutral value.
class QivSdkAndroid : public QivSdkBase {
 public:
  /// The plugin class of this machine: a local one that keeps what it is told.
  static IQivPlugin* PluginClass();

  bool IsInitialized() override;
  void SetHasUserConsent(bool hasUserConsent) override;
  void SetDoNotSell(bool doNotSell) override;
  void SetDebugModeEnabled(bool enabled) override;
  void SetExtraParameter(const std::string& key, const std::string& value) override;
  void SetExtraParameters(const std::string& json) override;
  void SetTestAdsEnabled(bool enabled) override;
  std::optional<std::string> LogSdkDebugInfo() override;
};

struct QivSdk {
  static constexpr char PluginVersion[] = "1.0.2";

  static IQivSdk& Instance();

  static void Initialize() { Instance().Initialize(); }
  static bool IsSdkInitialized() { return Instance().IsInitialized(); }
  static void SetHasUserConsent(bool hasUserConsent) { Instance().SetHasUserConsent(hasUserConsent); }
  static void SetDoNotSell(bool doNotSell) { Instance().SetDoNotSell(doNotSell); }
  static void SetTestAdsEnabled(bool enabled) { Instance().SetTestAdsEnabled(enabled); }
  static void SetDebugModeEnabled(bool enabled) { Instance().SetDebugModeEnabled(enabled); }
  static void SetExtraParameter(const std::string& key, const std::string& value) {
    Instance().SetExtraParameter(key, value);
  }
  static void SetExtraParameters(const std::string& json) { Instance().SetExtraParameters(json); }
  static std::optional<std::string> LogSdkDebugInfo() { return Instance().LogSdkDebugInfo(); }
};

/// The network's developer switches, kept in the store: only a stored 1 is true.
struct QivPreferences {
  static bool GetBool(std::string_view key, bool defaultValue = false);
  static void SetBool(std::string_view key, bool value);

  static bool IsTestAdsEnabled() { return GetBool("qiv_test_ads_enabled"); }
  static void IsTestAdsEnabled(bool value) { SetBool("qiv_test_ads_enabled", value); }
  static bool IsDebugModeEnabled() { return GetBool("qiv_debug_mode_enabled"); }
  static void IsDebugModeEnabled(bool value) { SetBool("qiv_debug_mode_enabled", value); }
};

}  // namespace toepoke
