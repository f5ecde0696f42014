/*
 * Shows the ladder as a tall bar with a marker for each step and a badge for each rank, and also
 * as a tower of floors. The progress view lays everything out again when the ladder's list is set,
 * taking its objects from a pool, and then fills the bar from the service. Layout and resizing
 * both give a step half of `leaguesUIDistance`, and must keep doing so for the content to fit its
 * container. The player's marker follows the top of the fill, and its pill moves aside from
 * numbers that it would cover.
 */
#include "competition/leagues/leagues_views.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "competition/leagues/leagues_service.h"
#include "engine/core/enum_names.h"
#include "engine/core/saturating.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/canvas.h"
#include "framework/pools/object_pool.h"
#include "framework/remote_config/competition.h"
#include "progression/resources/resource_views.h"

namespace toepoke {

void LeaguesStepView::SetData(LeaguesStep step) {
  // From here on only `Data` may be used, because the parameter has been moved from.
  Data = std::move(step);
  experienceLabel->text(fmt::format("{}", Data->totalXpRequired));
  const bool isReward = IsRewardStep(Data);
  rewardGroup->SetActive(isReward);
  const MetaContext& meta = _contexts->meta;
  claimedMark->SetActive(meta.hasLastClaimedLeagueRewardId() &&
                         meta.lastClaimedLeagueRewardId().value >= Data->index);
  // Markers are reused from a pool, so one may come back with the scale of an unfinished
  // `SetCompleted` tween.
  claimedMark->transform().localScale(1);
  if (isReward && Data->reward) {
    rewardAmountLabel->text(fmt::format("{}", Data->reward->baseAmount));
    rewardImage->sprite = Data->reward->sprite;
  }
}

void LeaguesStepView::SetCoinAnimationEnd(Ref<ui::RectTransform> end) {
  if (coinParticles && end) coinParticles->endPos = end->transform();
}

// Shows the claim but does not make it; that is the work of `LeaguesService::CompleteStep`. The
// mark starts too large and settles at its normal size.
void LeaguesStepView::SetCompleted() {
  claimedMark->SetActive(true);
  Transform& mark = claimedMark->transform();
  mark.localScale(1.75f);
  ScaleTo(mark, 1, 0.25f).Ease(Ease::OutBack);
  if (Data && Data->reward && Data->reward->rewardType == LeaguesRewardType::Coins && coinParticles) {
    coinParticles->PlayParticles(20);
  }
}

Ref<Transform> LeaguesStepView::GetRewardContainerTransform() const { return rewardGroup->transform(); }

void LeaguesRankView::SetData(const LeaguesRankStepData& rankStep) {
  Data = rankStep.rankData;
  rankImage->sprite = Data->image;
  rankTitle->text(Data->rankName).color = Data->color;
  // The fraction is dropped: the second step of four holds 66.33 and shows as 66. The share is at
  // least 1, so the caption does not show 0.
  percentageCaption->text(fmt::format("TOP {0}% OF PLAYERS", static_cast<int>(rankStep.percentage)));
}

void LeaguesRankView::ActivateShiny(bool activate) {
  if (!shiny) return;
  shiny->enabled(activate);
  if (const auto shine = shiny->GetComponent<ui::Shine>()) {
    shine->enabled(activate);
    // Puts the shine back to its beginning, so that it does not resume halfway when next switched
    // on.
    shine->progress = 0;
  }
}

void LeaguesPlayerProgressView::SetData(int xp) { experienceLabel->text(fmt::format("{}", xp)); }

void LeaguesPlayerProgressView::Update() {
  if (targetProgress) transform().position(targetProgress->GetProgressPosition());
}

void LeaguesPlayerPill::LateUpdate() {
  ui::RectTransform& rect = rectTransform();
  // Puts the pill back to its home before measuring; otherwise the last frame's lift would count
  // as part of the home position.
  rect.SetAnchoredY(0);
  if (!ladder || !ladder->stepContainer) return;
  const ui::Rect home = rect.screenBounds();
  // The bounds are in screen units, so the clearance is scaled to match them.
  const float gap = clearance * ui::Canvas::scaleFactor();
  std::vector<ui::Rect> numbers;
  for (Transform* child : ladder->stepContainer->children()) {
    const Ref<LeaguesStepView> step = child->gameObject().GetComponent<LeaguesStepView>();
    if (!step || !child->gameObject().activeSelf()) continue;
    const ui::Rect number = step->experienceLabel->rectTransform().screenBounds();
    // The pill moves only up and down, so numbers that do not overlap it sideways can never be
    // covered.
    if (number.max.x > home.min.x && number.min.x < home.max.x) numbers.push_back(number);
  }
  // The comparisons are strict, so a pill exactly `gap` away counts as clear. The lifts tried
  // below aim for just that distance.
  const auto isClear = [&](float lift) {
    return std::ranges::none_of(numbers, [&](const ui::Rect& number) {
      return number.max.y + gap > home.min.y + lift && number.min.y - gap < home.max.y + lift;
    });
  };
  // Just above or below one of the numbers that it would cover, whichever is nearest.
  float best = 0;
  if (!isClear(0)) {
    best = std::numeric_limits<float>::infinity();
    for (const ui::Rect& number : numbers) {
      // For a number from 100 to 120, a gap of 5 and a pill from 110 to 140, the lifts are 15 and
      // -45. The pill takes 15 if no other number is in the way there.
      for (const float lift : {number.max.y + gap - home.min.y, number.min.y - gap - home.max.y}) {
        if (std::abs(lift) < std::abs(best) && isClear(lift)) best = lift;
      }
    }
    // With no clear place to go, the pill stays at home.
    if (std::isinf(best)) best = 0;
  }
  // Turns the lift from screen units into those of the parent.
  rect.SetAnchoredY(best / rect.transform().parent()->lossyScale().y);
}

void LeaguesProgressView::Inject(Contexts& contexts, IObjectPoolService& pools, LeaguesService& leagues) {
  _contexts = &contexts;
  _pools = &pools;
  _leagues = &leagues;
  // The listener hears of later changes, so a ladder that is already there is laid out at once.
  // `Layout` uses the pool and the service, which must be set before this.
  contexts.meta.CreateEntity(*this)->AddAnyLeagueStepsDataListListener(*this);
  if (contexts.meta.hasLeagueStepsDataList()) Layout(contexts.meta.leagueStepsDataList().value);
}

void LeaguesProgressView::OnAnyLeagueStepsDataList(MetaEntity&, const LeaguesSteps& steps) { Layout(steps); }

void LeaguesProgressView::Layout(const LeaguesSteps& steps) {
  // The lists below refer to these objects, so they are emptied together with the return to the
  // pool.
  for (const Ref<GameObject>& spawned : _spawned) _pools->Destroy(spawned);
  _spawned.clear();
  _rankViews.clear();
  _rewardViews.clear();

  const int distance = Remote<LeaguesConfig>().leaguesUIDistance;
  const int count = static_cast<int>(steps.size());
  // With a distance of 300, three steps make a bar of 450 and sit at 150, 300 and 450. This equal
  // spacing matches the equal share that `GetStepTotalProgress` gives each step, so the fill meets
  // a marker when its step is reached.
  barBackground->size({barBackground->size().x, static_cast<float>(SaturatedProduct(count, distance) / 2)});
  const auto place = [this](const Template& recipe, Transform& parent, Vec3 at) {
    const Ref<GameObject> object = _pools->Create(recipe);
    object->transform().SetParent(parent, false);
    object->transform().localScale(1).localPosition(at);
    _spawned.push_back(object);
    return object;
  };
  for (int i = 0; i < count; ++i) {
    const LeaguesStep& step = steps[i];
    const float height = static_cast<float>(i + 1) * static_cast<float>(distance) * 0.5f;
    const Ref<LeaguesStepView> marker =
        place(stepTemplate, *stepContainer, {0, height, 0})->GetComponent<LeaguesStepView>();
    marker->SetData(step);
    if (step->reward && step->reward->rewardType == LeaguesRewardType::Coins)
      marker->SetCoinAnimationEnd(coinsAnimEndRect);
    if (const auto rankStep = AsRankStep(step)) {
      const Ref<LeaguesRankView> badge =
          place(rankTemplate, *rankContainer, {100, height, 0})->GetComponent<LeaguesRankView>();
      badge->SetData(*rankStep);
      _rankViews.push_back(badge);
    } else {
      // Rank steps get a marker too, but only the others are kept for `GetRewardStepView`.
      _rewardViews.push_back(marker);
    }
  }
  // A new ladder changes each step's share of the bar, and badges from the pool may still carry an
  // old shine.
  UpdateTotalProgress();
}

void LeaguesProgressView::UpdateTotalProgress() {
  const MetaContext& meta = _contexts->meta;
  if (!meta.hasLeaguesExperience()) return;
  const int experience = meta.leaguesExperience().value;
  const LeaguesStep current = meta.hasCurrentLeaguesStep() ? meta.currentLeaguesStep().value : nullptr;
  SetProgress(_leagues->GetStepTotalProgress(current, experience), experience);

  std::shared_ptr<LeaguesRankStepData> next;
  // Looks past reward steps for the next rank. Above the last rank nothing is found, and the loop
  // below switches the shine off on every badge.
  for (int index = current ? current->index + 1 : 1; !next; ++index) {
    const LeaguesStep step = _leagues->GetStepData(index);
    if (!step) break;
    next = AsRankStep(step);
  }
  for (const Ref<LeaguesRankView>& badge : _rankViews) {
    badge->ActivateShiny(next && badge->Data && badge->Data->rankName == next->rankData->rankName);
  }
}

void LeaguesProgressView::SetProgress(float totalProgress, int leaguesExperience) {
  progressBarFillMask->fillAmount = totalProgress;
  if (playerProgress) playerProgress->SetData(leaguesExperience);
}

float LeaguesProgressView::GetProgress() const { return progressBarFillMask->fillAmount; }

// Measures upwards from the fill's own position, so its pivot must be at the bottom. Half of a
// fill 450 high at scale 2 lies 450 above it.
Vec3 LeaguesProgressView::GetProgressPosition() const {
  const Transform& fill = progressBarFillMask->transform();
  const float height = progressBarFillMask->rectTransform().rect().height();
  return fill.position() + Vec3(0, progressBarFillMask->fillAmount * height * fill.lossyScale().y, 0);
}

// Null for a rank step's index as well as for an unknown one.
Ref<LeaguesStepView> LeaguesProgressView::GetRewardStepView(int index) const {
  for (const Ref<LeaguesStepView>& marker : _rewardViews) {
    if (marker && marker->Data && marker->Data->index == index) return marker;
  }
  return nullptr;
}

void ResizeRectToLeaguesStepsUISize::Inject(Contexts& contexts) {
  contexts.meta.CreateEntity(*this)->AddAnyLeagueStepsDataListListener(*this);
  if (contexts.meta.hasLeagueStepsDataList()) {
    OnAnyLeagueStepsDataList(*contexts.meta.leagueStepsDataListEntity(),
                             contexts.meta.leagueStepsDataList().value);
  }
}

void ResizeRectToLeaguesStepsUISize::OnAnyLeagueStepsDataList(MetaEntity&, const LeaguesSteps& steps) {
  ui::RectTransform& rect = ui::RectOf(*this);
  const int count = static_cast<int>(steps.size());
  // The 2000 is added to the bar's height, so three steps at a distance of 300 give 2450.
  const int height =
      SaturatedSum(SaturatedProduct(count, Remote<LeaguesConfig>().leaguesUIDistance) / 2, 2000);
  rect.size({rect.size().x, static_cast<float>(height)});
}

void LeaguesBackgroundView::SetSize(float width, float height) { background->size({width, height}); }

void LeaguesBackgroundView::Start() {
  if (!background || images.empty()) return;
  // The size is read once, so a `SetSize` after this does not move the images.
  const Vec2 size = background->size();
  for (const BackgroundImage& entry : images) {
    if (!entry.Image) continue;
    Transform& image = *entry.Image;
    image.localPosition({size.x * entry.PositionX * positionXMultiplier - size.x * 0.5f,
                         size.y * entry.PositionY * positionYMultiplier,
                         entry.PositionZ * positionZMultiplier});
    image.localScale(entry.Scale * scaleMultiplier);
    ui::RectTransform& rect = ui::RectOf(image.gameObject());
    rect.SetAnchoredX(positionXMultiplier * entry.PositionX);
  }
}

void LeaguesTowerStep::SetData(LeaguesStep step) {
  Data = std::move(step);
  if (stepPoint) stepPoint->SetActive(!IsRankStep(Data));
}

// Needs a `stepPoint`, unlike `SetData`, which does without one.
Vec3 LeaguesTowerStep::StepPointPosition() const { return stepPoint->transform().position(); }

// The floors start at the origin and the result is the height just above the last one: three steps
// of height 4 stand at 0, 4 and 8, and 12 is returned. If `Steps` was empty before, its entries
// match those of `steps` by position.
float LeaguesTowerBuilder::Build(const LeaguesSteps& steps) {
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const LeaguesStep& step = steps[i];
    GameObject& floor = *Instantiate(stepTemplate, origin);
    floor.transform().localPosition({0, stepHeight * static_cast<float>(i), 0}).localRotation(kNoRotation);
    if (const auto rankStep = AsRankStep(step)) {
      floor.name(fmt::format("Step {0}: Name {1}", step->index, rankStep->rankData->rankName));
    } else {
      const auto& reward = step->reward;
      floor.name(fmt::format("Step {0}: Reward {1} {2}", step->index,
                             EnumName(reward ? reward->rewardType : LeaguesRewardType::None),
                             reward ? reward->baseAmount : 0));
    }
    const Ref<LeaguesTowerStep> view = floor.GetComponent<LeaguesTowerStep>();
    view->SetData(step);
    Steps.push_back(view);
  }
  return static_cast<float>(steps.size()) * stepHeight;
}

}  // namespace toepoke
