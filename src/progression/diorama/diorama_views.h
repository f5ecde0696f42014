#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"
#include "model/listeners.h"
#include "ui/game_over/rewards.h"

// What shows the diorama and its currency. None of these changes the diorama's progress.
namespace toepoke {

class Contexts;
class Diorama;
class DioramaController;
class GameStateService;
class ParticleSystem;
class ResourceService;
struct DioramaProgressUpdateInfo;
namespace GUI {
class Window;
}
namespace ui {
class Button;
class Canvas;
class CanvasGroup;
class Image;
class Text;
}  // namespace ui

class DioramaProgressWidgetBar : public Behaviour {
 public:
  /// Drawn by its fill amount.
  Ref<ui::Image> fill;

  /// Animates there when `duration` is above 0.
  void SetFill(float amount, float duration);
  void KillFillTween();

 private:
  Tween _tweener;
};

class DioramaSegmentStatusWidget : public Behaviour {
 public:
  Ref<GameObject> finishedObject;
  Ref<GameObject> notFinishedObject;

  void SetState(bool finished);
};

/// A row of segment marks joined by bars that fill as the segments are paid for.
class DioramaProgressWidget : public Behaviour {
 public:
  Template barPrefab;
  Template segmentStatusWidgetPrefab;
  Ref<Transform> barsContainer;
  Ref<ui::Text> nameLabel;

  void Inject(DioramaController& controller);
  static float CalculateNormalizedSegmentProgression(const Diorama& diorama, int segmentIndex);

  const std::vector<Ref<DioramaProgressWidgetBar>>& bars() const { return _bars; }
  const std::vector<Ref<DioramaSegmentStatusWidget>>& statusWidgets() const { return _statusWidgets; }

 private:
  void Rebuild(Diorama& diorama);
  void Progress(const DioramaProgressUpdateInfo& info);

  std::vector<Ref<DioramaProgressWidgetBar>> _bars;
  std::vector<Ref<DioramaSegmentStatusWidget>> _statusWidgets;
};

/// The window of `DioramaUpgrade`, which counts the currency down as it is poured into the diorama.
class DioramaUpgradeWindow : public Behaviour {
 public:
  Ref<ui::Button> upgradeDioramaButton;
  Ref<ui::CanvasGroup> upgradeDioramaPopupGroup;
  Ref<ParticleSystem> particles;
  Ref<ui::Text> amountLabel;
  Ref<ui::CanvasGroup> mainCanvasGroup;
  Ref<ui::Canvas> canvas;

  void Inject(GameStateService& gameStateService, DioramaController& controller, ResourceService& resources);
  void SetLabelAmount(int amount);

 private:
  void Awake() override;
  void StopAnimations();

  GameStateService* _gameStateService = nullptr;
  DioramaController* _controller = nullptr;
  ResourceService* _resources = nullptr;
  Tween _buttonPulse;
};

/// The diorama currency in the wallet, faded in and out on demand.
class DioramaCurrencyView : public Behaviour, public IAnyResourceValueChangeListener {
 public:
  Ref<ui::CanvasGroup> canvasGroup;
  Ref<ui::Text> label;

  void Inject(Contexts& contexts, DioramaController& controller, ResourceService& resources);
  void Show();
  void Hide();
  void UpdateLabel(int amount);
  bool isVisible() const { return _isVisible; }

  void OnAnyResourceValueChange(MetaEntity&, ResourceType type, int change) override;

 private:
  void Start() override;

  ResourceService* _resources = nullptr;
  Tween _tweener;
  bool _isVisible = false;
};

/// Counts a diorama reward into the wallet, and offers to multiply it for a video.
class DioramaCurrencyRewardView : public Behaviour {
 public:
  /// The last one that woke.
  static Ref<DioramaCurrencyRewardView> Instance;

  Ref<ui::Button> closeButton;
  Ref<ui::Button> multiplyRewardButton;
  Ref<ui::Text> rewardAmountLabel;
  Ref<ui::Canvas> canvas;
  /// Copied for each count.
  Ref<ParticleSystem> particles;
  Ref<DioramaCurrencyView> currencyView;
  Ref<Transform> panelRect;
  Ref<ui::CanvasGroup> mainCanvasGroup;
  Ref<ui::CanvasGroup> closeButtonCanvasGroup;
  Ref<ui::CanvasGroup> multiplyRewardButtonCanvasGroup;

  void Inject(ResourceService& resources) { _resources = &resources; }
  Routine ShowRoutine(int bonusScore);
  /// One particle for each unit of currency, each paying its unit as it lands.
  Routine DoParticles(int count, float duration);

 private:
  void Awake() override;
  void SetButtonsInteractable(bool interactable);

  ResourceService* _resources = nullptr;
  bool _shouldBeOpen = false;
  bool _runDoubleScore = false;
};

/// The bonus-level end panel with a line for the diorama currency.
class BonusLevelGameOverPanel_Diorama : public BonusLevelGameOverPanel {
 public:
  Ref<CollectResourcesPanel> collectDioramasGroup;
  Ref<AnimatedCounter> globalDioramasCounter;

  void OnOpen() override;
  void OnWatchADClicked() override;
};

/// A rectangle of the menu that nothing else covers. The floating prices of the diorama's segments stay where
/// they float while that is inside it, and are moved the shortest way into it when it is not.
class DioramaPriceArea : public Behaviour {
 public:
  void Inject(Contexts& contexts) { _contexts = &contexts; }

 private:
  void LateUpdate() override;

  Contexts* _contexts = nullptr;
  Ref<Diorama> _diorama;  ///< the one shown, found when it first is
};

/// Shows one set of objects with the diorama and the other without it.
class DioramaABTestObjectSelector : public Behaviour {
 public:
  std::vector<Ref<GameObject>> defaultObjects;
  std::vector<Ref<GameObject>> dioramaObjects;

 private:
  void Start() override;
};

}  // namespace toepoke
