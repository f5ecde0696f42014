#pragma once

#include <string>

#include "competition/profiles/flag_pool.h"
#include "engine/scene/behaviour.h"

namespace toepoke {

namespace ui {
class Image;
class Text;
}  // namespace ui

/// Shows or hides an object that the scene may have left unset.
inline void SetShown(const Ref<GameObject>& object, bool isShown) {
  if (object) object->SetActive(isShown);
}

/// A slot of the bracket: a name and a flag in the look of the player, an opponent, a winner or a loser.
class TournamentNodeS4 : public Behaviour {
 public:
  Ref<ui::Text> nameText;
  Ref<ui::Image> flag;
  Ref<ui::Image> background;
  Ref<GameObject> playerBackground;
  Ref<GameObject> successfullBackground;
  /// Also the loser's look, faded.
  Ref<GameObject> opponentBackground;
  Color playerBGColor = kWhite;
  bool isPlayer = false;
  /// Its holder won the pair; the manager writes it.
  bool isSuccessful = false;

  /// Without a flag the flag image hides.
  void SetNode(const std::string& name, const Flag* flagSprite);
  void SetNodeAsPlayer();
  /// Also takes back the fading of a loser, so that a new tournament starts clean.
  void SetNodeAsOpponent();
  void SetNodePassed();
  void SetNodeAsFailed();
  /// Takes on another slot's name, flag and look: a clone is built afresh and knows none of them.
  void CopyFrom(const TournamentNodeS4& other);
  void SetNodeActive() {}
  void SetNodeNotActiveYet() {}

 private:
  void ShowLook(const Ref<GameObject>& look);
  void Fade(float lookAlpha, float textAlpha);
};

/// The same slot under its other name; the scene may carry either.
class TournamentNode : public TournamentNodeS4 {};

/// The reward over a column of the bracket. Its first child is the panel that springs up.
class TournamentBracketPopUpS4 : public Behaviour {
 public:
  bool canShowAgain = true;
  Ref<ui::Text> bracketReward;

  void SetRewardAmount(int amount);
  /// At most once in half a second.
  void Show();
  void Hide();

 private:
  void Awake() override { canShowAgain = true; }
  Routine Co_CanShowPopup();
};

class TournamentBracketPopUp : public TournamentBracketPopUpS4 {};

/// Put away the reward panel whose animation it carries once that animation has played.
class PopupAnimationEnded : public Behaviour {
 public:
  void _OnPopupAnimationEnded() { gameObject().SetActive(false); }

 private:
  void OnMessage(std::string_view message) override {
    if (message == "PopupAnimationEnded") _OnPopupAnimationEnded();
  }
};

/// A line of the final standings, with a medal.
class DailyTournamentStandings : public Behaviour {
 public:
  Ref<ui::Image> rewardImage;
  Ref<ui::Text> rankText, rewardText;
  Ref<GameObject> firstPlaceObject, secondPlaceObject, thirdPlaceObject;

  /// `rank` counts from 0.
  void FillStanding(int rank, const std::string& totalCoin);
  /// "1st", "2nd", "11th", "22nd".
  static std::string Ordinal(int place);
};

/// Shows or hides the tournament button at each click; the first click hides it.
class OptionsButtonClick : public Behaviour {
 public:
  Ref<GameObject> tournamentButton;
  bool tournamentButtonStatus = true;

  void OnClick();

 private:
  void Awake() override { tournamentButtonStatus = true; }
};

}  // namespace toepoke
