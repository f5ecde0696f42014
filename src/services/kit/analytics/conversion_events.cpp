/*
 * Parses ad milestones from text and finds the one that a closed ad has just reached. Parse sorts
 * the entries into usable and unknown ones; the manager then matches the ad format and watched
 * count against the usable ones until the expiry moment, which it fixes when constructed.
 */
#include "services/kit/analytics/conversion_events.h"

#include <charconv>

#include "engine/core/enum_names.h"

namespace toepoke {

ConversionEventsSettings ConversionEventsSettings::Parse(bool use, int daysUntilExpiration,
                                                         const std::vector<std::string>& events) {
  ConversionEventsSettings settings{use, daysUntilExpiration};
  for (const std::string& text : events) {
    ConversionAdEventInfo event;
    event.OriginalData = text;
    // For "FS/10/abc" the slashes are at 2 and 5, the token is "abc" and the target 10. The number
    // must fill the whole middle part: "FS/1x/abc" stops at the x, so the name stays Unknown,
    // though the token is kept.
    if (std::ranges::count(text, '/') == 2) {
      const size_t first = text.find('/');
      const size_t last = text.rfind('/');
      event.Token = text.substr(last + 1);
      const auto [end, error] = std::from_chars(&text[first + 1], &text[last], event.TargetNumberAdsWatched);
      if (error == std::errc() && end == &text[last]) {
        event.Name = ParseEnum<ConversionEventName>(text.substr(0, first)).value_or(event.Name);
      }
    }
    if (event.Name == ConversionEventName::Unknown) {
      // Only the base part is stored here, so the target number is dropped.
      settings.UnknownEvents.push_back(event);
    } else {
      settings.AdEvents.push_back(event);
    }
  }
  return settings;
}

ConversionEventsManager::ConversionEventsManager(ConversionEventsSettings settings,
                                                 std::optional<DateTime> installDate)
    : _eventsSettings(std::move(settings)) {
  // Without an expiry moment Find never reports anything, which is how disabled events and an
  // unknown install date are handled.
  if (_eventsSettings.UseConversionEvents && installDate) {
    _expirationDateTime = installDate->AddDays(_eventsSettings.DaysUntilExpiration);
  }
}

std::optional<ConversionAdEventInfo> ConversionEventsManager::GetInterstitialConversionEvent(
    const AdClosedEventAnalyticsInfo& adEvent) const {
  return Find(ConversionEventName::FS, adEvent.watchedCount);
}

std::optional<ConversionAdEventInfo> ConversionEventsManager::GetRewardedVideoConversionEvent(
    const AdClosedEventAnalyticsInfo& adEvent) const {
  return Find(ConversionEventName::RV, adEvent.watchedCount);
}

std::optional<ConversionAdEventInfo> ConversionEventsManager::Find(ConversionEventName name,
                                                                   int watchedCount) const {
  if (!_expirationDateTime || DateTime::UtcNow() >= *_expirationDateTime) return std::nullopt;
  for (const ConversionAdEventInfo& event : _eventsSettings.AdEvents) {
    // The count must match exactly: a target of 10 is reported at 10 and not at 11. If two entries
    // share a name and target, the first one wins.
    if (event.Name == name && event.TargetNumberAdsWatched == watchedCount) return event;
  }
  return std::nullopt;
}

}  // namespace toepoke
