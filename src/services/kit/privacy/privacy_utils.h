#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace toepoke {

struct MarletSettings;
struct PrivacyEntry;

class PrivacyUtils {
 public:
  static constexpr char PopupVersion[] = "2.2";

  /// A local part with single dots between its characters, and a domain with at least one dot.
  static bool IsValidEmail(std::string_view email);
  static std::string GetAppVersion() { return "1.0.0"; }
  static std::string GetMQVersion();
  static std::string GetPopupVersion() { return PopupVersion; }
  /// The country code of the device's locale, which may be empty.
  static std::string GetLocale();
  /// Every kit that the privacy screen names.
  static std::vector<PrivacyEntry> ListedKits(const MarletSettings& settings);
};

}  // namespace toepoke
