#pragma once

#include <string>
#include <vector>

#include "competition/leagues/leagues_data.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "model/contexts.h"

namespace toepoke {

class IObjectPoolService;
class LeaguesProgressView;
class LeaguesService;
class ResourceAddedAnimation;

/// One marker of the ladder: the experience at which its step is reached, and what it pays.
class LeaguesStepView : public Behaviour {
 public:
  Ref<ui::Text> experienceLabel;
  Ref<GameObject> rewardGroup;
  Ref<GameObject> claimedMark;
  Ref<ui::Text> rewardAmountLabel;
  Ref<ui::Image> rewardImage;
  Ref<ui::Image> rewardAmountIcon;
  Ref<ResourceAddedAnimation> coinParticles;
  LeaguesStep Data;

  void Inject(Contexts& contexts) { _contexts = &contexts; }
  void SetData(LeaguesStep step);
  void SetCoinAnimationEnd(Ref<ui::RectTransform> end);
  /// Pops the claimed mark in, and sends coins off when the step paid coins.
  void SetCompleted();
  Ref<Transform> GetRewardContainerTransform() const;

 private:
  Contexts* _contexts = nullptr;
};

/// A rank's badge beside the ladder, with its name and how rare it is.
class LeaguesRankView : public Behaviour {
 public:
  Ref<ui::Image> rankImage;
  /// Swept over the badge of the rank that the player climbs towards.
  Ref<ui::ShineSweep> shiny;
  Ref<ui::Text> rankTitle;
  Ref<ui::Text> percentageCaption;
  Ref<ui::Text> furtherText;
  std::shared_ptr<LeaguesRankData> Data;

  void SetData(const LeaguesRankStepData& rankStep);
  void ActivateShiny(bool activate);
};

class LeaguesProgressView;

/// The player's experience, riding the top of the fill.
class LeaguesPlayerProgressView : public Behaviour {
 public:
  Ref<ui::Text> experienceLabel;
  Ref<LeaguesProgressView> targetProgress;

  void SetData(int xp);

 private:
  void Update() override;
};

/// The player's experience beside the marker, moved up or down as little as keeps it off every step's number.
class LeaguesPlayerPill : public ui::Element {
 public:
  Ref<LeaguesProgressView> ladder;
  /// Canvas units kept between the pill and a number.
  float clearance = 8;

 private:
  void LateUpdate() override;
};

/// The ladder: a bar filled to the player's place, a marker per step and a badge per rank.
class LeaguesProgressView : public Behaviour, public IAnyLeagueStepsDataListListener {
 public:
  Ref<ui::RectTransform> barBackground;
  Ref<ui::Image> progressBarFillMask;
  Ref<LeaguesPlayerProgressView> playerProgress;
  Ref<Transform> stepContainer;
  Ref<Transform> rankContainer;
  Template stepTemplate;
  Template rankTemplate;
  Ref<ui::RectTransform> coinsAnimEndRect;

  void Inject(Contexts& contexts, IObjectPoolService& pools, LeaguesService& leagues);
  void OnAnyLeagueStepsDataList(MetaEntity& entity, const LeaguesSteps& steps) override;

  void UpdateTotalProgress();
  void SetProgress(float totalProgress, int leaguesExperience);
  float GetProgress() const;
  Vec3 GetProgressPosition() const;
  /// Null when no reward marker shows that step.
  Ref<LeaguesStepView> GetRewardStepView(int index) const;

 private:
  void Layout(const LeaguesSteps& steps);

  Contexts* _contexts = nullptr;
  IObjectPoolService* _pools = nullptr;
  LeaguesService* _leagues = nullptr;
  std::vector<Ref<LeaguesRankView>> _rankViews;
  std::vector<Ref<LeaguesStepView>> _rewardViews;
  std::vector<Ref<GameObject>> _spawned;
};

/// Grows its own rectangle with the ladder, leaving room above and below.
class ResizeRectToLeaguesStepsUISize : public Behaviour, public IAnyLeagueStepsDataListListener {
 public:
  void Inject(Contexts& contexts);
  void OnAnyLeagueStepsDataList(MetaEntity& entity, const LeaguesSteps& steps) override;
};

/// A picture placed on the background by fractions of its size.
struct BackgroundImage {
  Ref<Transform> Image;
  float PositionX = 0;
  float PositionY = 0;
  float PositionZ = 0;
  float Scale = 0.1f;
};

/// Scatters the decorations over the window's background once, when it starts.
class LeaguesBackgroundView : public Behaviour {
 public:
  Ref<ui::RectTransform> background;
  float positionXMultiplier = 1;
  float positionYMultiplier = 1;
  float positionZMultiplier = 1;
  float scaleMultiplier = 1;
  std::vector<BackgroundImage> images;

  void SetSize(float width, float height);

 private:
  void Start() override;
};

/// One floor of the tower.
class LeaguesTowerStep : public Behaviour {
 public:
  Ref<GameObject> stepPoint;
  LeaguesStep Data;

  void SetData(LeaguesStep step);
  Vec3 StepPointPosition() const;
};

/// Stacks a floor per step. An alternative look for the ladder, which the window does not use.
class LeaguesTowerBuilder : public Behaviour {
 public:
  Ref<Transform> origin;
  Template stepTemplate;
  float stepHeight = 28;
  std::vector<Ref<LeaguesTowerStep>> Steps;

  float Build(const LeaguesSteps& steps);
};

}  // namespace toepoke
