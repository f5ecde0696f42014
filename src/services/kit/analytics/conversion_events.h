#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/platform/date_time.h"
#include "services/kit/ads/ad_info.h"

namespace toepoke {

enum class ConversionEventName { FS, RV, Unknown };

/// A milestone that the attribution kit is told of.
struct ConversionEventInfo {
  std::string Token;
  ConversionEventName Name = ConversionEventName::Unknown;
  std::string OriginalData;
};

struct ConversionAdEventInfo : ConversionEventInfo {
  int TargetNumberAdsWatched = 0;
};

struct ConversionEventsSettings {
  bool UseConversionEvents = false;
  int DaysUntilExpiration = 0;
  std::vector<ConversionAdEventInfo> AdEvents = {};
  std::vector<ConversionEventInfo> UnknownEvents = {};

  /// Each event is written "name/trigger/token"; one that is no count of FS or RV ads is unknown.
  static ConversionEventsSettings Parse(bool use, int daysUntilExpiration,
                                        const std::vector<std::string>& events);
};

/// Says which milestone an ad has reached, during the first days after the install.
class ConversionEventsManager {
 public:
  ConversionEventsManager(ConversionEventsSettings settings, std::optional<DateTime> installDate);

  std::optional<ConversionAdEventInfo> GetInterstitialConversionEvent(
      const AdClosedEventAnalyticsInfo& adEvent) const;
  std::optional<ConversionAdEventInfo> GetRewardedVideoConversionEvent(
      const AdClosedEventAnalyticsInfo& adEvent) const;

 private:
  std::optional<ConversionAdEventInfo> Find(ConversionEventName name, int watchedCount) const;

  std::optional<DateTime> _expirationDateTime;
  ConversionEventsSettings _eventsSettings;
};

}  // namespace toepoke
