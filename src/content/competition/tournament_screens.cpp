/*
 * Builds the daily cup: a manager on a pop-up layer, its five screens, a coin payout, a round sign
 * for the dribble screen and two looks of the menu button. The manager is made first, and the
 * builders hand it their objects through its public fields. The payout, sign and buttons are built
 * at once, while the five screens wait in a callback for the first entry, so their fields are not
 * filled here before that. Within the callback order counts, as the champion screen hooks into a
 * button of the round-won screen. Small behaviours tie objects together by polling or by listening
 * for events.
 */
#include "content/competition/tournament_screens.h"

#include "competition/tournament/bracket_views.h"
#include "competition/tournament/daily_tournament.h"
#include "competition/tournament/player_pref_keys.h"
#include "competition/tournament/tournament_button.h"
#include "content/competition/competition_tables.h"
#include "content/pickups/pickup_models.h"
#include "content/sound/game_sounds.h"
#include "content/ui/celebration.h"
#include "content/ui/game_over_screen.h"
#include "content/ui/reward_panels.h"
#include "engine/animation/animator.h"
#include "engine/platform/assets.h"
#include "engine/platform/prefs.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scene_views.h"
#include "engine/ui/scroll_rect.h"
#include "framework/remote_config/features.h"
#include "gameplay/views/state_views.h"
#include "model/contexts.h"
#include "progression/coin_flows/coin_animations.h"
#include "progression/resources/resource_views.h"
#include "progression/skins/skin_database.h"
#include "ui/activators/state_activators.h"
#include "ui/activators/switch_activators.h"
#include "ui/counters/counters.h"
#include "ui/effects/looping_motion.h"
#include "ui/sound/sound_players.h"

namespace toepoke {
namespace {

using namespace theme;

const Vec2 kNodeSize{440, 116};
// Slots are 440 wide, so column centres 520 apart leave 80 for the joining lines: 30 up to the
// stem and 50 from it to the next column.
constexpr float kColumnGap = 520;
// The distance between slot centres in the first column, which leaves 8 between slots 116 high.
// Each later column doubles it, to 248 and then 496, so that a slot stands midway between the two
// that feed it.
constexpr float kRowGap = 124;
const Vec2 kSideButton{168, 168};
/// The top of the booster tile that stands over the play button, from the foot of the play buttons.
constexpr float kOverBoosterTile = 458;

/// Keeps `follower` shown exactly while `leader` is, or with `opposite` while it is not, and hidden while
/// there is no leader yet.
class ShownWith : public Behaviour {
 public:
  // Both uses put this component on an ancestor of the follower, so hiding the follower leaves the
  // component's own object as it was, able to show the follower again.
  Ref<GameObject> leader, follower;
  bool opposite = false;

 private:
  void LateUpdate() override {
    // Looks at the whole hierarchy, so a leader whose parent is hidden counts as hidden too. With
    // `opposite` set, an active leader gives true != true and hides the follower, and a hidden one
    // gives false != true and shows it. This runs each frame, so a SetActive on the follower from
    // elsewhere does not last.
    if (follower) follower->SetActive(leader && leader->activeInHierarchy() != opposite);
  }
};

/// Calls its action on every click of the button on its object.
class OnClick : public Behaviour {
 public:
  explicit OnClick(std::function<void()> action) : _action(std::move(action)) {}

 private:
  void Awake() override {
    // The button must be on the object before this component wakes, as it is looked up once, here,
    // and used straight away.
    GetComponent<ui::Button>()->onClick.Add(this, [this] { _action(); });
  }
  // Most of the actions given here hold the manager by reference, so it must outlive the buttons.
  // It does so by sitting on the layer that is the parent of their screens.
  std::function<void()> _action;
};

/// Hands the bracket's scroll view's movements to the manager.
class BracketScroll : public Behaviour {
 public:
  Ref<DailyTournamentManager> manager;

 private:
  void Awake() override {
    GetComponent<ui::ScrollRect>()->onValueChanged.Add(this, [this] {
      // The manager is assigned after the component has been added, so it is looked at on each
      // movement and not once in Awake. Movements before that are dropped.
      if (manager) manager->OnScroll();
    });
  }
};

/// In a round of the cup, names the round where the zone's level markers would be.
class RoundSign : public Behaviour {
 public:
  // The manager and the sign are used without a test and must be set before the first LateUpdate,
  // while zoneProgress may stay empty.
  Ref<DailyTournamentManager> manager;
  Ref<GameObject> zoneProgress, sign;
  /// Quarter-final, semi-final and final.
  std::vector<Ref<GameObject>> rounds;

  // Must run before the first LateUpdate, which reads the contexts through this pointer. The
  // contexts are not owned here and have to outlive the sign.
  void Inject(Contexts& contexts) { _contexts = &contexts; }

 private:
  void LateUpdate() override {
    const MetaContext& meta = _contexts->meta;
    // The mode is read only once it exists; until then the round counts as an ordinary one.
    const bool isCup = meta.hasGameMode() && meta.gameMode().value == GameMode::Tournament;
    // Touches the zone's markers only when the mode changes, so that other code can show or hide
    // them in between. As _wasCup starts false, a first frame outside the cup leaves them alone.
    // The exchange stands first in the condition, so the change is recorded even with no markers
    // to switch.
    if (isCup != std::exchange(_wasCup, isCup) && zoneProgress) zoneProgress->SetActive(!isCup);
    sign->SetActive(isCup);
    // The state's number is used as an index into `rounds`, so the names must be added in the
    // order of the enum: 0 shows the first, 2 the third. A number beyond the list matches none,
    // and the sign then shows no round.
    const auto round = static_cast<size_t>(manager->tournamentState);
    for (size_t i = 0; i < rounds.size(); ++i) rounds[i]->SetActive(i == round);
  }

  Contexts* _contexts = nullptr;
  bool _wasCup = false;
};

/// What the champion sees in place of a ball when he owns every prize already.
Template CoinModel() {
  return {"CoinPrize", [](GameObject& model) {
            GameObject& coin = model.AddChild("Coin");
            coin.transform().localScale(Vec3(0.9f));
            coin.AddComponent<MeshRenderer>(CoinMesh(),
                                            MakeMaterial({.gloss = 0.5f, .receiveShadows = false}));
          }};
}

void Clicks(Widget button, std::function<void()> action) { button.Add<OnClick>(std::move(action)); }

/// A full-screen layer that the manager shows and hides, with the world dimmed behind it.
Widget AddLayer(Widget parent, const std::string& name, Color dim = Rgb(0x10143c, 0.88f)) {
  const Widget layer = AddBox(parent, name).Hidden();
  // The dim is added before the caller's content so that it is drawn behind it.
  AddDim(layer, dim);
  return layer;
}

// A slot holds three backgrounds on top of one another, with the flag and name over them. The
// opponent's one shows at first; the view gets references to all three so that it can change the
// look without building anything anew.
Template NodeTemplate() {
  return {"BracketNode", [](GameObject& object) {
            const Widget node = Widget(object).Size(kNodeSize);
            auto& view = node.Add<TournamentNodeS4>();
            view.opponentBackground = AddPanel(node, "Opponent", kBlue, 30).With<ui::CanvasGroup>();
            view.successfullBackground = AddPanel(node, "Passed", kGreen, 30).Hidden();
            view.playerBackground = AddPanel(node, "Player", kGold, 30).Hidden();
            const LayoutWidget row = AddRow(node, "Content", kSmallGap).At(ui::kLeft, {kGap, 6});
            const ImageWidget flag = AddImage(row, "Flag", {}, kWhite).Size({92, 69});
            view.flag = flag;
            // The view's `background` is this thin frame around the flag, not one of the three
            // panels above. The inset of -3 lets it reach 3 units past the flag on each side.
            view.background = AddImage(flag, "Frame", ui::Outline(8, 5), kInk).Fill(ui::Insets::All(-3));
            view.nameText = AddText(row, "Name", "?", Outlined(44));
            // Leaves 280 of the slot's 440 for the name; the other 160 hold the flag, 92 wide, and
            // the gaps.
            view.nameText->maxWidth(kNodeSize.x - 160);
          }};
}

struct Bracket {
  Widget content;
  Ref<Transform> columns[3];
};

/// Eight, four and two slots under one parent, so that the winners fly on in its space.
void AddNodes(DailyTournamentManager& manager, Widget content) {
  // A box without size gives slots and lines one common origin, 60 below the middle of the
  // content, so their positions can be worked out by the same formulas.
  const Widget nodes = AddBox(content, "Nodes").Size(Vec2(0)).At(ui::kCenter, {0, -60});
  const Template node = NodeTemplate();
  // Columns 0, 1 and 2 stand at x = -520, 0 and 520. The result is the slot's view, which the
  // manager's lists hold.
  const auto place = [&](int column, float y) {
    GameObject& slot = nodes.object().AddChild(node, {(column - 1) * kColumnGap, y, 0});
    slot.name(column == 0 ? "QuarterFinalist" : column == 1 ? "SemiFinalist" : "Finalist");
    return Ref<TournamentNodeS4>(slot.GetComponent<TournamentNodeS4>());
  };
  // Lines join each pair to the slot that its winner takes, behind the slots.
  const Widget lines = AddBox(nodes, "Lines").Size(Vec2(0));
  // The last column gets no lines, since its winner takes no further slot.
  for (int column = 0; column < 2; ++column) {
    const int pairs = column == 0 ? 4 : 2;
    const float step = kRowGap * (column == 0 ? 1 : 2);
    for (int k = 0; k < pairs; ++k) {
      // These are the centres of the pair's two slots, by the same spacing as the slots below. In
      // column 0 the first pair gives top = 3.5 * 124 = 434 and bottom = 310. Their middle, 372,
      // is where the first semi-final slot stands, so the line out meets it at its centre.
      // Changing a factor here means changing it there too.
      const float top = (pairs - 0.5f - 2 * k) * step, bottom = top - step;
      // The right edge of the column's slots: -520 + 220 = -300 for the first column. The stem
      // then stands at -270, and the line out runs from there to -220, the left edge of the next
      // column.
      const float x = (column - 1) * kColumnGap + kNodeSize.x / 2;
      const Color tone = WithAlpha(kPaper.lip, 0.8f);
      // The extra 10 is the thickness of an arm, so the stem covers the corners at both ends.
      AddImage(lines, "Stem", ui::Rounded(), tone)
          .Size({10, step + 10})
          .At(ui::kCenter, {x + 30, (top + bottom) / 2});
      AddImage(lines, "Arm", ui::Rounded(), tone).Size({40, 10}).At(ui::kCenter, {x + 15, top});
      AddImage(lines, "Arm", ui::Rounded(), tone).Size({40, 10}).At(ui::kCenter, {x + 15, bottom});
      AddImage(lines, "Out", ui::Rounded(), tone)
          .Size({kColumnGap - kNodeSize.x - 30, 10})
          .At(ui::kCenter, {x + 30 + (kColumnGap - kNodeSize.x - 30) / 2, (top + bottom) / 2});
    }
  }
  // Each list runs from top to bottom, so entries 2k and 2k + 1 of one round are the pair whose
  // winner takes entry k of the next. The lines above are drawn for this order.
  for (int k = 0; k < 8; ++k) manager.quarterFinalists.push_back(place(0, (3.5f - k) * kRowGap));
  for (int k = 0; k < 4; ++k) manager.semiFinalists.push_back(place(1, (1.5f - k) * 2 * kRowGap));
  for (int k = 0; k < 2; ++k) manager.finalists.push_back(place(2, (0.5f - k) * 4 * kRowGap));
}

/// The reward that springs up over a column when it comes into view.
Ref<ui::RectTransform> AddColumnPopup(Widget content, int column) {
  // The centre at 585 puts the pop-up above the column's heading, which stands at 476.
  const Widget popup =
      AddBox(content, "RewardPopup").Size({330, 120}).At(ui::kCenter, {(column - 1) * kColumnGap, 585});
  popup.Add<TournamentBracketPopUpS4>();
  auto& shown = popup.Add<TournamentBracketPopUp>();
  // The panel starts hidden and not the pop-up around it, so the two components on the pop-up sit
  // on an object that is not switched off.
  const Widget panel = AddBox(popup, "Panel").Hidden();
  panel.Add<Animator>("bracket_popup").realTime = true;
  panel.Add<PopupAnimationEnded>();
  const LayoutWidget pill = AddPill(panel, "Pill");
  AddLabel(pill, "TOURNAMENT_WIN", kBody);
  AddIcon(pill, "coin", 64);
  const TextWidget amount = Toned(AddText(pill, "Amount", "0", kHeading), kGold);
  // Both components get the same text, so the amount shows whichever of them writes it. This one
  // is looked up because no reference was kept when it was added.
  popup.object().GetComponent<TournamentBracketPopUpS4>()->bracketReward = amount;
  shown.bracketReward = amount;
  return popup.rect();
}

// `reward` is an output: it is pointed at the new amount text, which reads 0 until the manager's
// field is used to fill it.
Widget AddColumnHeading(Widget content, int column, const std::string& code, Ref<ui::Text>& reward) {
  const LayoutWidget heading =
      AddRow(content, "Heading", kSmallGap).At(ui::kCenter, {(column - 1) * kColumnGap, 476});
  // The label may take 290, the coin 52 and the amount 130, together 472 before the gaps, to keep
  // the heading within the column spacing of 520.
  AddLabel(heading, code, kBody)->maxWidth(kNodeSize.x - 150);
  AddIcon(heading, "coin", 52);
  reward = Toned(AddText(heading, "Reward", "0", kBody), kGold);
  reward->maxWidth(130);
  return heading;
}

void AddBracketScreen(DailyTournamentManager& manager, Widget layer) {
  const Widget screen = AddLayer(layer, "TournamentBracket", Rgb(0x1b2370, 0.9f));
  manager.UI = screen;
  AddRibbon(screen, "Title", "TOURNAMENT_TITLE", kPurple).At(ui::kTop, {0, -kMargin}).With<PopIn>();

  // Leaves 240 free above for the title and 330 below for the buttons, which stay in place while
  // the bracket scrolls under the mask.
  const Widget view = AddBox(screen, "Viewport").Fill({.bottom = 330, .top = 240});
  view.With<ui::Mask>();
  auto& scroll = view.Add<ui::ScrollRect>();
  scroll.vertical = false;
  // Added after the ScrollRect, which BracketScroll looks up on its own object when it wakes.
  view.Add<BracketScroll>().manager = manager;
  // 2000 wide for three columns whose slots span -740 to 740. The rest gives the outer columns
  // room to come towards the middle, and holds the trophy, which reaches to about 952 of the 1000
  // on the right.
  const Widget content = AddBox(view, "Content").Size({3 * kColumnGap + kNodeSize.x, 1500});
  scroll.content = content.rect();
  manager._scrollRectComponent = scroll;
  manager.scrollContent = content.rect();
  // Points without size at the centre of each column, for the manager to measure or move the
  // scroll by. They are children of the content, so they travel with it.
  const auto target = [&](int column) {
    return Ref<Transform>(AddBox(content, "ColumnTarget")
                              .Size(Vec2(0))
                              .At(ui::kCenter, {(column - 1) * kColumnGap, 0})
                              .rect()
                              .transform());
  };
  manager.quarterFinalTarget = target(0);
  manager.semiFinalTarget = target(1);
  manager.finalTarget = target(2);
  AddColumnHeading(content, 0, "TOURNAMENT_QUARTER_FINALS", manager.quarterFinalRewardText1);
  AddColumnHeading(content, 1, "TOURNAMENT_SEMI_FINALS", manager.semiFinalRewardText);
  AddColumnHeading(content, 2, "TOURNAMENT_FINAL", manager.finalRewardText);
  AddNodes(manager, content);
  // Added after the slots, so the pop-ups are drawn over them, and in column order, so that the
  // index in the list is the column.
  for (int column = 0; column < 3; ++column) manager.bracketPopups.push_back(AddColumnPopup(content, column));
  AddIcon(content, "trophy", 220)
      .At(ui::kCenter, {kColumnGap * 1.62f, 0})
      .With<UIScalingAnimation>(1.06f, 0.9f);

  const Widget buttons = AddColumn(screen, "Buttons", kSmallGap).At(ui::kBottom, {0, kGap});
  const ButtonWidget play = AddButton(AddSlot(buttons, kLargeButton, 0.3f), "TournamentKickOff",
                                      {.label = "TOURNAMENT_PLAY", .icon = "ball", .size = kLargeButton});
  // The kick-off gets its behaviour from this component alone, set to the dribble state, while the
  // button below calls the manager directly.
  play.Add<GameStateButton>(GameState::Dribble);
  const ButtonWidget leave = AddTextButton(buttons, "TournamentLeave", "TOURNAMENT_LEAVE");
  Clicks(leave, [&manager] { manager.CloseWindow(); });
}

void AddRoundWonScreen(DailyTournamentManager& manager, Widget layer) {
  const Widget screen = AddLayer(layer, "TournamentRoundWon");
  // The coin tally of the payout is shown and hidden with this object once the screens are built.
  manager.goalUI = screen;
  manager.cupConfetti =
      Widget(ui::AddParticles(screen, "Confetti", Confetti()).gameObject()).At(ui::kTop, {0, -420}).Hidden();

  const LayoutWidget column = AddColumn(screen, "Column", kGap).At(ui::kCenter, {0, -60});
  // A fixed size, because the header holds two alternatives in the same room: the round-won
  // ribbon, shown at first, and the two champion lines, hidden at first. Switching between them
  // does not move the cup or the buttons.
  const Widget header = AddBox(column, "Header").Size({900, 300});
  manager.goalTextObject = AddRibbon(header, "RoundWon", "TOURNAMENT_ROUND_WON", kGreen).With<PopIn>(0.1f);
  manager.youAreTextObject =
      AddLabel(header, "TOURNAMENT_YOU_ARE", kTitle).At(ui::kTop).With<PopIn>(0.1f).Hidden();
  manager.championTextObject = Toned(AddLabel(header, "TOURNAMENT_CHAMPION", kHeadline), kGold)
                                   .At(ui::kBottom)
                                   .With<PopIn>(0.25f)
                                   .Hidden();

  const Widget stand = AddBox(column, "Stand").Size({600, 420});
  AddRays(stand, 760, WithAlpha(kGold.light, 0.55f));
  // A template, so that the flight can clone it.
  const Template cupTemplate{"Cup", [](GameObject& object) {
                               const Widget cup = Widget(object).Size(Vec2(360)).With<PopIn>(0.2f);
                               AddIcon(cup, "trophy", 360).With<UIFloatingAnimation>(FloatAxis::Y, 12, 1.4f);
                             }};
  manager.cup = stand.object().AddChild(cupTemplate);
  // The champion's cup is lifted up, and grows.
  manager.cupTarget = AddBox(stand, "CupTarget").Size(Vec2(0)).At(ui::kCenter, {0, 50}).rect().transform();
  // It sits inside the screen, which starts hidden, so it is enabled when the screen is shown and
  // not while the screen is being built.
  AddSound<PlaySoundOnEnableBehaviour>(AddBox(stand, "Fanfare"), Sfx::Fanfare);

  // Next, continue and double all stand at the top of this box, and just the first starts visible,
  // so at most one of the three should show at a time. The second half of the height is for the
  // refusal at the bottom.
  const Widget buttons = AddBox(column, "Buttons").Size({kLargeButton.x, kLargeButton.y * 2 + kGap});
  const ButtonWidget next =
      AddButton(buttons, "TournamentNext", {.label = "TOURNAMENT_NEXT", .size = kLargeButton});
  next.At(ui::kTop).With<PopIn>(0.5f);
  next.Add<LoadNextTournamentLevelButton>();
  Clicks(next, [&manager] { manager.LoadNextTournamentLevel(); });
  manager.goalUINextButton = next;

  // This button gets no action here. AddChampionScreen adds it, as the click may have to open that
  // screen.
  const ButtonWidget onward = AddButton(buttons, "TournamentContinue",
                                        {.label = "RESULT_CONTINUE", .tone = kGold, .size = kLargeButton});
  onward.At(ui::kTop).With<PopIn>(0.5f).Hidden();
  manager.goalUIContinueButton = onward;

  // The double and its refusal are a pair: both start hidden and are handed to the manager, with
  // no click action added here.
  const ButtonWidget twice =
      AddButton(buttons, "TournamentDouble",
                {.label = "TOURNAMENT_DOUBLE", .tone = kGold, .size = kLargeButton, .video = true});
  twice.At(ui::kTop).With<PopIn>(0.3f).Hidden();
  manager.doubleButton = twice;
  const ButtonWidget refuse = AddTextButton(buttons, "TournamentNoThanks", "RESULT_NO_THANKS");
  refuse.At(ui::kBottom, {0, kGap}).With<FadeIn>().Hidden();
  manager.noThanks = refuse;
}

void AddRoundLostScreen(DailyTournamentManager& manager, Widget layer) {
  const Widget screen = AddLayer(layer, "TournamentRoundLost");
  manager.failUI = screen;
  const LayoutWidget column = AddColumn(screen, "Column", kGap).At(ui::kCenter);
  AddIcon(AddSlot(column, Vec2(280), 0.15f), "ball_sad", 280);
  AddRibbon(column, "Lost", "TOURNAMENT_ROUND_LOST", kRed).With<PopIn>(0.1f);
  const LayoutWidget card = AddCard(column, "Card").With<PopIn>(0.25f);
  card->minSize.x = kCardWidth;
  // The text is narrower than the card by a large gap on each side, so that it wraps inside the
  // card's edge.
  AddParagraph(card, "TOURNAMENT_LOST_TEXT", kCardWidth - 2 * kLargeGap);
  const ButtonWidget retry =
      AddButton(AddSlot(column, kLargeButton, 0.35f), "TournamentTryAgain",
                {.label = "TOURNAMENT_RETRY", .tone = kGold, .size = kLargeButton, .video = true});
  Clicks(retry, [&manager] { manager.ContinueWithRVClick(); });
  const ButtonWidget giveUp =
      AddTextButton(AddSlot(column, kButton, 0.5f), "TournamentGiveUp", "TOURNAMENT_GIVE_UP");
  // Giving up reports the failure before it closes the window. The retry above does neither, so
  // the run stays open while it is decided.
  Clicks(giveUp, [&manager] {
    manager.DailyTournamentFailed();
    manager.CloseWindow();
  });
}

// The prize has two faces in the same room: a locked one with a mystery ball, shown at first, and
// an unlocked one with a turning model, hidden at first. The manager holds both and can swap them
// without moving the buttons.
void AddChampionScreen(DailyTournamentManager& manager, Widget layer) {
  const Widget screen = AddLayer(layer, "TournamentChampion", Rgb(0x27135c, 0.92f));
  manager.tournamentSuccessUI = screen;
  const LayoutWidget column = AddColumn(screen, "Column", kGap).At(ui::kCenter);
  AddRibbon(column, "Champion", "TOURNAMENT_CHAMPION", kGold).With<PopIn>(0.1f);

  const Widget prize = AddBox(column, "Prize").Size({700, 640});
  AddRays(prize, 900, WithAlpha(kGold.light, 0.5f));
  const Widget locked = AddColumn(prize, "BallToBeUnlocked", kSmallGap).At(ui::kCenter);
  const Widget mystery = AddBox(locked, "Mystery").Size(Vec2(380)).With<PopIn>(0.2f);
  const Widget hidden = AddBox(mystery, "Hidden").With<UIFloatingAnimation>(FloatAxis::Y, 14, 1.2f);
  // The ordinary ball icon tinted slate serves as a silhouette, which hints at the prize without
  // showing which ball it is.
  AddIcon(hidden, "ball", 380, kSlate.base);
  Toned(AddText(hidden, "Question", "?", kHeadline), kGold).At(ui::kCenter, {0, 8});
  AddLabel(locked, "TOURNAMENT_PRIZE_BALL", kHeading)->maxWidth(660);
  manager.ballToBeUnlocked = locked;

  const Widget unlocked = AddBox(prize, "BallUnlocked").Hidden();
  auto& view = AddBox(unlocked, "Model").Size(Vec2(520)).At(ui::kCenter, {0, 40}).Add<ui::ModelView>();
  GameObject& stage = view.CreateStage({0, 0.4f, -3.2f}, {0, 0, 0}, 24);
  // An empty root that carries the rotation, so that whatever model is placed under it turns, be
  // it a ball or the coin that stands in for one.
  GameObject& root = stage.AddChild("UnlockedBallRoot");
  root.AddComponent<Rotate>().amount = {0, 70, 0};
  manager.unlockedBallRoot = root.transform();
  // One row serves both outcomes: the new-ball caption, shown at first, or the coin amount with
  // its own caption. Whoever shows the coins must hide the first caption as well.
  const LayoutWidget note = AddRow(unlocked, "CoinNote", kSmallGap).At(ui::kBottom);
  manager.newBallCaption = AddLabel(note, "TOURNAMENT_NEW_BALL", kHeading);
  manager.coinAmountText = Toned(AddText(note, "CoinAmount", "", kHeading), kGold).Hidden();
  manager.coinsCaption = AddLabel(note, "TOURNAMENT_COINS", kHeading).Hidden();
  manager.ballUnlocked = unlocked;

  // Room for the large button at the top and, below a gap, 100 units for the text button at the
  // bottom.
  const Widget buttons = AddBox(column, "Buttons").Size({kLargeButton.x, kLargeButton.y + kGap + 100});
  const ButtonWidget unlock =
      AddButton(buttons, "TournamentUnlock",
                {.label = "TOURNAMENT_UNLOCK", .tone = kGold, .size = kLargeButton, .video = true});
  unlock.At(ui::kTop).With<PopIn>(0.4f);
  Clicks(unlock, [&manager] { manager.UnlockSkinWithRV(); });
  manager.unlockSkinButton = unlock;
  const ButtonWidget close = AddTextButton(buttons, "TournamentChampionClose", "TOURNAMENT_COLLECT");
  close.At(ui::kBottom).With<FadeIn>(0.8f);
  Clicks(close, [&manager] { manager.CloseWindow(); });

  // The manager only ever hides the champion screen, so the continue button shows it.
  Clicks(Widget(*manager.goalUIContinueButton), [&manager] {
    // The manager moves on first and the ended flag is read afterwards, so a change that the call
    // makes to it counts for this same click. With any value but 1 the champion screen stays
    // hidden.
    manager.LoadNextTournamentLevel();
    if (Prefs::GetInt(PlayerPrefKeys::isDailyTournamentEnded) == 1)
      manager.tournamentSuccessUI->SetActive(true);
  });
}

void AddTicketPopup(DailyTournamentManager& manager, Widget layer) {
  const Widget screen = AddLayer(layer, "TournamentTicket");
  manager.freeTicketWithRVUI = screen;
  const LayoutWidget card = AddCard(screen, "Card").With<PopIn>();
  card->minSize.x = kCardWidth;
  card->spacing = kGap;
  card->padding = ui::Insets::All(kLargeGap);
  AddIcon(AddBox(card, "Picture").Size(Vec2(220)), "trophy", 220)
      .With<UIFloatingAnimation>(FloatAxis::Y, 8, 1.4f);
  AddLabel(card, "TOURNAMENT_TITLE", kInkHeading);
  AddParagraph(card, "TOURNAMENT_TICKET_TEXT", kCardWidth - 2 * kLargeGap);
  const LayoutWidget prize = AddRow(card, "Prize", kSmallGap);
  AddLabel(prize, "TOURNAMENT_FIRST_ROUND", kInkBody);
  AddIcon(prize, "coin", 60);
  // The second text for the first round's reward, besides the one over the bracket's first column.
  // It reads 300 until it is written to, and both need the same amount.
  manager.quarterFinalRewardText2 = Toned(AddText(prize, "Reward", "300", kHeading), kGold);
  const ButtonWidget watch =
      AddButton(card, "TournamentWatch",
                {.label = "TOURNAMENT_PLAY_NOW", .tone = kGold, .size = kLargeButton, .video = true});
  Clicks(watch, [&manager] { manager.GetTicketWithRVClick(); });
  const ButtonWidget close =
      AddIconButton(card, "TournamentTicketClose", "close", kRed).At(ui::kTopRight, {kGap, kGap});
  // The ticket has a closing call of its own, unlike the leave and collect buttons, which close
  // the whole window.
  Clicks(close, [&manager] { manager.CloseFreeTicketWithRVUI(); });
}

/// Coins that burst from the middle and fly into a tally at the top: the top bar is away during a tournament.
/// Returns what shows the tally with the round-won screen, which it follows once that is built.
ShownWith& AddPayout(DailyTournamentManager& manager, GameUi& ui) {
  // The payout hangs under the flights and not under the tournament's layer, so hiding a
  // tournament screen does not hide it. That is why the tally needs a component to follow the
  // round-won screen.
  const Widget payout = AddBox(ui.flights, "TournamentPayout");
  auto& coins = payout.Add<AnimatedCoins>();
  const LayoutWidget tally = AddPill(payout, "Tally").At(ui::kTop, {0, -230});
  auto& follow = payout.Add<ShownWith>();
  follow.follower = tally;
  AddIcon(tally, "coin", 84);
  const TextWidget total = AddText(tally, "Total", "0", kHeading);
  total->maxWidth(420);
  total.With<ResourceLabel>(ResourceType::Coin);
  total.Add<AnimatedCounter>();
  // A mark without size inside the total, so the coins fly to the number itself wherever the
  // pill's layout puts it.
  coins.coinTarget = AddBox(total, "CoinTarget").Size(Vec2(0)).rect().transform();
  coins.coinAmountText =
      Toned(AddText(payout, "Amount", "", kHeadline), kGold).At(ui::kCenter, {0, 420}).Hidden();
  // Eight coins start on an oval around the amount, 45 degrees apart: coin 0 at (190, 420), coin 2
  // at (0, 570). They are hidden where they stand, so their positions serve as the starting points
  // of the flight.
  for (int i = 0; i < 8; ++i) {
    const float angle = 2 * kPi * i / 8;
    const Widget flier =
        AddIcon(payout, "coin", 110).At(ui::kCenter, {std::cos(angle) * 190, 420 + std::sin(angle) * 150});
    coins.coinsToBeDelivered.push_back(flier.rect().transform());
    flier.Hidden();
  }
  manager.animatedCoins = coins;
  return follow;
}

void AddRoundSign(DailyTournamentManager& manager, GameUi& ui) {
  const Widget screen = ui.screen(GameState::Dribble);
  const Widget holder = AddBox(screen, "TournamentRound");
  auto& view = holder.Add<RoundSign>();
  view.manager = manager;
  // Found by name, so the dribble screen must already be built, with a ZoneHud that has a Progress
  // part.
  view.zoneProgress = screen.Part("ZoneHud").Part("Progress");
  // The sign starts hidden while the holder does not, because the component that shows the sign
  // runs on the holder.
  const Widget sign =
      AddPanel(holder, "Sign", kPurple, 36).Size({560, 116}).At(ui::kTop, {0, -kMargin + 8}).Hidden();
  view.sign = sign;
  const LayoutWidget row = AddRow(sign.Part("Face"), "Row", kSmallGap);
  AddIcon(row, "trophy", 72);
  // The order must be that of the tournament state's numbers, since RoundSign shows the entry
  // whose index equals the state.
  for (const char* code : {"TOURNAMENT_QUARTER_FINAL", "TOURNAMENT_SEMI_FINAL", "TOURNAMENT_THE_FINAL"}) {
    const TextWidget name = AddLabel(row, code, Outlined(56));
    name->maxWidth(420);
    view.rounds.push_back(name.Hidden());
  }
}

/// What both looks of the menu's way into the cup carry: its countdown, the faces that it switches, and the
/// button's behaviour.
TournamentCountDown& MakeCupButton(DailyTournamentManager& manager, ButtonWidget button, Widget container) {
  auto& countDown = button.Add<TournamentCountDown>();
  countDown.buttonContainer = container;
  countDown.showHours = true;
  // Gold over grey, so that the switch that keeps the button gold while it cools shows it gold.
  const Widget body = button.Part("Body");
  countDown.inactiveOverlay = AddPanel(body, "Cooling", kSlate).Hidden();
  countDown.activeOverlay = AddPanel(body, "Ready", kGold);
  auto& entry = button.Add<DailyTournamentButton>();
  entry.dailyTournamentManager = manager;
  entry.tournamentCountDown = countDown;
  return countDown;
}

/// The first look: a square over the booster tile, with the countdown on a pill beneath it.
void AddMenuButton(DailyTournamentManager& manager, Widget strip) {
  // Above the booster tile that stands over the play button, with room for its countdown beneath it.
  const Widget holder =
      AddBox(strip, "TournamentHolder").Size(kSideButton).At(ui::kRight, {0, kSideButton.y + kGap + 346});
  ShowWhen<MainMenuTournamentUnlockableTestActivator>(holder, false);
  // Two switches, two objects: the activator works on the holder, and the countdown gets this
  // container to work on, so neither undoes what the other has set.
  const Widget container = AddBox(holder, "TournamentContainer");
  const ButtonWidget button = AddBareButton(container, "TournamentButton", kSideButton);
  button.With<PopIn>(0.35f);
  const Widget body = button.Part("Body");
  TournamentCountDown& countDown = MakeCupButton(manager, button, container);
  AddIcon(body, "trophy", 96).At(ui::kCenter, {0, 24});
  AddLabel(body, "TOURNAMENT_BUTTON", kCaption).At(ui::kBottom, {0, 22})->maxWidth(kSideButton.x + kGap);
  // The button stands at the screen's right edge, so a countdown that shows hours grows to the left.
  const LayoutWidget wait = AddPill(button, "Wait").At(ui::kBottomRight, {0, -64}).Hidden();
  wait->padding = {kSmallGap, 6, kSmallGap, 6};
  AddVideoBadge(wait, 52);
  countDown.countDownText = AddText(wait, "CountDown", "", Outlined(40));
  // The field takes the whole pill, so the video badge and the countdown text show and hide
  // together.
  countDown.rewardVideoIcon = wait;
}

/// The newer look: a taller tile that holds its countdown, in the same place. It keeps to the column of
/// side buttons, clear of the header and of the middle of the pitch, however wide the countdown grows.
void AddNewMenuButton(DailyTournamentManager& manager, Widget strip) {
  const Vec2 size{kSideButton.x + kSmallGap, 236};
  // Three boxes lie inside one another, each with a switch of its own: the choice of look, the
  // unlocking by zone and the countdown's container. The button shows only while all of them are
  // active.
  const Widget holder =
      AddBox(strip, "NewTournamentHolder").Size(size).At(ui::kBottomRight, {0, kOverBoosterTile + kGap});
  ShowWhen<MainMenuV3NewTournamentButtonABTestActivator>(holder);
  // A box of its own for the zone's test: it only listens from its start, and an object that another
  // activator hid before the first zone was known would never start.
  const Widget unlocked = ShowWhen<MainMenuTournamentUnlockableTestActivator>(AddBox(holder, "Unlocked"));
  const Widget container = AddBox(unlocked, "NewTournamentContainer");
  const ButtonWidget button = AddBareButton(container, "NewTournamentButton", size);
  button.With<PopIn>(0.35f);
  const Widget body = button.Part("Body");
  TournamentCountDown& countDown = MakeCupButton(manager, button, container);
  AddIcon(body, "trophy", 124).At(ui::kCenter, {0, 34}).With<UIScalingAnimation>(1.06f, 0.9f);
  const TextWidget caption = AddLabel(body, "TOURNAMENT_BUTTON", kCaption).At(ui::kBottom, {0, 26});
  caption->maxWidth(size.x - 2 * kRim);
  const Widget wait = AddBox(body, "CupWait").Hidden();
  AddVideoBadge(wait, 60).At(ui::kTopLeft, {kRim + 4, -kRim - 4});
  // At the very spot of the caption, so the two must not show together. The component below sees
  // to that.
  countDown.countDownText = AddText(wait, "CupCountDown", "", Outlined(40)).At(ui::kBottom, {0, 26});
  countDown.countDownText->maxWidth(size.x - 2 * kRim);
  countDown.rewardVideoIcon = wait;
  // Shows the caption exactly while the countdown's box is away. It runs on the button, which
  // stays active through both changes.
  auto& swap = button.Add<ShownWith>();
  swap.leader = wait;
  swap.follower = caption;
  swap.opposite = true;
}

}  // namespace

void AddDailyTournament(GameUi& ui) {
  const Widget layer = AddBox(ui.popups, "DailyTournament");
  GameObject& owner = layer.object();
  auto& manager = owner.AddComponent<DailyTournamentManager>();
  // On the same object as the manager, so the two live and go together.
  owner.AddComponent<PlayerPrefKeys>();
  const Json settings = ReadJsonAsset("config/tournament.json");
  settings.Read("placement", manager.placement);
  settings.Read("doublePlacement", manager.doublePlacement);
  settings.Read("waitSecondsBeforeMovingToNextState", manager.waitSecondsBeforeMovingToNextState);
  settings.Read("cupMovementDuration", manager.cupMovementDuration);
  settings.Read("cupMovementDelay", manager.cupMovementDelay);
  settings.Read("cupScaleTarget", manager.cupScaleTarget);
  manager.tournamentLevelDatabase = competition::TournamentLevels();
  manager.tournamentPlayerDatabase = competition::TournamentPlayers();
  // By name: the manager takes the skin service's own of each.
  for (const std::string& name : settings.Get<std::vector<std::string>>("prizeSkins"))
    manager.skinsToBeUnlocked.push_back(std::make_shared<SkinConfig>(SkinConfig{.name = name}));
  manager.coinModel = CoinModel();
  // The menu, game-over and dribble screens and the top bar are all fetched from `ui` in this
  // function, so it has to run after they have been built.
  manager.mainMenu = ui.screen(GameState::MainMenu);
  manager.gameEndWindow = ui.screen(GameState::GameOver);
  // Takes the object two levels above the widget that `ui` holds, so a change in how the top bar
  // is nested must be followed here.
  manager.TopBar = ui.topBar.object().transform().parent()->parent()->gameObject();

  const Ref<ShownWith> tally = AddPayout(manager, ui);
  // Its screens are built when it is first entered: many players never enter it.
  manager.BuildScreensOnFirstEntry([cup = Ref<DailyTournamentManager>(manager), layer, tally] {
    AddBracketScreen(*cup, layer);
    AddRoundWonScreen(*cup, layer);
    AddRoundLostScreen(*cup, layer);
    // Must follow AddRoundWonScreen, whose continue button it extends.
    AddChampionScreen(*cup, layer);
    AddTicketPopup(*cup, layer);
    // Up to here the tally has had no leader and so has stayed hidden. It can be joined only now,
    // as goalUI is set by the round-won builder.
    tally->leader = cup->goalUI;
  });
  AddRoundSign(manager, ui);
  // The remote configuration picks one of the two looks; either is the way into the cup.
  const Widget strip = ui.screen(GameState::MainMenu).Part("PlayButtons");
  // Both looks are built each time, and their activators decide which one shows. Each has its own
  // countdown, and both lead to the same manager.
  AddMenuButton(manager, strip);
  AddNewMenuButton(manager, strip);
}

}  // namespace toepoke
