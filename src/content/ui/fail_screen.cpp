/*
 * Builds the screen shown after a lost level, in one column: headline, stakes, a question of more
 * time, and the ways on. Pause() sets the rhythm, and the other delays are counted from it. Four
 * sets of buttons are built up front, for skip or revive and timed or untimed, and two switches
 * pick the one that appears. The headlines go into a view that the caller supplies and also passes
 * to the success screen.
 */
#include "content/modes/timer.h"
#include "content/ui/celebration.h"
#include "content/ui/game_over_screen.h"
#include "content/ui/zone_hud.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_animation.h"
#include "framework/managers/screen_behaviours.h"
#include "framework/remote_config/menus.h"
#include "gameplay/views/result_labels.h"
#include "ui/activators/state_activators.h"
#include "ui/activators/switch_activators.h"
#include "ui/game_over/result_views.h"
#include "ui/game_over/ways_on.h"

namespace toepoke {
namespace {

using namespace theme;

/// The word "OUT!" has the screen to itself for this long. A timed offer runs from the result, and cannot
/// wait.
float Pause() { return Remote<GameOverConfig>().timedRVOnFail ? 0.1f : 0.7f; }
float ButtonsAt() { return Pause() + 0.15f; }

std::vector<GameResult> Losses() {
  return {GameResult::Out, GameResult::TimeOut, GameResult::Missed, GameResult::Intercepted};
}

enum class Offer { Skip, Revive };

/// A ribbon with a picture peering over it.
Widget AddHeadline(Widget header, const std::string& name, const std::string& code, const std::string& icon) {
  const Widget headline = AddBox(header, name);
  const Widget picture =
      AddBox(headline, "Picture").Size(Vec2(280)).At(ui::kTop).With<PopIn>(Pause() + 0.15f);
  AddIcon(picture, icon, 280)
      .Tilt(-7)
      .With<TweenAnimation>(
          [](Transform& face) {
            // The icon starts tilted to -7 degrees, so the swing is 14 degrees wide and takes 1.1
            // seconds each way.
            return LocalRotateTo(face, {0, 0, 7}, 1.1f).Ease(Ease::InOutSine).Yoyo();
          },
          true);
  AddRibbon(headline, "Ribbon", code, kRed).At(ui::kBottom).With<PopIn>(Pause());
  return headline;
}

void AddHeadlines(Widget column, StageFinishedLabelView& headlines) {
  const Widget header = AddBox(column, "Header").Size({900, 450});
  CueSound(header, Sfx::Pop, Pause(), 0.8f);
  // The three share one place in the header and start hidden, so that StageFinishedLabelView can
  // reveal the one that fits.
  headlines.failedLabel = AddHeadline(header, "Failed", "RESULT_FAILED", "ball_sad").Hidden();
  headlines.failedLabelOutOfTime = AddHeadline(header, "OutOfTime", "RESULT_OUT_OF_TIME", "clock").Hidden();
  headlines.failedLabelGoalStreak =
      AddHeadline(header, "StreakLost", "RESULT_STREAK_LOST", "ball_sad").Hidden();

  // None of those three speaks for a time-out while goal streaks are counted.
  const Widget timedOut =
      AddGroup(header, "StreakTimedOut").With<OpenOnGameResultView>(std::vector{GameResult::TimeOut});
  // Two conditions, held by two objects: the outer group opens on a time-out, and the headline
  // inside shows while goal streaks are on.
  ShowWhen<GoalStreakABTestActivator>(AddHeadline(timedOut, "OutOfTime", "RESULT_OUT_OF_TIME", "clock"));
}

void AddWhatIsAtStake(Widget column) {
  const Widget stake = ShowWhen<NonBonusLevelActivator>(AddSlot(column, {900, 200}, Pause() + 0.1f));
  AddZoneMarkers(stake, 760, 124).Add<ChangeYPosOnGoalStreakABTest>().yPos = 44;
  const TextWidget streak =
      AddText(stake, "StreakAtStake", "").At(ui::kBottom).With<LoseGoalStreakInfoLabel>();
  ShowWhen<ReviveABTestActivator>(ShowWhen<GoalStreakABTestActivator>(streak));
}

ButtonWidget AddOfferButton(Widget slot, Offer offer) {
  if (offer == Offer::Skip) {
    return AddButton(slot, "Skip",
                     {.label = "RESULT_SKIP", .tone = kGold, .size = kLargeButton, .video = true});
  }
  const ButtonWidget revive =
      AddButton(slot, "Revive", {.icon = "heart", .tone = kGold, .size = kLargeButton, .video = true});
  // The button is created without a label, because its text comes from ReviveButtonTextSetter,
  // which sits on a text added by hand.
  AddText(revive.Part("Content"), "Label", "", Outlined(84)).With<ReviveButtonTextSetter>()->maxWidth(360);
  return revive;
}

ButtonWidget AddRestartButton(Widget column) {
  const ButtonWidget button = AddButton(AddSlot(column, kLargeButton, ButtonsAt() + 0.08f), "Restart",
                                        {.label = "RESULT_RESTART", .icon = "restart", .size = kLargeButton});
  button->onClick.Add(&button.Add<RetryButton>(), &RetryButton::OnLevelRetry);
  return button;
}

// Ties a set of buttons to one pair of switch values. Offer::Skip with `isTimed` false, for
// instance, is for when both reviving and the timed offer are off. AddFailScreen covers the four
// pairs once each, so another variant would share its pair with an existing one.
Widget AddVariant(Widget column, const std::string& name, Offer offer, bool isTimed) {
  const Widget choices = AddColumn(column, name);
  ShowWhen<ReviveABTestActivator>(choices, offer == Offer::Revive);
  return ShowWhen<TimedRVOnFailABTestActivator>(choices, isTimed);
}

template <class Action>
void AddChoices(Widget column, const std::string& name, Offer offer) {
  const Widget choices = AddVariant(column, name, offer, false);
  AddAction<Action>(AddOfferButton(AddSlot(choices, kLargeButton, ButtonsAt()), offer), Losses());
  AddAction<RestartZoneButton>(AddRestartButton(choices), Losses());
}

template <class View>
void AddTimedChoices(Widget column, const std::string& name, Offer offer, const std::string& placement) {
  const Widget choices = AddVariant(column, name, offer, true);
  const Bar timeLeft = AddBar(choices, "TimeLeft", {kLargeButton.x - 80, 52}, kGold);
  AddIcon(timeLeft.root.With<PopIn>(ButtonsAt()), "clock", 96).At(ui::kLeft, {-48, 4});
  // PopIn drives the scale of the slot and UIScaleWave that of the box inside it; on one object
  // the two would overwrite each other.
  const Widget beat =
      AddBox(AddSlot(choices, kLargeButton, ButtonsAt()), "Beat").With<UIScaleWave>(7, 0.035f);

  RVTimedView& view = choices.Add<View>();
  view.showOnResults = Losses();
  view.fillImage = timeLeft.fill;
  view.uiScaleWave = beat;
  view.rvPlacement = placement;
  // The field takes the video button of either offer, so for Offer::Revive it holds the revive
  // button. Neither button here goes through AddAction: the results are set on the view instead.
  view.skipRVButton = AddOfferButton(beat, offer);
  view.continueButton = AddRestartButton(choices);
}

}  // namespace

void AddFailScreen(Widget window, StageFinishedLabelView& headlines) {
  // The dim starts 0.1 seconds before the ribbon: at 0.6, or at once when the offer is timed. A
  // Pause() below 0.1 would make this delay negative.
  const Widget column = AddResultColumn(window, "FailScreen", Losses(), Rgb(0x2f1285, 0.8f), Pause() - 0.1f);
  AddHeadlines(column, headlines);
  AddWhatIsAtStake(column);
  AddMoreTimeQuestion(column, Pause() + 0.1f);
  AddChoices<SkipButtonView>(column, "SkipOrRestart", Offer::Skip);
  AddChoices<ReviveButton>(column, "ReviveOrRestart", Offer::Revive);
  AddTimedChoices<SkipRVTimedView>(column, "TimedSkip", Offer::Skip, "game_over_fail_timed_skip");
  AddTimedChoices<ReviveRVTimedView>(column, "TimedRevive", Offer::Revive, "game_over_fail_timed_revive");
}

}  // namespace toepoke
