#pragma once

#include "competition/leagues/leagues_data.h"
#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"
#include "model/contexts.h"

namespace toepoke {

class LeaguesService;
namespace ui {
class Image;
class Text;
class CanvasGroup;
}  // namespace ui

/// The rank badge, the bar towards the next rank and the experience. As a button it also shows a dot while
/// steps wait, and asks for the league window.
class LeaguesWidgetView : public Behaviour, public IAnyPendingCompletedLeaguesStepsListener {
 public:
  bool isButtonWidget = false;
  Ref<ui::Image> leagueIcon;
  Ref<ui::Image> currentLeagueProgress;
  Ref<ui::Text> experienceLabel;
  Ref<Transform> XPIconTransform;
  Ref<GameObject> notification;

  int currentXp = 0;
  float currentProgress = 0;
  std::shared_ptr<LeaguesRankData> currentRank;
  LeaguesStep currentStep;

  void Inject(Contexts& contexts, LeaguesService& leagues);
  void OnAnyPendingCompletedLeaguesSteps(MetaEntity& entity, const LeaguesSteps& steps) override;

  void UpdateProgress();
  void UpdateProgressAnimated();
  void OnButtonClick();

 private:
  void Awake() override;
  void Show(const std::shared_ptr<LeaguesRankData>& rank, float progress, int xp);
  Routine CountUp(int target, float delay);

  Contexts* _contexts = nullptr;
  LeaguesService* _leagues = nullptr;
  Task<> _countUp;
  Tween _fill;
};

/// Flies the widget in from its anchor whenever experience is earned in play, lets it count, and flies it
/// out.
class LeaguesWidgetController : public Behaviour, public IAnyLeaguesExperienceListener {
 public:
  Ref<LeaguesWidgetView> view;
  /// Off screen.
  Ref<Transform> anchor;
  Ref<GameObject> staticXpIcon;

  void Inject(Contexts& contexts);
  void OnAnyLeaguesExperience(MetaEntity& entity, int value) override;
  Ref<Transform> GetStaticXpIconTransform() const { return staticXpIcon->transform(); }

 private:
  void Awake() override;
  void Start() override;

  Contexts* _contexts = nullptr;
  Ref<ui::CanvasGroup> _canvasGroup;
  Vec3 initialPosition{0};
  Tween _sequence;
};

/// Keeps the main menu's widget up to date, counting up when experience arrives in the menu.
class LeaguesWidgetMainMenuController : public Behaviour, public IAnyLeaguesExperienceListener {
 public:
  Ref<LeaguesWidgetView> view;

  void Inject(Contexts& contexts);
  void OnAnyLeaguesExperience(MetaEntity& entity, int value) override;

 private:
  Contexts* _contexts = nullptr;
};

/// Moves an end-screen element out of the way of the experience shown there.
class SetYPosIfLeaguesExpAddOnEndscreen : public Behaviour {
 public:
  float yPosition = 0;

 private:
  void Start() override;
};

}  // namespace toepoke
