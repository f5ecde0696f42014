#pragma once

#include <functional>
#include <optional>

#include "engine/core/time_hold.h"
#include "engine/input/input.h"
#include "engine/scene/behaviour.h"
#include "services/kit/ads/ad_info.h"

namespace toepoke {

namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

/// While its object is active the game stands still and hears no input.
class AdScreen : public Behaviour {
 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::optional<TimeHold> _timeHold;
  std::optional<InputBlock> _inputBlock;
};

/// Fills the gap between two ads in a row.
class LoadingAdScreen : public AdScreen {};

/// Stands in for a video: it plays in real time from when it is enabled, and shows how far it is.
class PlaceholderVideo : public Behaviour {
 public:
  float length = 3;
  bool isPaused = false;
  /// Both optional.
  Ref<ui::Image> progressBar;
  Ref<ui::Text> countdown;

  Event<> onFinished;

 private:
  void OnEnable() override;
  void Update() override;
  void ShowProgress();

  float _time = 0;
};

/// The screen of a backup cross-promotion ad, which can be closed only after a delay.
class BackupAdsCanvas : public AdScreen {
 public:
  /// A longer frame counts as this long, so that time spent away from the game is not time watched.
  static constexpr float BACK_FROM_UNFOCUS_MAX_DELTA_TIME = 0.33333f;

  Ref<PlaceholderVideo> videoPlayer;
  Ref<ui::Button> closeButton;
  Ref<ui::Text> timerText;
  /// Shown when the video has ended.
  Ref<GameObject> endScreen;
  Ref<ui::Button> muteButton;
  /// The mute button's two icons.
  Ref<GameObject> soundOnIcon;
  Ref<GameObject> soundOffIcon;

  /// `completeCallback` hears, when the screen closes, whether the video had ended.
  void Show(float delayBeforeShowingCloseButton, std::function<void(bool)> completeCallback);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnApplicationFocus(bool focused) override;
  void ShowMuted(bool isMuted);
  void Close();

  float _delayBeforeShowingCloseButton = 0;
  float _elapsedTime = 0;
  bool _delayElapsed = false;
  bool _isPaused = false;
  std::function<void(bool)> _completeCallback;
};

/// The game's own promotion, shown when the mediation has no ad.
class BackupAds {
 public:
  /// Without a canvas there are none.
  void Initialize(Ref<BackupAdsCanvas> canvas) { _canvas = canvas; }

  bool IsAvailable() const { return static_cast<bool>(_canvas); }
  bool IsShowing() const { return _canvas && _canvas->isActiveAndEnabled(); }
  /// In place of an ad of that format, with the outcome that it would have had.
  void Show(AdFormat format, std::function<void(bool)> onComplete);

 private:
  Ref<BackupAdsCanvas> _canvas;
};

}  // namespace toepoke
