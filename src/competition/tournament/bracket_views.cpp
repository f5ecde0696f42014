/*
 * Draws the tournament's pieces: bracket slots, reward popups, lines of the standings and the
 * button that toggles the tournament entry. A slot has three background objects, of which one is
 * shown at a time, and a loser is the opponent look with lower alpha. The popup opens its first
 * child and then blocks another opening for a short time. Objects that the scene left unset are
 * skipped.
 */
#include "competition/tournament/bracket_views.h"

#include "engine/animation/animator.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"

namespace toepoke {
namespace {

constexpr double kPopupGuardSeconds = 0.5;

void SetAlpha(GameObject& object, float alpha) {
  // A canvas group comes first, as its alpha covers the children too. Without one the object's own
  // graphic is changed, and an object with neither stays as it is.
  if (const auto group = object.GetComponent<ui::CanvasGroup>()) {
    group->alpha = alpha;
  } else if (const auto graphic = object.GetComponent<ui::Graphic>()) {
    graphic->color.a = alpha;
  }
}

}  // namespace

void TournamentNodeS4::SetNode(const std::string& name, const Flag* flagSprite) {
  if (nameText) nameText->text(name);
  if (!flag) return;
  flag->gameObject().SetActive(flagSprite != nullptr);
  if (flagSprite) flag->sprite = flagSprite->picture;
}

// If look itself is unset, the other backgrounds are still hidden, since SetShown ignores empty
// references.
void TournamentNodeS4::ShowLook(const Ref<GameObject>& look) {
  for (const Ref<GameObject>& each : {playerBackground, successfullBackground, opponentBackground}) {
    SetShown(each, each == look);
  }
}

void TournamentNodeS4::Fade(float lookAlpha, float textAlpha) {
  if (opponentBackground) SetAlpha(*opponentBackground, lookAlpha);
  if (nameText) nameText->color.a = textAlpha;
  if (flag) flag->color.a = textAlpha;
}

// A part is copied when both slots have it. The alpha of the name and the flag comes along inside
// their colours.
void TournamentNodeS4::CopyFrom(const TournamentNodeS4& other) {
  isPlayer = other.isPlayer;
  isSuccessful = other.isSuccessful;
  if (nameText && other.nameText) {
    nameText->text(other.nameText->text());
    nameText->color = other.nameText->color;
  }
  if (flag && other.flag) {
    flag->sprite = other.flag->sprite;
    flag->color = other.flag->color;
    flag->gameObject().SetActive(other.flag->gameObject().activeSelf());
  }
  const auto copyLook = [](const Ref<GameObject>& mine, const Ref<GameObject>& theirs) {
    if (!mine || !theirs) return;
    mine->SetActive(theirs->activeSelf());
  };
  copyLook(playerBackground, other.playerBackground);
  copyLook(successfullBackground, other.successfullBackground);
  copyLook(opponentBackground, other.opponentBackground);
}

void TournamentNodeS4::SetNodeAsPlayer() {
  ShowLook(playerBackground);
  isPlayer = true;
}

void TournamentNodeS4::SetNodeAsOpponent() {
  ShowLook(opponentBackground);
  Fade(1, 1);
  isPlayer = false;
}

void TournamentNodeS4::SetNodePassed() {
  ShowLook(successfullBackground);
  // Full alpha again, in case the slot was faded by SetNodeAsFailed before.
  Fade(1, 1);
}

void TournamentNodeS4::SetNodeAsFailed() {
  ShowLook(opponentBackground);
  // The background goes to half and the name and flag to a quarter, so the text recedes more than
  // its slot.
  Fade(0.5f, 0.25f);
}

void TournamentBracketPopUpS4::SetRewardAmount(int amount) {
  if (bracketReward) bracketReward->text(std::to_string(amount));
}

void TournamentBracketPopUpS4::Show() {
  if (!canShowAgain || transform().childCount() == 0) return;
  GameObject& panel = transform().GetChild(0).gameObject();
  panel.SetActive(true);
  if (const auto animator = panel.GetComponent<Animator>()) animator->SetTrigger("Activate");
  StartRoutine(Co_CanShowPopup());
}

void TournamentBracketPopUpS4::Hide() {
  if (transform().childCount() > 0) transform().GetChild(0).gameObject().SetActive(false);
  // Hiding starts the wait as well, so a popup just put away does not spring up again at once.
  StartRoutine(Co_CanShowPopup());
}

// The wait counts real seconds, so it does not depend on how fast game time runs.
Routine TournamentBracketPopUpS4::Co_CanShowPopup() {
  canShowAgain = false;
  co_await RealSeconds(kPopupGuardSeconds);
  canShowAgain = true;
}

std::string DailyTournamentStandings::Ordinal(int place) {
  // The last two digits are tested first because 11 to 13 take "th" in spite of their last digit:
  // 112 gives 12 and so "112th", while 122 gives 22, then 2, and so "122nd".
  const int lastTwo = place % 100;
  const char* suffix = "th";
  if (lastTwo < 11 || lastTwo > 13) {
    switch (place % 10) {
      case 1: suffix = "st"; break;
      case 2: suffix = "nd"; break;
      case 3: suffix = "rd"; break;
      default: break;
    }
  }
  return std::to_string(place) + suffix;
}

void DailyTournamentStandings::FillStanding(int rank, const std::string& totalCoin) {
  // Clears the medals first, so a line that is filled again does not keep the one from its earlier
  // rank.
  for (const Ref<GameObject>& medal : {firstPlaceObject, secondPlaceObject, thirdPlaceObject})
    SetShown(medal, false);
  const int digit = (rank + 1) % 10;
  SetShown(digit == 1 ? firstPlaceObject : digit == 2 ? secondPlaceObject : thirdPlaceObject, true);
  if (rankText) rankText->text(Ordinal(rank + 1) + " place");
  if (rewardText) rewardText->text(totalCoin);
}

void OptionsButtonClick::OnClick() {
  tournamentButtonStatus = !tournamentButtonStatus;
  if (tournamentButton) tournamentButton->SetActive(tournamentButtonStatus);
}

}  // namespace toepoke
