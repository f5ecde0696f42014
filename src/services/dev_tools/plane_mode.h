#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "engine/scene/behaviour.h"
#include "framework/remote_config/modes.h"

namespace toepoke {

class PseudoPool;

/// Holds back the start of a game while the device is offline, once enough games have been played, behind a
/// popup whose button tries again.
class PlaneModeController : public Behaviour {
 public:
  static constexpr char kTwoControllers[] = "Two Plane Mode Controllers present in scene.";

  static Ref<PlaneModeController> Instance();
  /// Runs `onStart` now, or once the device is back online.
  static void TryStartGame(std::function<void()> onStart);

  Ref<GameObject> _popUpBlocker;
  Ref<GameObject> _popupTryAgainButton;

  void ManualRetryConnection();
  void RegisterToInGameDisconnection(std::function<void()> onDisconnected,
                                     std::function<void()> onReconnected);
  void UnregisterFromInGameDisconnection();
  bool isHolding() const { return static_cast<bool>(_started); }

 private:
  void Awake() override;
  void Start() override;
  void Decide();
  void ShowPopup();
  void HidePopup(bool reconnect);
  void ReleaseStarts();
  void Track(const std::string& event);
  bool CheckReachability();
  Routine Shake();
  Routine TrackConnection();

  std::function<void()> _started;
  std::optional<PlaneModeConfig> _config;
  bool _isCurrentlyOnline = true;
  bool _isInGamePopupOpen = false;
  Task<> _tracker;
  Task<> _shake;
  std::function<void()> _onInGameDisconnection;
  std::function<void()> _onInGameReconnection;
  Vec2 _popupTryAgainButtonAnchoredPos{0};
};

/// Logs its object's life, for finding what wakes when.
class ObjectStateDebugger : public Behaviour {
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
};

/// Draws ten different pseudonyms from its pool when it starts, and logs them: a look at what players meet.
class GeneratePseudoExample : public Behaviour {
 public:
  std::shared_ptr<PseudoPool> pseudosPool;
  std::vector<std::string> names;

 private:
  void Start() override;
};

/// Marks its object's forward direction in an editor; a built game draws nothing.
class ForwardGizmo : public Behaviour {
 public:
  float size = 1;
  Color color{0, 0, 1, 1};
};

/// A panel of four buttons that try the ad formats by hand, opened with "ShowAdsTestPanel".
class AdsTestManager : public Behaviour {
 public:
  void ShowBanner();
  void ShowRV();
  void ShowInterstitial();
  void ShowGDPR();
  void OnRewardedVideo(bool result);

 private:
  void Awake() override;
  void Draw();
};

/// The settings that reach the context-aware ads kit.
struct ContextSDKConfiguration {
  static constexpr unsigned DefaultDelay = 150;
  bool enabled = true;
  unsigned delay = DefaultDelay;
};

}  // namespace toepoke
