#pragma once

#include <functional>
#include <string>

#include "engine/platform/date_time.h"
#include "services/kit/ads/mediation.h"

namespace toepoke {

struct AdAnalyticsEvents;

enum class AdLoadingState { NotInitialized, Initialized, Loading, Loaded, Failed, Disabled };

/// How long the last load took.
class AdTimer {
 public:
  void Start() { _startLoadingTime = DateTime::UtcNow(); }
  void Stop() { _loadingTime = std::max(DateTime::UtcNow() - _startLoadingTime, TimeSpan{}); }
  void Restart() { Start(); }

  double TotalMilliseconds() const { return _loadingTime.totalMilliseconds(); }
  double TotalSeconds() const { return _loadingTime.totalSeconds(); }

 private:
  DateTime _startLoadingTime;
  TimeSpan _loadingTime;
};

/// One ad format: follows its loading, and reports it to analytics.
class BaseAd : public Object {
 public:
  explicit BaseAd(AdFormat format);

  /// Once the mediation has started: begins to load, unless the format is disabled.
  virtual void Initialize(IMediationAdapter& adapter);
  /// It has to be initialised again afterwards.
  virtual void Enable() { State = AdLoadingState::NotInitialized; }
  virtual void Disable() { State = AdLoadingState::Disabled; }

  void GenerateAdId();
  virtual void OnAdShowLifecycleStart() { DisplayedAdId = LoadedAdId; }
  virtual void OnAdShowLifecycleEnd() { DisplayedAdId.clear(); }
  bool IsShowing() const { return !DisplayedAdId.empty(); }
  bool IsLoaded() const { return State == AdLoadingState::Loaded && MediationAdapter->IsReady(_format); }
  int LoadingTimeMilliseconds() const { return static_cast<int>(LoadingTime.TotalMilliseconds()); }
  MarletAdInfo adInfo() const;

  Ref<IMediationAdapter> MediationAdapter;
  std::string AppVersion;
  AdLoadingState State = AdLoadingState::NotInitialized;
  std::string LoadedAdId;
  std::string DisplayedAdId;
  AdTimer LoadingTime;
  /// The placement of the current show.
  std::string Type;

 protected:
  /// Subscribes to the adapter, once.
  virtual void Listen(AdCallbacks& callbacks);
  virtual void OnInitialized();
  virtual void OnLoading();
  virtual void OnLoadSuccess();
  virtual void OnLoadFailed();

  AdFormat format() const { return _format; }
  void LoadNext();
  AdAnalyticsEvents& analytics() const;
  AdEventAnalyticsInfo AnalyticsInfo(Json properties = {}) const;

 private:
  AdFormat _format;
};

/// The strip along the bottom of the screen.
class Banner : public BaseAd {
 public:
  /// In density-independent pixels, 160 to the inch.
  static constexpr float BANNER_HEIGHT = 50;

  Banner() : BaseAd(AdFormat::Banner) {}

  /// A request made before the mediation has started waits for it. The callback gets the height in pixels.
  void Show(std::function<void(float)> onBannerDisplayed = {});
  void Hide();
  /// Also takes it off the screen, since a disabled banner cannot be hidden.
  void Disable() override;
  bool IsAvailable() const { return State != AdLoadingState::Disabled; }

 private:
  void Listen(AdCallbacks& callbacks) override;
  void OnInitialized() override;

  std::function<void()> _autoShowAfterInitAction;
  std::function<void(float)> _callback;
};

}  // namespace toepoke
