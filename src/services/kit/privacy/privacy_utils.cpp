/*
 * Checks e-mail addresses by splitting them into words at the dots, and collects the version,
 * country and kit list that the privacy module needs.
 */
#include "services/kit/privacy/privacy_utils.h"

#include "engine/platform/device.h"
#include "services/kit/marlet_core.h"
#include "services/kit/marlet_settings.h"

namespace toepoke {
namespace {

bool IsMadeOf(std::string_view word, std::string_view symbols) {
  // Plain ranges keep the test independent of the locale; bytes outside ASCII, such as accented
  // letters, fail.
  return !word.empty() && std::ranges::all_of(word, [symbols](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           symbols.find(c) != symbols.npos;
  });
}

bool IsLocalWord(std::string_view word) { return IsMadeOf(word, "!#$%&'*+/=?^_`{|}~-"); }

bool IsDomainWord(std::string_view word) {
  return IsMadeOf(word, "-") && word.front() != '-' && word.back() != '-';
}

bool IsDotted(std::string_view text, bool (*isWord)(std::string_view)) {
  // Each pass checks the word before a dot and cuts it off; the last word is checked after the
  // loop. In "a..b" the second word is empty, so it fails, as do leading and trailing dots.
  for (size_t dot; (dot = text.find('.')) != text.npos; text.remove_prefix(dot + 1)) {
    if (!isWord(text.substr(0, dot))) return false;
  }
  return isWord(text);
}

}  // namespace

bool PrivacyUtils::IsValidEmail(std::string_view email) {
  const size_t at = email.find('@');
  if (at == email.npos) return false;
  const std::string_view domain = email.substr(at + 1);
  return IsDotted(email.substr(0, at), IsLocalWord) && domain.find('.') != domain.npos &&
         IsDotted(domain, IsDomainWord);
}

std::string PrivacyUtils::GetMQVersion() { return MarletConfig::Version(); }

std::string PrivacyUtils::GetLocale() { return Device::info().locale.country; }

std::vector<PrivacyEntry> PrivacyUtils::ListedKits(const MarletSettings& settings) {
  std::vector<PrivacyEntry> kits = settings.AnalyticsKits;
  // An attribution kit without a name is left out, so the screen shows no blank entry.
  if (!settings.AttributionAnalyticsPrivacy.name.empty()) {
    kits.push_back(settings.AttributionAnalyticsPrivacy);
  }
  kits.insert(kits.end(), settings.AdNetworkKits.begin(), settings.AdNetworkKits.end());
  return kits;
}

}  // namespace toepoke
