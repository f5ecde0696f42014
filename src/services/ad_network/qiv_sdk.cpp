#include "services/ad_network/qiv_sdk.h"

#include <map>

#include "engine/core/engine.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/platform/prefs.h"
#include "services/ad_network/qiv_token.h"

namespace toepoke {
namespace {

/// Keeps what it is told, and tells it back as its debug information.
class LocalQivPlugin : public IQivPlugin {
 public:
  bool isInitialized() override { return _isInitialized; }
  void setHasUserConsent(bool value) override { _state.Set("has_user_consent", value); }
  void setDoNotSell(bool value) override { _state.Set("do_not_sell", value); }
  void setExtraParameter(const std::string& key, const std::string& value) override {
    _state.Set(key, value);
    // Any extra parameter marks the plugin initialized; this flag is separate from the one in
    // QivSdkBase, which guards Initialize.
    _isInitialized = true;
  }
  void setExtraParameters(const std::string& json) override {
    // Parsing comes before the flag, so if it throws, the plugin's state and flag stay as they
    // were.
    _state.Set("extra_parameters", Json::Parse(json));
    _isInitialized = true;
  }
  void setVerboseLogging(bool value) override { _state.Set("verbose_logging", value); }
  void setTestMode(bool value) override { _state.Set("test_mode", value); }
  std::string logSdkDebugInfo() override { return _state.Dump(); }

 private:
  Json _state = Json::Object();
  bool _isInitialized = false;
};

// Holds the plugin and the SDK object together, so both are reached through the same module.
struct Bridge {
  LocalQivPlugin plugin;
  QivSdkAndroid sdk;
};

/// The plugin's answer, or `neutral` without a plugin or when the call fails.
template <class T, class Call>
T AskPlugin(Call call, T neutral) {
  IQivPlugin* plugin = QivSdkAndroid::PluginClass();
  if (!plugin) return neutral;
  try {
    return call(*plugin);
  } catch (const std::exception& error) {
    Log::Error("{0}: {1}", "[QivSdk]", error.what());
    return neutral;
  }
}

template <class Call>
void CallPlugin(Call call) {
  // The comma yields true after a call that returns nothing, giving AskPlugin a bool to return;
  // the result is then ignored.
  AskPlugin([&call](IQivPlugin& plugin) { return call(plugin), true; }, false);
}

}  // namespace

// Defined here, where QivTokenGenerator is a complete type, because the unique_ptr must be able to
// delete it; the header only declares the class.
QivSdkBase::~QivSdkBase() = default;

void QivSdkBase::Initialize() {
  if (_isInitialized) return;
  // Set before the work starts, so a failed start is logged once and not tried again by later
  // calls. An exception from the generator also skips the two switches below.
  _isInitialized = true;
  try {
    _tokenGenerator = std::make_unique<QivTokenGenerator>();
    _tokenGenerator->Start();
    QivSdk::SetTestAdsEnabled(QivPreferences::IsTestAdsEnabled());
    QivSdk::SetDebugModeEnabled(QivPreferences::IsDebugModeEnabled());
  } catch (const std::exception& error) {
    Log::Error("{0}: {1}", "[QivSdk]", error.what());
  }
}

IQivPlugin* QivSdkAndroid::PluginClass() { return &Module<Bridge>().plugin; }

bool QivSdkAndroid::IsInitialized() {
  return AskPlugin([](IQivPlugin& plugin) { return plugin.isInitialized(); }, false);
}

void QivSdkAndroid::SetHasUserConsent(bool value) {
  CallPlugin([value](IQivPlugin& plugin) { plugin.setHasUserConsent(value); });
}

void QivSdkAndroid::SetDoNotSell(bool value) {
  CallPlugin([value](IQivPlugin& plugin) { plugin.setDoNotSell(value); });
}

void QivSdkAndroid::SetDebugModeEnabled(bool enabled) {
  CallPlugin([enabled](IQivPlugin& plugin) { plugin.setVerboseLogging(enabled); });
  // Only switching on sends this parameter, and with the local plugin that also makes
  // IsInitialized answer true.
  if (enabled) SetExtraParameter("diagnostic_sampling_percentage", "100");
}

void QivSdkAndroid::SetExtraParameter(const std::string& key, const std::string& value) {
  CallPlugin([&](IQivPlugin& plugin) { plugin.setExtraParameter(key, value); });
}

void QivSdkAndroid::SetExtraParameters(const std::string& json) {
  CallPlugin([&](IQivPlugin& plugin) { plugin.setExtraParameters(json); });
}

void QivSdkAndroid::SetTestAdsEnabled(bool enabled) {
  CallPlugin([enabled](IQivPlugin& plugin) { plugin.setTestMode(enabled); });
}

std::optional<std::string> QivSdkAndroid::LogSdkDebugInfo() {
  // The optional is built inside the call so that an empty one means no answer, distinct from a
  // plugin that returns an empty string.
  return AskPlugin([](IQivPlugin& plugin) { return std::optional<std::string>(plugin.logSdkDebugInfo()); },
                   std::optional<std::string>());
}

IQivSdk& QivSdk::Instance() { return Module<Bridge>().sdk; }

bool QivPreferences::GetBool(std::string_view key, bool defaultValue) {
  // The default is coded as 1 or 0 like a stored value, so both pass through the same test; a
  // stored 2 reads as false.
  return Prefs::GetInt(key, defaultValue ? 1 : 0) == 1;
}

void QivPreferences::SetBool(std::string_view key, bool value) { Prefs::SetInt(key, value ? 1 : 0); }

}  // namespace toepoke
