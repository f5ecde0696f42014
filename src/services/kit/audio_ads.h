#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/core/event.h"
#include "engine/core/fields.h"
#include "engine/scene/behaviour.h"

namespace toepoke {

namespace ui {
class Canvas;
class RectTransform;
}  // namespace ui

enum class AudioAdState {
  Disabled,
  ShowingAd,
  PositionConfigMissing,
  LoadingAd,
  TooEarly,
  Ready,
  Misconfigured,
  SilentOrBelowVolumeThreshold,
};

/// A remote item. Without one, audio ads are off.
struct AudioAdConfig {
  std::string adNetwork;
  int gameStartTriggerFrequency = 0;
  int coolDownBetweenAudioAds = 0;
  bool killWhenFsOrRvStarts = false;
  bool killWhenGameFinishes = false;
  int closePopupCappingPerSession = 0;
  int closePopupFrequencyPerImpression = 0;
  int firstAudioAdGracePeriod = 0;
  int nextAudioAdGracePeriod = 0;
  FIELDS(adNetwork, "Empty for no audio ads", gameStartTriggerFrequency, "Game starts per audio ad",
         coolDownBetweenAudioAds, "Seconds", killWhenFsOrRvStarts, killWhenGameFinishes,
         closePopupCappingPerSession, closePopupFrequencyPerImpression, firstAudioAdGracePeriod,
         "Seconds of a new player's first runs without audio ads", nextAudioAdGracePeriod,
         "Seconds at the start of each later run without audio ads");
};

/// Where the network draws its small banner while an ad plays.
class IAudioAdPositionBehaviour {
 public:
  virtual Ref<ui::Canvas> Canvas() const = 0;
  virtual Ref<ui::RectTransform> RectTransform() const = 0;
  virtual bool IsActiveAndEnabled() const = 0;
  /// Of the screen, from the bottom left.
  virtual Vec2 GetPercentPosition() const = 0;

 protected:
  ~IAudioAdPositionBehaviour() = default;
};

/// An outside network of audio ads.
class IAudioAdsNetwork {
 public:
  virtual ~IAudioAdsNetwork() = default;
  virtual std::string Name() const = 0;
  Event<> UserSkipTriggered;
  Event<const std::string&> AudioAdFailed;
  Event<> AudioAdShown;
  Event<> AudioAdClosed;
  virtual void Initialize() = 0;
  virtual void OnApplicationPause(bool paused) = 0;
  virtual AudioAdState GetState() const = 0;
  /// Whether it accepts.
  virtual bool ShowAudioAd(IAudioAdPositionBehaviour& position) = 0;
  virtual void CloseAudioAd() = 0;
  virtual bool IsShowingAd() const = 0;
  virtual void OnFullscreenAdShow() = 0;
  virtual double GetLoadedCpm() const = 0;
};

/// Whole Unix seconds.
class IAudioAdsTime {
 public:
  virtual ~IAudioAdsTime() = default;
  virtual int Now() const = 0;
};

class IAudioAdsAnalyticsManager {
 public:
  virtual ~IAudioAdsAnalyticsManager() = default;
  virtual void PrepareNewImpression() = 0;
};

/// Keeps the first audio ads away from new players, and each run's first from its first minutes. Its time
/// runs on the wall clock, menus included.
class AudioAdsGracePeriod {
 public:
  static constexpr char kEndedKey[] = "FirstGracePeriodEnded";
  static constexpr char kTotalKey[] = "FirstGracePeriodTotalTime";

  AudioAdsGracePeriod(int firstAudioAdGracePeriod, int nextAudioAdGracePeriod,
                      std::shared_ptr<IAudioAdsTime> time);

  void StartTimer();
  void UpdateTimer();
  bool ReadyToShow() const { return GracePeriodEnded; }
  static void ForceReset();
  bool IsFirstPeriod() const;
  int FirstPeriodTime() const;

  int FirstAudioAdGracePeriod = 0;
  int NextAudioAdGracePeriod = 0;
  bool GracePeriodEnded = false;
  int SessionTotalElapsedTime = 0;

 private:
  void Resolve();

  std::shared_ptr<IAudioAdsTime> _time;
  int _gameStartTimeStamp = 0;
  int _gameDuration = 0;
};

/// Updates the grace period every half second, for as long as the kit lives.
class AudioAdsGracePeriodRunner : public Behaviour {
 public:
  void SetGracePeriod(AudioAdsGracePeriod* gracePeriod);

 private:
  Routine Run();

  AudioAdsGracePeriod* _gracePeriod = nullptr;
};

/// Decides when an audio ad may start, at a game's start, and when it must stop.
class AudioAdsManager : public Object {
 public:
  static AudioAdsManager& Instance();

  /// Reads the remote item and listens to the kit. `runnerHost` carries the grace period's routine.
  void Initialize(GameObject& runnerHost, std::unique_ptr<IAudioAdsNetwork> network = nullptr,
                  std::shared_ptr<IAudioAdsTime> time = nullptr);

  AudioAdState GetState() const;
  bool ShowAudioAd();
  void ShowOrHideAudioAd();
  void LinkAudioAdPositionToObject(Ref<IAudioAdPositionBehaviour> position) {
    _audioAdPositionObject = position;
  }
  const AudioAdConfig* GetCurrentAudioAdConfig() const { return _currentAudioAdConfig.get(); }
  std::string GetAdNetworkName() const;
  double GetLoadedCpm() const;
  /// Elapsed and total seconds of what the next ad waits for, or (-1, -1) without a configuration.
  std::pair<int, int> GetTimer() const;
  void OnApplicationPause(bool paused);
  IAudioAdsNetwork* network() const { return _currentAudioAdNetwork.get(); }

  Event<> OnUserClose;
  Event<> OnShown;
  Event<> OnClosed;

 private:
  void OnGameStart();
  void OnRvOrFsShow();
  void OnGameFinished();
  double Now() const;

  bool _isEnabled = false;
  std::unique_ptr<AudioAdConfig> _currentAudioAdConfig;
  std::unique_ptr<IAudioAdsNetwork> _currentAudioAdNetwork;
  int _gameStartCounter = 0;
  double _lastAudioAdTime = 0;
  std::string _currentImpressionId;
  Ref<IAudioAdPositionBehaviour> _audioAdPositionObject;
  std::unique_ptr<IAudioAdsAnalyticsManager> _audioAdsAnalyticsManager;
  std::unique_ptr<AudioAdsGracePeriod> _gracePeriod;
  Ref<AudioAdsGracePeriodRunner> _gracePeriodRunner;
};

/// The spot for the network's banner, with the banner that the local network shows there.
class AudioAdPosition : public Behaviour, public IAudioAdPositionBehaviour {
 public:
  Ref<GameObject> banner;
  Ref<GameObject> closeButton;

  Ref<ui::Canvas> Canvas() const override;
  Ref<ui::RectTransform> RectTransform() const override;
  bool IsActiveAndEnabled() const override;
  Vec2 GetPercentPosition() const override;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace toepoke
