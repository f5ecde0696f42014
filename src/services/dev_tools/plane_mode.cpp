/*
 * Holds a game's start while the device is offline and watches the connection during play, beside
 * a few small helpers for trying things by hand. The gate and the watcher share one popup, the
 * last known connection state and one set of settings. Those settings arrive when the kit has
 * finished its start; until then games start at once and no watching begins. A held start waits in
 * `_started`, and closing the popup runs it, whichever path closes it.
 */
#include "services/dev_tools/plane_mode.h"

#include <numbers>

#include "engine/platform/console.h"
#include "engine/platform/debug_panels.h"
#include "engine/platform/device.h"
#include "engine/ui/controls.h"
#include "engine/ui/rect_transform.h"
#include "framework/remote_config/ads.h"
#include "services/ads/immersive_ads.h"
#include "services/kit/analytics/analytics_storage.h"
#include "services/kit/marlet_pennon.h"
#include "ui/kits/pictures_pool.h"

namespace toepoke {
namespace {

constexpr float kShakeSeconds = 0.5f;
constexpr float kShakePeriod = 0.15f;
constexpr float kShakeReach = 40;

struct ControllerSlot {
  Ref<PlaneModeController> instance;
};

}  // namespace

Ref<PlaneModeController> PlaneModeController::Instance() { return Module<ControllerSlot>().instance; }

// With no controller nothing is held. Requests are chained, not replaced, so two held starts both
// run, in the order in which they came.
void PlaneModeController::TryStartGame(std::function<void()> onStart) {
  const Ref<PlaneModeController> controller = Instance();
  if (!controller) return onStart();
  const std::function<void()> earlier = std::move(controller->_started);
  controller->_started = [earlier, onStart] {
    if (earlier) earlier();
    onStart();
  };
  controller->Decide();
}

void PlaneModeController::Awake() {
  ControllerSlot& slot = Module<ControllerSlot>();
  // The first controller keeps the slot. A second one destroys its own object and returns before
  // it subscribes to the settings.
  if (slot.instance && slot.instance != this) {
    Log::Warning("{}", kTwoControllers);
    return Destroy(gameObject());
  }
  slot.instance = this;
  MarletPennon::SubscribeOnInitFinishedEvent(this, [this](const MarletPennonInitCallbackResult&) {
    _config = MarletPennon::GetItemOrDefault<PlaneModeConfig>();
  });
}

void PlaneModeController::Start() {
  // Read before the button gets its handler: this is the resting place that a shake swings around
  // and that a retry restores.
  if (_popupTryAgainButton)
    _popupTryAgainButtonAnchoredPos = ui::RectOf(*_popupTryAgainButton).anchoredPosition();
  if (_popupTryAgainButton) {
    _popupTryAgainButton->GetComponent<ui::Button>()->onClick.Add(this, [this] { ManualRetryConnection(); });
  }
  if (_popUpBlocker) _popUpBlocker->SetActive(false);
}

bool PlaneModeController::CheckReachability() { return Device::info().isOnline; }

void PlaneModeController::Decide() {
  // Missing settings let the start through. With AllowedGames at 3, a count of 2 passes even
  // offline, while a count of 3 is held.
  const bool holds = _config && _config->PlaneModeEnabled &&
                     AnalyticsStorageHelper::Instance().GetGameCount() >= _config->AllowedGames &&
                     !CheckReachability();
  if (holds) return ShowPopup();
  ReleaseStarts();
}

void PlaneModeController::ReleaseStarts() {
  // Moved out first: a start may ask the gate again.
  if (const std::function<void()> started = std::exchange(_started, {})) started();
}

void PlaneModeController::Track(const std::string& event) {
  Json properties = Json::Object();
  properties.Set("Game_count", std::to_string(AnalyticsStorageHelper::Instance().GetGameCount()));
  MarletPennon::TrackCustomEvent(
      event, properties, "custom",
      {MarletPennon::AnalyticsProvider::GameProgressAnalytics,
       MarletPennon::AnalyticsProvider::MarletAnalytics, MarletPennon::AnalyticsProvider::AppAnalytics});
}

void PlaneModeController::ShowPopup() {
  Track("offline_mode_popup");
  if (_popUpBlocker) _popUpBlocker->SetActive(true);
}

void PlaneModeController::ManualRetryConnection() {
  _isCurrentlyOnline = CheckReachability();
  if (_isCurrentlyOnline) return HidePopup(/*reconnect=*/true);
  // A cancelled shake leaves the button wherever it was, so the button goes back to its rest
  // before the next shake begins.
  _shake.Cancel();
  if (_popupTryAgainButton)
    ui::RectOf(*_popupTryAgainButton).anchoredPosition(_popupTryAgainButtonAnchoredPos);
  _shake = StartRoutine(Shake());
}

// With `reconnect` false the in-game listener is not told, yet held starts still run. The open
// flag is cleared before either callback, so both find the popup already closed.
void PlaneModeController::HidePopup(bool reconnect) {
  Track("offline_mode_ingame_popup_off");
  _isInGamePopupOpen = false;
  if (_popUpBlocker) _popUpBlocker->SetActive(false);
  if (reconnect && _onInGameReconnection) _onInGameReconnection();
  ReleaseStarts();
}

Routine PlaneModeController::Shake() {
  if (!_popupTryAgainButton) co_return;
  ui::RectTransform& rect = ui::RectOf(*_popupTryAgainButton);
  for (float t = 0; t < kShakeSeconds; t += Time::unscaledDeltaTime()) {
    // A sine wave that fades out over the shake. At t = 0.0375, a quarter of a period, the sine is
    // 1 and the fade 0.925, so the offset is 37.
    const float x =
        kShakeReach * std::sin(2 * std::numbers::pi_v<float> * t / kShakePeriod) * (1 - t / kShakeSeconds);
    rect.anchoredPosition({_popupTryAgainButtonAnchoredPos.x + x, _popupTryAgainButtonAnchoredPos.y});
    co_await NextFrame();
  }
  rect.anchoredPosition(_popupTryAgainButtonAnchoredPos);
}

void PlaneModeController::RegisterToInGameDisconnection(std::function<void()> onDisconnected,
                                                        std::function<void()> onReconnected) {
  if (!_config || !_config->PlaneModeEnabled || !_config->InGamePopupEnabled ||
      AnalyticsStorageHelper::Instance().GetGameCount() < _config->AllowedGames) {
    return;
  }
  _onInGameDisconnection = std::move(onDisconnected);
  _onInGameReconnection = std::move(onReconnected);
  // The old loop has to end first, or two loops would write the same connection state.
  _tracker.Cancel();
  _tracker = StartRoutine(TrackConnection());
}

void PlaneModeController::UnregisterFromInGameDisconnection() {
  // Before the kit has started there are no settings, and nothing to undo.
  if (!_config) return;
  if (_config->InGamePopupEnabled) HidePopup(/*reconnect=*/false);
  _tracker.Cancel();
  _onInGameDisconnection = {};
  _onInGameReconnection = {};
}

// Runs until `_tracker` is cancelled. It reads `_config` unchecked, so it may start only once the
// settings are there, which RegisterToInGameDisconnection checks.
Routine PlaneModeController::TrackConnection() {
  while (true) {
    const bool wasOnline = _isCurrentlyOnline;
    _isCurrentlyOnline = CheckReachability();
    // A drop is noted on one pass and acted on at the next, so a single failed check shows no
    // popup. With an interval of 5 seconds, a device first found offline at 10 gets the popup at
    // 15 if it is still offline, and none if it is back.
    if (wasOnline) {
      co_await RealSeconds(_config->CheckConnectionInterval);
    } else if (_isCurrentlyOnline) {
      if (_isInGamePopupOpen) HidePopup(/*reconnect=*/true);
      co_await RealSeconds(_config->CheckConnectionInterval);
    } else {
      // The loop comes here again after each AutoReconnectInterval while the device stays offline;
      // the flag keeps the event and the callback to one per popup.
      if (!_isInGamePopupOpen) {
        if (_popUpBlocker) _popUpBlocker->SetActive(true);
        Track("offline_mode_ingame_popup_on");
        _isInGamePopupOpen = true;
        if (_onInGameDisconnection) _onInGameDisconnection();
      }
      co_await RealSeconds(_config->AutoReconnectInterval);
    }
  }
}

void GeneratePseudoExample::Start() {
  names = RandomizePseudo::GetRandomPseudos({pseudosPool.get()}, 10, 1, -1, false);
  for (const std::string& name : names) Log::Info("{}", name);
}

void ObjectStateDebugger::Awake() { Log::Error("^^^^^^ awake ^^^^^^^^^^^^^^"); }
void ObjectStateDebugger::Start() { Log::Error("^^^^^^ start ^^^^^^^^^^^^^^"); }
void ObjectStateDebugger::OnEnable() { Log::Error("^^^^^^ enabling ^^^^^^^^^^^^^^"); }
void ObjectStateDebugger::OnDisable() { Log::Error("^^^^^^ disabling ^^^^^^^^^^^^^^"); }
void ObjectStateDebugger::OnDestroy() { Log::Error("^^^^^^ destroy ^^^^^^^^^^^^^^"); }

void AdsTestManager::Awake() {
  Console::Register(this, "ShowAdsTestPanel", "Four buttons that try the ads by hand", [this] {
    DebugPanels::IsShown(this) ? DebugPanels::Hide(this) : DebugPanels::Show(this, [this] { Draw(); });
  });
}

void AdsTestManager::Draw() {
  bool open = true;
  if (DebugPanels::Begin("Ads test", {0.04f, 0.3f}, {0.92f, 0.46f}, &open)) {
    if (gui::WideButton("Show banner")) ShowBanner();
    if (gui::WideButton("Show rewarded video")) ShowRV();
    if (gui::WideButton("Show interstitial")) ShowInterstitial();
    if (gui::WideButton("Privacy settings")) ShowGDPR();
    // The status line needs the overlay on this same object and its remote switch turned on;
    // otherwise it is left out.
    const Ref<GoogleImmersiveAdsStatusOverlay> immersive = GetComponent<GoogleImmersiveAdsStatusOverlay>();
    if (immersive && Remote<GoogleImmersiveAdsConfig>().isEnabled) {
      gui::Separator();
      gui::Text("Immersive ad: " + (immersive->status().empty() ? "no news yet" : immersive->status()));
    }
  }
  // Called whatever Begin returned. Hiding waits until after it, so the panel is not removed in
  // the middle of its own drawing.
  DebugPanels::End();
  if (!open) DebugPanels::Hide(this);
}

void AdsTestManager::ShowBanner() { MarletPennon::ShowBanner(); }
void AdsTestManager::ShowRV() {
  MarletPennon::ShowRewardedVideo(
      this, [this](bool result) { OnRewardedVideo(result); }, "TestPlacement_RV");
}
void AdsTestManager::ShowInterstitial() { MarletPennon::ShowInterstitial(); }
void AdsTestManager::ShowGDPR() { MarletPennon::ShowGDPRSettings(); }
void AdsTestManager::OnRewardedVideo(bool result) {
  Log::Error("OnRewardedVideo called with callback {0}", result);
}

}  // namespace toepoke
