#pragma once

#include <optional>

#include "engine/core/fields.h"
#include "engine/core/task.h"
#include "services/kit/ads/base_ad.h"

namespace toepoke {

/// A remote item: every so many interstitials ("fs") or rewarded videos ("rv"), a second follows the first.
struct TwoAdsInARow {
  bool fsIsEnabled = false;
  bool rvIsEnabled = false;
  int fsFrequency = 3;
  int rvFrequency = 3;
  float timeOut = 3;
  FIELDS(fsIsEnabled, rvIsEnabled, fsFrequency, rvFrequency, timeOut, "Seconds to wait for the second ad");
};

/// A format that covers the game. Whatever happens, a show's callback is called exactly once.
class FullscreenAd : public BaseAd {
 public:
  using Callback = std::function<void(bool)>;
  using BaseAd::BaseAd;

  /// From the start of a show until its callback, the wait for a second ad included.
  bool IsBusy() const { return _isBusy; }
  /// Every `frequency` ads come as a pair, if the second loads within `timeOut` seconds.
  void ShowInPairs(int frequency, float timeOut) { _pairing = {frequency, timeOut}; }

  Event<> OnShow;
  Event<> OnClosed;

 protected:
  /// Shows the ad that is loaded.
  void Present(Callback onComplete, std::string tag);
  void ReportTrigger(const std::string& tag, bool shown) const;
  /// A backup ad in its place, or else false at once.
  void ShowBackup(Callback onComplete);
  /// Tells the display conditions how a show ended.
  virtual void NoteDisplayed(bool outcome) = 0;
  void Listen(AdCallbacks& callbacks) override;

 private:
  struct Pairing {
    int frequency;
    float timeOut;
  };

  void OnDismissed();
  void OnShowFailed(const MarletErrorAdInfo& error);
  Task<> MeasureDismissDelay();
  Task<> ShowSecondWhenLoaded();
  void TriggerCallback();
  const char* abbreviation() const { return format() == AdFormat::Interstitial ? "FS" : "RV"; }

  Callback _callback;
  bool _isBusy = false;
  /// Whether the ad on the screen counts as watched, and whether any of this show has.
  bool _isWatched = false;
  bool _outcome = false;
  std::optional<Pairing> _pairing;
  /// Ads since the last pair.
  int _triggered = 0;
  bool _isSecond = false;
  float _dismissDelay = 0;
};

class Interstitial : public FullscreenAd {
 public:
  Interstitial() : FullscreenAd(AdFormat::Interstitial) {}

  void Show(Callback onComplete, bool ignoreConditions = false, const std::string& tag = "");

 private:
  void NoteDisplayed(bool shown) override;
};

/// What the two formats that pay have in common.
class RewardedAd : public FullscreenAd {
 public:
  using FullscreenAd::FullscreenAd;

  void Disable() override;

  /// Raised when its ad has loaded, failed to or been used, and when the format is disabled.
  Event<> onChanged;

 protected:
  void Listen(AdCallbacks& callbacks) override;
  void NoteDisplayed(bool completed) override;
};

/// Stands in for a rewarded video, where the settings allow it.
class RewardedInterstitialVideo : public RewardedAd {
 public:
  RewardedInterstitialVideo() : RewardedAd(AdFormat::RewardedInterstitial) {}

  void Show(Callback onComplete, const std::string& tag);
};

class RewardedVideo : public RewardedAd {
 public:
  RewardedVideo();

  void Show(Callback onComplete, const std::string& tag = "");
  bool IsAvailable(bool showLogs = false) const;
  void OnButtonShown(const std::string& rewardedType) const;

  Event<bool> OnRewardedVideoAvailabilityChangeEvent;
  /// A show was asked for and there was nothing to show.
  Event<> OnRewardedVideoNotAvailableEvent;

 private:
  /// Why the rewarded interstitial should be shown instead; empty if it should not.
  std::string_view ReasonToReplace() const;
  std::string_view DescribeState() const;
};

}  // namespace toepoke
