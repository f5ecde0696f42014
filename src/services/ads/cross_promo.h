#pragma once

#include "engine/core/event.h"
#include "engine/platform/date_time.h"
#include "engine/scene/behaviour.h"
#include "framework/boot/injectable_feature.h"
#include "framework/remote_config/remote.h"
#include "gameplay/flow/state_systems.h"

namespace toepoke {

class IStorageService;
class ResourceService;
namespace GUI {
class Window;
}
struct DunmoreCrossPromoConfig;
namespace ui {
class CanvasGroup;
class Text;
}  // namespace ui

/// Asks for the cross-promotion popup on entering a main menu that stays, when the remote rules on sessions,
/// games and hours allow it, and at most once a run.
class ShowDunmoreCrossPromoSystem : public EnterGameStateSystem {
 public:
  explicit ShowDunmoreCrossPromoSystem(Contexts& contexts)
      : EnterGameStateSystem(contexts, GameState::MainMenu) {}
  void Inject(IStorageService& storageService) { _storageService = &storageService; }

  bool ShouldShow();

 private:
  void OnEnter(GameState previous) override;
  bool IsValidSession(const DunmoreCrossPromoConfig& config) const;
  bool IsValidGameCount(const DunmoreCrossPromoConfig& config) const;
  bool IsValidDate(const DunmoreCrossPromoConfig& config) const;
  /// The year 1 when none is stored, so that the hours rule holds.
  DateTime GetLastTriggerTime() const;
  void UpdateLastTriggerDate(DateTime time);
  void UpdateLastTriggerSession(int session);
  int GetLastTriggerSession() const;
  int SessionCount() const;

  bool _isStart = true;
  bool _shownThisSession = false;
  IStorageService* _storageService = nullptr;
};

/// Opens the window of its object whenever the popup is asked for.
class ShowOnShowDunmoreCrossPromoRequest : public Behaviour, public IAnyShowDunmoreCrossPromoRequestListener {
 public:
  void Init(Contexts& contexts);
  static constexpr auto kInjectionMethod = &ShowOnShowDunmoreCrossPromoRequest::Init;

  void OnAnyShowDunmoreCrossPromoRequest(MetaEntity& entity) override;

 private:
  Ref<GUI::Window> _window;
};

/// The popup's content: hidden, it is neither seen nor touched. `Show` brings it in half a second later.
class DunmoreCrossPromoView : public Behaviour {
 public:
  Ref<ui::CanvasGroup> canvasGroup;

  bool IsVisible() const { return _isVisible; }
  void Show();
  void Hide();
  /// The step that makes it visible.
  void HideNavBar();

 private:
  void Awake() override;
  void SetVisible(bool visible);

  bool _isVisible = false;
};

/// The kit's native ad: an object that it fills, and that the game shows and hides.
class MarletNativeAd : public Behaviour {};

/// The square native ad of the main menu. There is one at most, in the loaded scenes.
class NativeSquareController : public Behaviour {
 public:
  Ref<MarletNativeAd> _nativeAd;

  static Ref<NativeSquareController> Instance();
  bool IsEnabled() const;

 private:
  void Awake() override;
};

/// Shows the native square, when there is one and it is switched on.
struct PromoHelper {
  static void Show();
  static void Hide();
};

/// Keeps the native square up in the main menu only.
class MarletCrossPromoAdService : public Object, public IAnyGameStateListener {
 public:
  void Inject(Contexts& contexts);
  void OnAnyGameState(MetaEntity& entity, GameState current, GameState previous) override;

 private:
  Contexts* _contexts = nullptr;
};

/// The kit's promotion of a web browser, whose reward it grants once the player has taken it up.
struct GoogleChromePromotionConfig {
  int currencyRewardAmount = -1;
  FIELDS(currencyRewardAmount);
};

struct GoogleChromePromotionManager {
  static Event<>& OnChromePromoRewardGranted();
};

/// Credits the browser promotion's coins, once a run.
class GoogleChromePromotionSystem : public InjectableFeature {
 public:
  explicit GoogleChromePromotionSystem(Contexts& contexts);
};

/// Writes how many coins the browser promotion gives; shows nothing when it gives none.
class AdditionalCurrencyRewardForChrome : public Behaviour {
 public:
  Ref<ui::Text> currencyAmountText;
  Ref<GameObject> coinsIcon;

 private:
  void Awake() override;
};

/// A button that gives the browser promotion's reward; this one gives nothing.
class AdditionalRewardForChromeActivation : public Behaviour {
 protected:
  virtual void GiveReward() {}

 private:
  void Awake() override;
};

}  // namespace toepoke
