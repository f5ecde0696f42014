#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/core/event.h"
#include "services/kit/ads/ad_info.h"

namespace toepoke {

struct AdsKeys;

/// What happens to the ads of one format. All are raised on the main thread.
struct AdCallbacks {
  Event<> loading;
  Event<> loaded;
  Event<const MarletErrorAdInfo&> loadFailed;
  /// The ad has appeared.
  Event<> impression;
  Event<> clicked;
  /// Comes before `dismissed`.
  Event<> rewarded;
  Event<> dismissed;
  Event<const MarletErrorAdInfo&> showFailed;
  Event<const Json&> reviewed;
};

/// Whatever loads and shows ads.
class IAdSource : public Object {
 public:
  virtual void Load(AdFormat format) = 0;
  virtual bool IsReady(AdFormat format) const = 0;
  /// Whether it accepts. A banner stays until it is hidden.
  virtual bool Show(AdFormat format, const std::string& placement) = 0;
  virtual void HideBanner() = 0;
  /// Of the ad loaded last.
  virtual MarletAdInfo AdInfo(AdFormat format) const = 0;
  virtual void SetMuted(bool) {}

  AdCallbacks& callbacks(AdFormat format) { return _callbacks[static_cast<size_t>(format)]; }

 private:
  std::array<AdCallbacks, kAdFormatCount> _callbacks;
};

/// The kit's side of an ad mediation. It raises `loading` for each load that it starts, retries included.
class IMediationAdapter : public IAdSource {
 public:
  virtual void Initialize(const AdsKeys& keys, bool consent, bool isCcpaApplicable,
                          std::function<void()> onInitialized) = 0;
  virtual void SetConsent(bool /*consent*/, bool /*isCcpaApplicable*/) {}
  /// Whether the game's frames go on while its ads show.
  virtual bool IsDrawnByGame() const { return false; }
};

}  // namespace toepoke
