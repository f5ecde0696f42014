#include "services/kit/ads/ad_screens.h"

#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "services/kit/analytics/analytics_manager.h"
#include "services/kit/analytics/analytics_storage.h"

namespace toepoke {
namespace {

constexpr float kBackupInterstitialCloseDelay = 1;

// The video and the close button both count with this capped time; a frame of 10 seconds adds a
// third of a second to each.
float WatchedFrameTime() {
  return std::min(Time::unscaledDeltaTime(), BackupAdsCanvas::BACK_FROM_UNFOCUS_MAX_DELTA_TIME);
}

}  // namespace

// The holds last from enable to disable, so a subclass that overrides either method must call this
// one too.
void AdScreen::OnEnable() {
  _timeHold.emplace();
  _inputBlock.emplace();
}

void AdScreen::OnDisable() {
  _timeHold.reset();
  _inputBlock.reset();
}

void PlaceholderVideo::OnEnable() {
  _time = 0;
  isPaused = false;
  ShowProgress();
}

void PlaceholderVideo::Update() {
  // Stopping at the full length also makes onFinished fire no more than once per enable.
  if (isPaused || _time >= length) return;
  _time += WatchedFrameTime();
  ShowProgress();
  if (_time >= length) onFinished.Invoke();
}

void PlaceholderVideo::ShowProgress() {
  if (progressBar) progressBar->fillAmount = Clamp01(_time / length);
  // Rounded up, so with 2.8 seconds left it reads 3, and 0 appears only at the end.
  if (countdown) countdown->text(std::to_string(CeilToInt(length - _time)));
}

void BackupAdsCanvas::Show(float delayBeforeShowingCloseButton, std::function<void(bool)> completeCallback) {
  _delayBeforeShowingCloseButton = delayBeforeShowingCloseButton;
  _completeCallback = std::move(completeCallback);
  _elapsedTime = 0;
  _delayElapsed = _isPaused = false;
  closeButton->gameObject().SetActive(false);
  timerText->text("").gameObject().SetActive(true);
  endScreen->SetActive(false);
  ShowMuted(false);
  gameObject().SetActive(true);
}

void BackupAdsCanvas::OnEnable() {
  AdScreen::OnEnable();
  closeButton->onClick.Add(this, &BackupAdsCanvas::Close);
  // The icons are the only record of the mute state: a visible sound-on icon means that this press
  // mutes.
  muteButton->onClick.Add(this, [this] { ShowMuted(soundOnIcon->activeSelf()); });
  videoPlayer->onFinished.Add(this, [this] { endScreen->SetActive(true); });
}

void BackupAdsCanvas::OnDisable() {
  AdScreen::OnDisable();
  if (closeButton) closeButton->onClick.Remove(this);
  if (muteButton) muteButton->onClick.Remove(this);
  if (videoPlayer) videoPlayer->onFinished.Remove(this);
}

void BackupAdsCanvas::Update() {
  if (_delayElapsed || _isPaused) return;
  videoPlayer->isPaused = false;
  _elapsedTime += WatchedFrameTime();
  const float remaining = _delayBeforeShowingCloseButton - _elapsedTime;
  if (remaining > 0) {
    timerText->text(std::to_string(CeilToInt(remaining)));
    return;
  }
  _delayElapsed = true;
  timerText->gameObject().SetActive(false);
  closeButton->gameObject().SetActive(true);
}

void BackupAdsCanvas::OnApplicationFocus(bool focused) { videoPlayer->isPaused = _isPaused = !focused; }

void BackupAdsCanvas::ShowMuted(bool isMuted) {
  soundOnIcon->SetActive(!isMuted);
  soundOffIcon->SetActive(isMuted);
}

void BackupAdsCanvas::Close() {
  gameObject().SetActive(false);
  // The member is emptied before the call, so the callback may show the canvas again without its
  // new callback being lost.
  std::exchange(_completeCallback, {})(endScreen->activeSelf());
}

void BackupAds::Show(AdFormat format, std::function<void(bool)> onComplete) {
  if (!IsAvailable()) return onComplete(false);

  IAnalyticStorage& storage = AnalyticsStorageHelper::Instance();
  storage.IncrementCrossPromoCount();
  storage.IncrementBackupCount(format);
  AdEventAnalyticsInfo info;
  info.adCount = storage.GetBackupCount(format);
  AnalyticsManager::Instance().crossPromoEvents.shown.Invoke(info);

  // A rewarded ad can be closed once its video's length has passed, and reports whether the video
  // ended. An interstitial can be closed after 1 second and reports true even if the video was cut
  // short.
  const bool isRewarded = format != AdFormat::Interstitial;
  _canvas->Show(isRewarded ? _canvas->videoPlayer->length : kBackupInterstitialCloseDelay,
                [isRewarded, onComplete = std::move(onComplete)](bool hasEnded) {
                  onComplete(hasEnded || !isRewarded);
                });
}

}  // namespace toepoke
