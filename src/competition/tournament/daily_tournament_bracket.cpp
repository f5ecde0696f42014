/*
 * Picks the winner of each pair, flies a clone of its node to the next column and scrolls the
 * bracket after it. Each advance starts one flight per pair and then `LerpToPage`, all as routines
 * running side by side. Page jumps and tweened scrolls both call `OnScroll`, which chooses the
 * popup to show from the content's position. A landed clone becomes a child of its target slot,
 * and `AdvanceToFinals` looks for it there, so the flights into the semi-finals have to land
 * before the finals are set up.
 */
#include "competition/tournament/daily_tournament.h"

#include "competition/tournament/bracket_views.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/rect_transform.h"

// The bracket's moves: the pages of its scroll view, the popups of the column in view, the winners' flights
// to the next column, and the champion's cup.
namespace toepoke {
namespace {

constexpr double kFinalColumnSeconds = 1;
constexpr double kPageSeconds = 0.5;
constexpr float kPopupReach = 100;
constexpr float kNodeGrowth = 1.25f;
constexpr float kBetweenPairs = 0.15f;

}  // namespace

float DailyTournamentManager::PageX(const Transform& target) const {
  // The columns are children of the content, so this is the content's place that centres the column.
  return -target.localPosition().x;
}

// A scroll still under way is killed first, or two tweens would write the same position. Each step
// calls `OnScroll`, so popups change during the glide and not just at its end.
void DailyTournamentManager::ScrollTo(float x, float seconds) {
  if (!scrollContent) return;
  ui::RectTransform& content = *scrollContent;
  KillTweens(content);
  TweenProperty(
      content, [&content] { return content.anchoredPosition().x; },
      [this, &content](float value) {
        content.SetAnchoredX(value);
        OnScroll();
      },
      x, seconds)
      .Ease(Ease::InOutSine)
      .RealTime();
}

// Jumps to the target column, rests there for a second, then glides back to the quarter-finals
// over `scrollTime`.
Routine DailyTournamentManager::ImmediatePageChange(Ref<Transform> target) {
  if (!scrollContent || !target) co_return;
  scrollContent->SetAnchoredX(PageX(*target));
  OnScroll();
  co_await RealSeconds(kFinalColumnSeconds);
  ScrollTo(PageX(*quarterFinalTarget), scrollTime);
}

Routine DailyTournamentManager::LerpToPage(Ref<Transform> target) {
  co_await RealSeconds(waitSecondsBeforeMovingToNextState);
  SetShown(UI, true);
  if (target) ScrollTo(PageX(*target), kPageSeconds);
}

void DailyTournamentManager::OnScroll() {
  if (!scrollContent) return;
  const float x = scrollContent->anchoredPosition().x;
  // The old value moves only when the threshold is passed, so small steps add up: from 0, a step
  // to 15 is ignored, but the next to 25 counts.
  if (std::abs(x - oldScrollValue) <= scrollValuetreshold) return;
  oldScrollValue = x;
  for (const Ref<ui::RectTransform>& popup : bracketPopups) {
    const float at = popup->anchoredPosition().x;
    const Ref<TournamentBracketPopUp> view = popup->GetComponent<TournamentBracketPopUp>();
    // With the content at -500, popups placed between 400 and 600 are in reach, both ends
    // excluded. The active popup is skipped, so that further scrolling within its reach does not
    // show it again.
    if (at > -kPopupReach - x && at < kPopupReach - x && view && view != activeRewardPopup) {
      activeRewardPopup = view;
      view->Show();
    }
  }
}

// Quarter-final nodes 2k and 2k + 1 feed semi-final slot k. Only the first of a pair is tested for
// the player, here and in `AdvanceToFinals`, so the player has to sit at index 0 or 4: those lead
// to slots 0 and 2, again the first of their pairs.
void DailyTournamentManager::AdvanceToSemiFinals() {
  const Ref<Transform> parent = quarterFinalists.at(0)->transform().parent();
  for (int k = 0; k < 4; ++k) {
    TournamentNodeS4& first = *quarterFinalists.at(2 * k);
    TournamentNodeS4& second = *quarterFinalists.at(2 * k + 1);
    TournamentNodeS4* winner = &first;
    if (first.isPlayer) {
      first.isSuccessful = true;
      semiFinalists.at(k)->isPlayer = true;
    } else {
      // Both are marked as beaten before the draw, and the winner's marks are then turned back.
      first.isSuccessful = second.isSuccessful = false;
      first.SetNodeAsFailed();
      second.SetNodeAsFailed();
      winner = Random::Range(0, 2) == 0 ? &first : &second;
      winner->isSuccessful = true;
      winner->SetNodePassed();
    }
    const Ref<GameObject> clone = Clone(winner->gameObject(), parent);
    clone->GetComponent<TournamentNodeS4>()->CopyFrom(*winner);
    objectsToBeDestroyedAtTournamentEnd.push_back(clone);
    StartRoutine(
        Co_MoveNodeToTarget(clone->transform(), semiFinalists.at(k)->transform(), kBetweenPairs * k));
  }
  StartRoutine(LerpToPage(semiFinalTarget));
}

void DailyTournamentManager::AdvanceToFinals() {
  // A semi-final slot shows the node that flew into it, its last child.
  const auto shown = [](TournamentNodeS4& slot) -> TournamentNodeS4& {
    Transform& own = slot.transform();
    // Searched from the end, so the latest arrival is found first. A slot with no such child
    // stands for itself.
    for (int i = own.childCount() - 1; i >= 0; --i) {
      if (const auto node = own.GetChild(i).gameObject().GetComponent<TournamentNodeS4>()) return *node;
    }
    return slot;
  };
  for (int k = 0; k < 2; ++k) {
    TournamentNodeS4& first = *semiFinalists.at(2 * k);
    TournamentNodeS4& second = *semiFinalists.at(2 * k + 1);
    TournamentNodeS4* winner = &first;
    if (first.isPlayer) {
      first.isSuccessful = true;
    } else {
      first.isSuccessful = second.isSuccessful = false;
      first.SetNodeAsFailed();
      second.SetNodeAsFailed();
      // The slot and the clone lying in it are separate nodes, so the result is set on both.
      shown(first).SetNodeAsFailed();
      shown(second).SetNodeAsFailed();
      winner = Random::Range(0, 2) == 0 ? &first : &second;
      winner->isSuccessful = true;
      winner->SetNodePassed();
      shown(*winner).SetNodePassed();
    }
    TournamentNodeS4& arrived = shown(*winner);
    const Ref<GameObject> flier = Clone(arrived.gameObject(), winner->transform().parent());
    // The arrived node's own position is relative to its slot. The flier hangs beside the slot
    // instead, so it takes the slot's position to start from there.
    flier->transform().localPosition(winner->transform().localPosition());
    flier->GetComponent<TournamentNodeS4>()->CopyFrom(arrived);
    objectsToBeDestroyedAtTournamentEnd.push_back(flier);
    StartRoutine(Co_MoveNodeToTarget(flier->transform(), finalists.at(k)->transform(), kBetweenPairs * k));
  }
  StartRoutine(LerpToPage(finalTarget));
}

Routine DailyTournamentManager::Co_MoveNodeToTarget(Ref<Transform> t, Ref<Transform> targetPosition,
                                                    float durationDelay) {
  // The delay is taken off the wait, so later pairs leave earlier: with a wait of 0.6, pair 0
  // starts after 0.6 seconds and pair 3 after 0.15. Either object may be gone by then, hence the
  // test that follows.
  co_await Seconds(std::max(0.f, waitSecondsBeforeMovingToNextState - durationDelay));
  if (!t || !targetPosition) co_return;
  const Vec3 scale = t->localScale();
  Sequence(*t).Append(ScaleTo(*t, scale * kNodeGrowth, 0.5f)).Append(ScaleTo(*t, scale, 0.5f)).RealTime();
  // The move uses local positions, so the node's parent and the target's parent must share one
  // coordinate frame. The node joins the slot only on landing.
  LocalMoveTo(*t, targetPosition->localPosition(), 1).RealTime().OnComplete([t, targetPosition] {
    if (t && targetPosition) t->SetParent(targetPosition);
  });
}

void DailyTournamentManager::ResetCup() {
  SetShown(cup, true);
  if (goalUI) {
    Transform& screen = goalUI->transform();
    // Counts down so that a removal cannot shift children still to be visited. The name must match
    // the one `WinCupActions` gives its copy.
    for (int i = screen.childCount() - 1; i >= 0; --i) {
      if (screen.GetChild(i).gameObject().name() == "Cup(Clone)") Destroy(screen.GetChild(i).gameObject());
    }
  }
  SetShown(cupConfetti, false);
}

// A copy makes the flight while the cup itself is just hidden in place, so `ResetCup` can bring it
// back without restoring its position or scale.
void DailyTournamentManager::WinCupActions() {
  if (!cup || !goalUI || !cupTarget) return;
  cupCopy = Clone(*cup, goalUI->transform());
  cupCopy->name("Cup(Clone)");
  cupCopy->transform().position(cup->transform().position());
  cupCopy->transform().rotation(cup->transform().rotation());
  cup->SetActive(false);
  // A running animator could overwrite the position and scale that the tweens set.
  if (const auto animator = cupCopy->GetComponent<Animator>()) animator->enabled(false);
  MoveTo(cupCopy->transform(), cupTarget->position(), cupMovementDuration).RealTime();
  ScaleTo(cupCopy->transform(), cupScaleTarget, cupMovementDuration).RealTime();
  After(this, RealSeconds(cupMovementDuration), [this] { SetShown(cupConfetti, true); });
}

}  // namespace toepoke
