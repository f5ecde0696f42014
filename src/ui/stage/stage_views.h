#pragma once

#include <string>
#include <vector>

#include "engine/ui/graphic.h"
#include "model/contexts.h"

// What tells the player where they are: zone numbers, level markers and the looks of a bonus level.
namespace toepoke {

class LevelService;
class LocalizationService;

/// Writes a zone's number, counted from 1, into the label of its object.
class StageNumberLabel : public Behaviour, public IAnyCurrentStageListener {
 public:
  void Inject(Contexts& contexts) { contexts.meta.CreateEntity(this)->AddAnyCurrentStageListener(this); }
  void OnAnyCurrentStage(MetaEntity&, int stage, const std::shared_ptr<LevelSet>&) override;

 protected:
  explicit StageNumberLabel(int zonesAhead) : _zonesAhead(zonesAhead) {}

 private:
  int _zonesAhead;
};

class CurrentStageLabelView : public StageNumberLabel {
 public:
  CurrentStageLabelView() : StageNumberLabel(0) {}
};

class NextStageLabelView : public StageNumberLabel {
 public:
  NextStageLabelView() : StageNumberLabel(1) {}
};

/// Keeps the zone's number in place of the "{0}" in the label of its object. On a localized label, add it
/// after the localization.
class StageMainMenuLabel : public Behaviour, public IAnyCurrentStageListener {
 public:
  void Inject(Contexts& contexts, LocalizationService& localization, LevelService& levelService);
  void OnAnyCurrentStage(MetaEntity&, int, const std::shared_ptr<LevelSet>&) override { Write(); }

 private:
  void Start() override;
  void Write();

  Contexts* _contexts = nullptr;
  LocalizationService* _localization = nullptr;
  LevelService* _levelService = nullptr;
  std::string _text;
};

/// Keeps "{0}" the level within the zone and "{1}" the zone's count of levels in the label of its object, so
/// that the numbers beside the markers read as zones. On a localized label, add it after the localization.
class LevelOfZoneLabel : public Behaviour, public IAnyCurrentLevelListener, public IAnyCurrentStageListener {
 public:
  void Inject(Contexts& contexts);
  void OnAnyCurrentLevel(MetaEntity&, int, const std::string&) override { Write(); }
  void OnAnyCurrentStage(MetaEntity&, int, const std::shared_ptr<LevelSet>&) override { Write(); }

 private:
  void Start() override { Write(); }
  void Write();

  Contexts* _contexts = nullptr;
  std::string _text;
};

/// The marker of one level of the zone.
class StageWidgetView : public Behaviour {
 public:
  enum class State { Current, Previous, Next };

  Ref<ui::Image> current;
  Ref<ui::Image> previous;
  Ref<ui::Image> next;

  void SetState(State state);
  void Show(bool isShown) { gameObject().SetActive(isShown); }
  /// After a second, the look of a finished level springs up over the present one.
  void AnimatePrevious();
};

/// Shows as many markers as the zone has levels, and fills them as the levels are won.
class StageWidgetsContainerView : public Behaviour,
                                  public IAnyCurrentLevelListener,
                                  public IAnyCurrentStageListener,
                                  public IAnyGameResultListener {
 public:
  std::vector<Ref<StageWidgetView>> stageWidgets;

  void Inject(Contexts& contexts);
  void FillContainer();

  void OnAnyCurrentLevel(MetaEntity&, int level, const std::string&) override;
  void OnAnyCurrentStage(MetaEntity&, int, const std::shared_ptr<LevelSet>& levelSet) override;
  void OnAnyGameResult(MetaEntity&, GameResult result) override;

 private:
  void OnEnable() override;

  Contexts* _contexts = nullptr;
};

/// Keeps one of its objects active, by the kind of level. Until the first level they stay as they were built.
class BonusLevelSwitch : public Behaviour, public IAnyCurrentLevelListener {
 public:
  Ref<GameObject> normalLevel;
  Ref<GameObject> bonusLevel;
  /// Optional: stands in for `bonusLevel` while dioramas are switched on.
  Ref<GameObject> bonusLevelDiorama;

  void Init(Contexts& contexts);
  static constexpr auto kInjectionMethod = &BonusLevelSwitch::Init;
  void OnAnyCurrentLevel(MetaEntity&, int, const std::string&) override;

 private:
  Contexts* _contexts = nullptr;
};

/// Shows `gemLevel` in a bonus level that pays anything but coins, and `coinLevel` everywhere else.
class BonusLevelResourceSwitch : public Behaviour, public IAnyCurrentLevelListener {
 public:
  Ref<GameObject> coinLevel;
  Ref<GameObject> gemLevel;

  void Init(Contexts& contexts);
  static constexpr auto kInjectionMethod = &BonusLevelResourceSwitch::Init;
  void OnAnyCurrentLevel(MetaEntity&, int, const std::string&) override { Apply(); }

 private:
  void Apply();

  Contexts* _contexts = nullptr;
};

}  // namespace toepoke
