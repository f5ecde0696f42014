/*
 * Builds the play display, the score, try-again and end windows and the coin payout of both
 * interlude modes. One class template does it for each manager, with the mode's states and events
 * from Manager::kMode and its texts from the constructor. The views it attaches are bound to the
 * manager, and fill the labels later. The try-again and end windows hold back by kPause, and their
 * parts then arrive one after another.
 */
#include "content/modes/interludes.h"
#include "content/modes/timer.h"
#include "content/ui/celebration.h"
#include "content/ui/game_over_screen.h"
#include "content/ui/wallet_hud.h"
#include "content/ui/zone_hud.h"
#include "engine/ui/scene_views.h"
#include "framework/remote_config/features.h"
#include "framework/remote_config/levels.h"
#include "framework/windows/window_buttons.h"
#include "gameplay/flow/flow_buttons.h"
#include "gameplay/modes/interlude_views.h"
#include "gameplay/tutorial/tutorial.h"
#include "progression/coin_flows/coin_flow.h"
#include "ui/effects/entrance.h"

namespace toepoke {
namespace {

using namespace theme;

/// The player sees where his shot ended for this long.
constexpr float kPause = 0.7f;

/// The coins that the goals so far have earned.
class PotLabel : public InterludeLabel {
  void Refresh(InterludeManager& manager) override { Write(manager.rewardCoin); }
};

/// The hand shows the flick for as long as its object is active.
class FlickHint : public Behaviour {
 public:
  void Inject(TutorialManager& tutorials) { _tutorials = &tutorials; }

 private:
  void OnEnable() override { _tutorials->ShowTutorial(TutorialType::Swipe); }
  void OnDisable() override { _tutorials->HideTutorial(); }

  TutorialManager* _tutorials = nullptr;
};

// Does its whole work in the constructor and is then discarded, as AddInterludeScreens makes it a
// temporary. Callbacks must therefore capture what they need, and neither this nor a reference to
// a member.
template <class Manager>
class Screens {
 public:
  /// The objects' names begin with `name`.
  Screens(GameUi& ui, std::string name, std::string titleCode, std::string hintCode)
      : _ui(ui), _name(std::move(name)), _titleCode(std::move(titleCode)), _hintCode(std::move(hintCode)) {
    AddPlayHud();
    AddScoreWindow();
    AddTryAgainWindow();
    AddEndWindow();
    AddPayout();
  }

 private:
  static constexpr const InterludeMode& kMode = Manager::kMode;

  template <class View>
  using For = ViewOf<Manager, View>;

  // The text starts empty and is left to the view. The flame is scaled to the text: at size 80 it
  // is 100.
  static void AddStreak(Widget row, const ui::TextStyle& style) {
    AddIcon(row, "flame", style.size * 1.25f);
    AddText(row, "Streak", "", style).Add<For<InterludeCurrentStreakLabel>>().highScoreTxt = "Streak";
  }

  static void AddPot(Widget parent, const ui::TextStyle& style) {
    const TextWidget pot = AddText(parent, "Pot", "", style);
    // A sprite tag instead of a word, so the coin picture is part of the line of text.
    pot.Add<For<PotLabel>>().highScoreTxt = R"(<sprite name="coin">)";
  }

  static Widget AddRecordCard(Widget column) {
    const LayoutWidget card = AddCard(column, "Card").With<PopIn>(kPause + 0.1f);
    card->minSize.x = kCardWidth;
    card->spacing = kSmallGap;
    AddStreak(AddRow(card, "Record", kSmallGap), {.size = 80});
    AddText(card, "HighScore", "", kInkBody).With<For<InterludeHighScoreLabel>>();
    return card;
  }

  /// A picture over a ribbon, at the head of a dimmed screen.
  static Widget AddHeadedColumn(Widget window, const std::string& icon, const std::string& code,
                                const Tone& tone) {
    // The arrival times follow from kPause = 0.7: dimmer at 0.6, ribbon and its sound at 0.7,
    // record card at 0.8, picture at 0.85, main button at 0.9 (try again) or 1.0 (end). A longer
    // pause shifts them together.
    const Widget column = AddResultColumn(window, "Result", Wins(), Rgb(0x27135c, 0.76f), kPause - 0.1f);
    const Widget header = AddBox(column, "Header").Size({900, 430});
    const Widget picture = AddBox(header, "Picture").Size(Vec2(280)).At(ui::kTop).With<PopIn>(kPause + 0.15f);
    AddIcon(picture, icon, 280);
    AddRibbon(header, "Ribbon", code, tone).At(ui::kBottom).With<PopIn>(kPause);
    CueSound(header, Sfx::Pop, kPause);
    return column;
  }

  void AddPlayHud() {
    const Widget screen = _ui.screen(GameState::Dribble);
    // The views sit on this outer box and not on the display inside it, because the display is
    // switched off outside the mode.
    const Widget owner = AddBox(screen, _name + "Views");
    const Widget hud = AddBox(owner, _name + "Hud").Hidden();
    // Found by name while the screen is built, so both parts must already be there; the callback
    // keeps its own copy of the list.
    const std::vector<Ref<GameObject>> normalHud{screen.Part("ZoneHud"), screen.Part("ScoreHud")};
    kMode.OnArrange().Add(owner.object(), [&own = hud.object(), normalHud](bool isInterlude) {
      own.SetActive(isInterlude);
      for (const Ref<GameObject>& part : normalHud) part->SetActive(!isInterlude);
    });

    // To the menu, from which the same kicks go on, while a shot is still to come; the back key does the
    // same.
    AddIconButton(AddUntilDecided(hud), _name + "Home", "home")
        .At(ui::kTopLeft, {kMargin, -kSmallGap - 4})
        .With<MainMenuButton>()
        .With<HomeHardwareButton>()
        .With<SlideIn>(Vec2(-220, 0));

    const Widget sign = AddPanel(hud, "Sign", kPurple, 36).Size({520, 116}).At(ui::kTop, {0, -kMargin + 8});
    AddLabel(sign.Part("Face"), _titleCode, Outlined(60))->maxWidth(460);

    // Clear of the level timer, which may hang under the sign.
    const Vec2 underSign{0, -std::max(164.f, LevelTimerFoot() + kSmallGap)};
    // The offset is 164, or the timer's foot plus a gap if that reaches further down: a foot of
    // 200 gives 200 plus kSmallGap.
    const Widget streak = AddRow(hud, "StreakDisplay", kSmallGap).At(ui::kTop, underSign);
    AddStreak(AddPill(streak, "Goals"), kBody);
    AddPot(AddPill(streak, "Coins"), Outlined(56));
    owner.Add<For<InterludeStreakUI>>().container = streak;

    auto& tutorial = owner.Add<For<InterludeTutorial>>();
    tutorial.container = AddBox(hud, "Hint").With<FlickHint>().Hidden();
    // Lies in the same spot as the streak display, so the two are not meant to show at once.
    const Widget advice = AddPill(hud, "Advice").At(ui::kTop, underSign).Hidden();
    AddParagraph(advice, _hintCode, 860, kBody);
    tutorial.tutorialText = advice;
  }

  void AddScoreWindow() {
    const Widget window = _ui.screen(kMode.scoreState);
    auto& confetti = window.Add<InterludeConfettiView>();
    confetti.gameState = kMode.scoreState;
    confetti.confetti = Widget(ui::AddParticles(window, "Confetti", Confetti()).gameObject())
                            .At(ui::kTop, {0, -420})
                            .Hidden();

    const Widget column = AddColumn(window, "Column", kSmallGap).At(ui::kTop, {0, -kLargeGap}).With<PopIn>();
    // One window serves both outcomes. The view holds both ribbons, and the one for a miss starts
    // hidden.
    auto& headline = window.Add<InterludeStageFinishedLabelView<Manager>>();
    headline.successLabel = AddRibbon(column, "Scored", "INTERLUDE_SCORED", kGreen);
    headline.failedLabel = AddRibbon(column, "Missed", "INTERLUDE_MISSED", kRed).Hidden();
    const Widget row = AddRow(column, "Tally", kSmallGap);
    AddStreak(AddPill(row, "Goals"), kHeading);
    AddPot(AddPill(row, "Coins"), Outlined(74));
  }

  void AddTryAgainWindow() {
    const Widget column =
        AddHeadedColumn(_ui.screen(kMode.tryAgainState), "ball_sad", "INTERLUDE_MISSED", kRed);
    AddPot(AddRecordCard(column), kTitle);
    const Widget again =
        AddButton(AddSlot(column, kLargeButton, kPause + 0.2f), _name + "TryAgain",
                  {.label = "INTERLUDE_TRY_AGAIN", .tone = kGold, .size = kLargeButton, .video = true});
    AddAction<InterludeTryAgainView<Manager>>(again, Wins());
    // The way past the video offer: it leads to the end window's state, while the button above
    // goes through InterludeTryAgainView.
    const ButtonWidget skip =
        AddTextButton(AddSlot(column, kButton, kPause + 0.3f), _name + "Skip", "RESULT_NO_THANKS");
    skip.Add<For<InterludeSkipView>>().button = skip;
    skip.Add<GameStateButton>(kMode.gameOverState);
  }

  void AddEndWindow() {
    const Widget window = _ui.screen(kMode.gameOverState);
    const Widget column = AddHeadedColumn(window, "coins", _titleCode, kPurple);
    // Put first among its siblings so that the rays lie behind the coins.
    AddRays(column.Part("Picture"), 820, WithAlpha(kGold.light, 0.6f)).rect().transform().SetAsFirstSibling();
    auto& reward = window.Add<For<InterludeRewardText>>();
    reward.coinText = Toned(AddText(AddRecordCard(column), "Reward", "", kTitle), kGold);
    // Keeps a large sum inside the card, with a gap left at either side.
    reward.coinText->maxWidth(kCardWidth - 2 * kLargeGap);
    reward.iconToAppend = R"(<sprite name="coin">)";
    const Widget next = AddButton(AddSlot(column, kLargeButton, kPause + 0.3f), _name + "Continue",
                                  {.label = "RESULT_CONTINUE", .size = kLargeButton});
    AddAction<InterludeButtonView<Manager>>(next, Wins());
  }

  void AddPayout() {
    const auto flow = AddCoinFlow(_ui, _name + "Payout");
    flow.Add<For<InterludeCoinFlow>>().coinFlowManager = flow;
    // The coins set off before the top bar is back, so they aim at where its coin will be.
    const Widget aim =
        AddBox(AddBox(_ui.flights, "PayoutAim").Dock(ui::kTop, kTopBarHeight), "Coin").Size(Vec2(0));
    flow->target = aim;
    // The place is worked out afresh at each arrangement, from the coin display plus the icon
    // within it: 300 and -60 give 240. Just x is taken, since the docked strip already sets the
    // height.
    kMode.OnArrange().Add(aim.object(), [aim, coins = _ui.coins] {
      const float x =
          coins.root.rect().transform().localPosition().x + coins.icon.rect().transform().localPosition().x;
      aim.rect().anchoredPosition({x, 0});
    });
  }

  GameUi& _ui;
  const std::string _name, _titleCode, _hintCode;
};

}  // namespace

void AddInterludeScreens(GameUi& ui) {
  // The switches are independent, so both sets can exist side by side; the name prefix keeps their
  // objects apart, as in PenaltyHud and FreekickHud.
  if (FeatureManager::Config().Penalty)
    Screens<PenaltyManager>{ui, "Penalty", "PENALTY_TITLE", "PENALTY_HINT"};
  if (FeatureManager::Config().Freekick)
    Screens<FreekickManager>{ui, "Freekick", "FREEKICK_TITLE", "FREEKICK_HINT"};
}

}  // namespace toepoke
