/*
 * Decides when an audio ad may start and closes it again, while a half-second loop counts the
 * grace period. Initialize comes first; without it, or with an empty network name, the manager
 * stays disabled and holds no network. After that a game's start leads to ShowAudioAd, which
 * checks GetState and hands the linked position to the network, whose events come back through the
 * manager to its own listeners. The saved preferences carry the first grace period over from run
 * to run.
 */
#include "services/kit/audio_ads.h"

#include <algorithm>

#include "engine/platform/prefs.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/rect_transform.h"
#include "services/kit/ads/ads_manager.h"
#include "services/kit/analytics/analytics_backends.h"
#include "services/kit/analytics/analytics_manager.h"
#include "services/kit/marlet_core.h"
#include "services/kit/marlet_log.h"
#include "services/kit/marlet_pennon.h"

namespace toepoke {
namespace {

constexpr MarletLogTag kLog{MarletLog::Module::ADS, "AudioAdsManager"};
/// How long the local network's ad plays.
constexpr double kLocalAdSeconds = 15;

class UnixTime : public IAudioAdsTime {
 public:
  int Now() const override { return static_cast<int>(Time::unixSeconds()); }
};

/// Plays a placeholder: its banner shows at the position until it ends or the player closes it.
class LocalAudioAdsNetwork : public Object, public IAudioAdsNetwork {
 public:
  std::string Name() const override { return "Local"; }
  void Initialize() override {}
  void OnApplicationPause(bool) override {}
  AudioAdState GetState() const override { return _banner ? AudioAdState::ShowingAd : AudioAdState::Ready; }

  bool ShowAudioAd(IAudioAdPositionBehaviour& position) override {
    // The interface exposes neither banner nor button, so a position of another class is refused,
    // as is one without a banner. Nothing has changed by then, and false keeps the manager from
    // starting its cool-down.
    auto* spot = dynamic_cast<AudioAdPosition*>(&position);
    if (!spot || !spot->banner) return false;
    _banner = spot->banner;
    _banner->SetActive(true);
    if (spot->closeButton) _closeButton = spot->closeButton->GetComponent<ui::Button>();
    if (_closeButton) {
      _closeButton->onClick.Add(this, [this] {
        UserSkipTriggered.Invoke();
        CloseAudioAd();
      });
    }
    // The handle is kept so that an early close can cancel the timer. Otherwise an ad closed at 5
    // seconds and followed by another at 8 would have the second one cut off at 15, after 7
    // seconds.
    _ending = After(this, RealSeconds(kLocalAdSeconds), [this] { CloseAudioAd(); });
    AudioAdShown.Invoke();
    return true;
  }

  void CloseAudioAd() override {
    // The timer, the button and the manager can all ask for a close. With no banner held the call
    // does nothing, so AudioAdClosed fires once per ad.
    if (!_banner) return;
    _banner->SetActive(false);
    if (_closeButton) _closeButton->onClick.Remove(this);
    _banner = {};
    _ending.Cancel();
    AudioAdClosed.Invoke();
  }

  bool IsShowingAd() const override { return static_cast<bool>(_banner); }
  void OnFullscreenAdShow() override {}
  double GetLoadedCpm() const override { return 0.5; }

 private:
  Ref<GameObject> _banner;
  Ref<ui::Button> _closeButton;
  Task<> _ending;
};

class AudioAdsAnalyticsManager : public IAudioAdsAnalyticsManager {
 public:
  void PrepareNewImpression() override {
    MarletAnalyticsWrapper::TrackEvent(QelEventName::audio_ad_trigger, Json::Object());
  }
};

}  // namespace

AudioAdsGracePeriod::AudioAdsGracePeriod(int firstAudioAdGracePeriod, int nextAudioAdGracePeriod,
                                         std::shared_ptr<IAudioAdsTime> time)
    : FirstAudioAdGracePeriod(firstAudioAdGracePeriod),
      NextAudioAdGracePeriod(nextAudioAdGracePeriod),
      _time(std::move(time)) {
  Resolve();
}

void AudioAdsGracePeriod::StartTimer() {
  if (!GracePeriodEnded) _gameStartTimeStamp = _time->Now();
}

void AudioAdsGracePeriod::UpdateTimer() {
  if (GracePeriodEnded) return;
  const int now = _time->Now();
  // A clock set back counts as zero. With the mark at 100, a reading of 103 adds 3 seconds and one
  // of 90 adds none; the mark then moves to that reading and counting goes on from there.
  _gameDuration = std::max(0, now - _gameStartTimeStamp);
  SessionTotalElapsedTime += _gameDuration;
  _gameStartTimeStamp = now;
  Resolve();
}

bool AudioAdsGracePeriod::IsFirstPeriod() const { return Prefs::GetInt(kEndedKey, 0) <= 0; }

int AudioAdsGracePeriod::FirstPeriodTime() const { return Prefs::GetInt(kTotalKey, 0); }

// Picks one of two counts. Until the first period is marked as ended, time is added to a total in
// the preferences and so spans several runs; afterwards this session's time alone counts against
// NextAudioAdGracePeriod. Either way GracePeriodEnded stays true once set.
void AudioAdsGracePeriod::Resolve() {
  if (!IsFirstPeriod()) {
    GracePeriodEnded =
        NextAudioAdGracePeriod < 1 || GracePeriodEnded || SessionTotalElapsedTime >= NextAudioAdGracePeriod;
    return;
  }
  if (FirstAudioAdGracePeriod < 1 || GracePeriodEnded) {
    GracePeriodEnded = true;
  } else {
    const int total = Prefs::GetInt(kTotalKey, 0) + _gameDuration;
    Prefs::SetInt(kTotalKey, total);
    _gameDuration = 0;
    GracePeriodEnded = total >= FirstAudioAdGracePeriod;
  }
  if (GracePeriodEnded) Prefs::SetInt(kEndedKey, 1);
}

// Clears the saved values alone. An object whose period has already ended stays ended, as
// UpdateTimer returns early, so the first period starts over with the next object built.
void AudioAdsGracePeriod::ForceReset() {
  Prefs::SetInt(kEndedKey, 0);
  Prefs::SetInt(kTotalKey, 0);
  Prefs::Save();
}

void AudioAdsGracePeriodRunner::SetGracePeriod(AudioAdsGracePeriod* gracePeriod) {
  _gracePeriod = gracePeriod;
  // Without this a second call would leave two loops running. The pointer is not owned and must
  // stay valid while the loop runs.
  StopAllRoutines();
  if (_gracePeriod) {
    // Must come before the loop. The mark starts at 0, so with Unix time the first update would
    // otherwise count every second since 1970 and end the period at once.
    _gracePeriod->StartTimer();
    StartRoutine(Run());
  }
}

Routine AudioAdsGracePeriodRunner::Run() {
  while (true) {
    _gracePeriod->UpdateTimer();
    co_await Seconds(0.5f);
  }
}

AudioAdsManager& AudioAdsManager::Instance() { return Module<AudioAdsManager>(); }

void AudioAdsManager::Initialize(GameObject& runnerHost, std::unique_ptr<IAudioAdsNetwork> network,
                                 std::shared_ptr<IAudioAdsTime> time) {
  const auto config = MarletPennon::GetItemOrDefault<AudioAdConfig>();
  _isEnabled = !config.adNetwork.empty();
  if (!_isEnabled) return;
  _currentAudioAdConfig = std::make_unique<AudioAdConfig>(config);
  _currentAudioAdNetwork = network ? std::move(network) : std::make_unique<LocalAudioAdsNetwork>();
  _currentAudioAdNetwork->Initialize();
  _currentAudioAdNetwork->AudioAdShown.Add(this, [this] {
    MarletAnalyticsWrapper::TrackEvent(QelEventName::audio_ad_shown, Json::Object());
    OnShown.Invoke();
  });
  _currentAudioAdNetwork->AudioAdClosed.Add(this, [this] {
    MarletAnalyticsWrapper::TrackEvent(QelEventName::audio_ad_closed, Json::Object());
    OnClosed.Invoke();
  });
  _currentAudioAdNetwork->UserSkipTriggered.Add(this, [this] { OnUserClose.Invoke(); });
  _audioAdsAnalyticsManager = std::make_unique<AudioAdsAnalyticsManager>();
  _gracePeriod =
      std::make_unique<AudioAdsGracePeriod>(config.firstAudioAdGracePeriod, config.nextAudioAdGracePeriod,
                                            time ? std::move(time) : std::make_shared<UnixTime>());
  _gracePeriodRunner = &runnerHost.GetOrAddComponent<AudioAdsGracePeriodRunner>();
  _gracePeriodRunner->SetGracePeriod(_gracePeriod.get());

  AnalyticsManager& analytics = AnalyticsManager::Instance();
  analytics.OnGameStartedEvent.Add(this, [this] { OnGameStart(); });
  analytics.OnGameFinishedEvent.Add(this, [this] { OnGameFinished(); });
  AdsManager::Interstitial().OnShow.Add(this, [this] { OnRvOrFsShow(); });
  AdsManager::RewardedVideo().OnShow.Add(this, [this] { OnRvOrFsShow(); });
  AdsManager::RewardedInterstitialVideo().OnShow.Add(this, [this] { OnRvOrFsShow(); });
}

double AudioAdsManager::Now() const { return Time::realtimeSinceStartup(); }

// Reports the first obstacle it meets, so the order of the checks matters: a playing ad hides a
// missing position. TooEarly covers both the grace period and the cool-down.
AudioAdState AudioAdsManager::GetState() const {
  if (!_isEnabled) return AudioAdState::Disabled;
  if (!_currentAudioAdNetwork || !_currentAudioAdConfig) return AudioAdState::Misconfigured;
  if (_currentAudioAdNetwork->IsShowingAd()) return AudioAdState::ShowingAd;
  if (!_audioAdPositionObject || !_audioAdPositionObject->IsActiveAndEnabled()) {
    return AudioAdState::PositionConfigMissing;
  }
  if (!_gracePeriod || !_gracePeriod->ReadyToShow()) return AudioAdState::TooEarly;
  // Counted from the start of the last ad, not from its close. The time begins at 0, so a
  // cool-down of 60 also holds back the first ad until 60 seconds after startup; one shown at 100
  // allows the next at 160.
  return Now() - _lastAudioAdTime >= _currentAudioAdConfig->coolDownBetweenAudioAds ? AudioAdState::Ready
                                                                                    : AudioAdState::TooEarly;
}

bool AudioAdsManager::ShowAudioAd() {
  const AudioAdState state = GetState();
  // Runs before the state is looked at, so the trigger event counts refused attempts too.
  if (_audioAdsAnalyticsManager) _audioAdsAnalyticsManager->PrepareNewImpression();
  if (state != AudioAdState::Ready) {
    kLog.Debug("Audio ad not shown: {}", EnumName(state));
    return false;
  }
  if (!_currentAudioAdNetwork->ShowAudioAd(*_audioAdPositionObject)) return false;
  // Set once the network has accepted, so a refusal does not restart the cool-down.
  _lastAudioAdTime = Now();
  _currentImpressionId = NewGuid();
  return true;
}

void AudioAdsManager::ShowOrHideAudioAd() {
  if (!_currentAudioAdNetwork || !_currentAudioAdConfig) return;
  if (_currentAudioAdNetwork->IsShowingAd()) {
    _currentAudioAdNetwork->CloseAudioAd();
  } else {
    ShowAudioAd();
  }
}

std::string AudioAdsManager::GetAdNetworkName() const {
  return _currentAudioAdNetwork ? _currentAudioAdNetwork->Name() : "";
}

double AudioAdsManager::GetLoadedCpm() const {
  return _currentAudioAdNetwork ? _currentAudioAdNetwork->GetLoadedCpm() : -1;
}

std::pair<int, int> AudioAdsManager::GetTimer() const {
  if (!_currentAudioAdConfig || !_gracePeriod) return {-1, -1};
  const AudioAdsGracePeriod& grace = *_gracePeriod;
  if (grace.GracePeriodEnded) {
    const int coolDown = _currentAudioAdConfig->coolDownBetweenAudioAds;
    return {std::min(static_cast<int>(Now() - _lastAudioAdTime), coolDown), coolDown};
  }
  if (grace.IsFirstPeriod()) {
    return {std::min(grace.FirstPeriodTime(), grace.FirstAudioAdGracePeriod), grace.FirstAudioAdGracePeriod};
  }
  return {std::min(grace.SessionTotalElapsedTime, grace.NextAudioAdGracePeriod),
          grace.NextAudioAdGracePeriod};
}

void AudioAdsManager::OnApplicationPause(bool paused) {
  if (_currentAudioAdNetwork) _currentAudioAdNetwork->OnApplicationPause(paused);
}

void AudioAdsManager::OnGameStart() {
  ++_gameStartCounter;
  if (_gracePeriod) _gracePeriod->StartTimer();
  // The counter returns to 0 when an ad starts, so a refused attempt is repeated at the next game.
  // With a frequency of 3 the third start tries, and if that is too early the fourth tries again.
  if (_currentAudioAdConfig && _gameStartCounter >= _currentAudioAdConfig->gameStartTriggerFrequency &&
      ShowAudioAd()) {
    _gameStartCounter = 0;
  }
}

void AudioAdsManager::OnRvOrFsShow() {
  // Only with a network and its configuration, as at a game's finish.
  if (!_currentAudioAdNetwork || !_currentAudioAdConfig) return;
  if (_currentAudioAdConfig->killWhenFsOrRvStarts) _currentAudioAdNetwork->CloseAudioAd();
  _currentAudioAdNetwork->OnFullscreenAdShow();
}

void AudioAdsManager::OnGameFinished() {
  if (_gracePeriod) _gracePeriod->UpdateTimer();
  if (_currentAudioAdNetwork && _currentAudioAdConfig && _currentAudioAdConfig->killWhenGameFinishes) {
    _currentAudioAdNetwork->CloseAudioAd();
  }
}

Ref<ui::Canvas> AudioAdPosition::Canvas() const { return GetComponentInParent<ui::Canvas>(); }

Ref<ui::RectTransform> AudioAdPosition::RectTransform() const {
  return gameObject().GetComponent<ui::RectTransform>();
}

bool AudioAdPosition::IsActiveAndEnabled() const { return isActiveAndEnabled(); }

Vec2 AudioAdPosition::GetPercentPosition() const {
  const Ref<ui::RectTransform> rect = RectTransform();
  if (!rect) return Vec2(0);
  const ui::Rect bounds = rect->screenBounds();
  // The centre as a share of the screen: bounds from (100, 0) to (300, 100) on a 1000 by 500
  // screen give (0.2, 0.1).
  return (bounds.min + bounds.max) / 2.f / Screen::size();
}

void AudioAdPosition::OnEnable() {
  if (banner) banner->SetActive(false);
  // The position enabled last is the one used. Disabling does not unlink it; GetState checks that
  // it is active instead.
  AudioAdsManager::Instance().LinkAudioAdPositionToObject(Ref<IAudioAdPositionBehaviour>(this));
}

void AudioAdPosition::OnDisable() {
  AudioAdsManager* manager = FindModule<AudioAdsManager>();
  if (manager && manager->network() && manager->network()->IsShowingAd()) manager->network()->CloseAudioAd();
}

}  // namespace toepoke
