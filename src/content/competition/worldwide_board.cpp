/*
 * Builds the worldwide leaderboard window, hidden, and returns it for the caller to show. The work
 * is mostly wiring: the screen component points at the leaderboard, which points at its layout,
 * sound and haptics, and the layout gets the slot template, the rank tables and the pools of
 * names, flags and pictures. A masked viewport shows eight of nine slots, so that one is free to
 * come in as the column moves. Slot size, spacing and count are shared constants, because the
 * board's height and the layout must agree on them.
 */
#include "competition/leaderboards/worldwide_leaderboard.h"
#include "competition/leaderboards/worldwide_leaderboard_screen.h"
#include "competition/leagues/leagues_widget.h"
#include "content/competition/competition.h"
#include "content/competition/competition_tables.h"
#include "content/sound/sound_bank.h"
#include "content/ui/celebration.h"
#include "engine/audio/audio.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_animation.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scene_views.h"
#include "progression/coin_flows/coins_summary_panel.h"
#include "ui/activators/switch_activators.h"
#include "ui/effects/looping_motion.h"
#include "ui/kits/pictures_pool.h"

namespace toepoke {
namespace {

using namespace theme;

constexpr Vec2 kSlot{860, 84};
constexpr float kSpacing = 8;
constexpr int kSlotCount = 9;
// 84 + 8 = 92, the distance from one slot to the next. The viewport and the raised column are both
// measured in it.
constexpr float kStep = kSlot.y + kSpacing;
/// Where the board's middle goes while the leagues pop-up shows the experience above it: low enough to clear
/// the pop-up under the top bar on a 9:16 screen, and high enough to clear the banner.
constexpr float kBelowTheLeaguesPopUp = -180;

std::shared_ptr<LeaderboardRankData> WorldwideRanks() {
  auto data = std::make_shared<LeaderboardRankData>();
  data->configName = "WORLDWIDE";
  // Below the last rank, or the player would never climb.
  data->playerStartRank = 8735;
  // Only the two ordinary colours differ from band to band. The player's own are gold in each, so
  // that the row stands out at any rank.
  const auto band = [](RankRange range, const Tone& tone) {
    LeaderboardRankColorData colors;
    colors.rankRanges = {range};
    colors.backgroundColor = tone.base;
    colors.rankBackgroundColor = tone.lip;
    colors.playerBackgroundColor = kGold.base;
    colors.playerRankBackgroundColor = kGold.lip;
    return colors;
  };
  // Together they cover every rank a player can hold.
  data->colorData = {band({0, 3}, kPurple), band({3, 100}, kJade), band({100, 1000}, kBlue),
                     band({1000, INT32_MAX}, kNavy)};
  // One medal for each of the three places in the purple band. Ranks count from 0 here, so gold
  // belongs to 0.
  data->medalData = {{{{0, 1}}, ui::Icon("medal_gold")},
                     {{{1, 2}}, ui::Icon("medal_silver")},
                     {{{2, 3}}, ui::Icon("medal_bronze")}};
  return data;
}

// Parts are added from back to front: shadow, background, outline, and then the contents. The view
// gets a reference to each part it has to fill in or switch for the rank and player that the slot
// shows.
Template SlotTemplate() {
  return {"LeaderboardSlot", [](GameObject& object) {
            const Widget slot = Widget(object).Size(kSlot).At(ui::kTop);
            auto& view = slot.Add<LeaderboardPlayerSlot>();
            view._backgroundShadow =
                AddImage(slot, "Shadow", ui::Rounded(34), WithAlpha(kInk, 0.35f)).Fill({0, -8, 0, 8});
            view._background = AddImage(slot, "Background", ui::Rounded(34), kBlue.base);
            view._outline =
                AddImage(slot, "Outline", ui::Outline(34, 8), kGold.light).Fill(ui::Insets::All(-4));
            view._rankBackground = AddImage(slot, "RankBackground", ui::Rounded(26), WithAlpha(kInk, 0.45f))
                                       .Size({170, 72})
                                       .At(ui::kLeft, {16, 0});
            view._rankTxt = AddText(view._rankBackground->gameObject(), "Rank", "#1", kBody);
            view._rankTxt->maxWidth(170);
            // Centred on the rank's background: that spans 16 to 186 and the medal 58 to 144, and
            // both have their middle at 101. Hidden at first, since most ranks have no medal.
            view._medal = AddImage(slot, "Medal", {}, kWhite).Size(Vec2(86)).At(ui::kLeft, {58, 0}).Hidden();
            const ImageWidget picture =
                AddImage(slot, "Picture", {}, kWhite).Size(Vec2(78)).At(ui::kLeft, {204, 0});
            AddImage(picture, "Frame", ui::Outline(20, 5), kInk).Fill(ui::Insets::All(-3));
            view._picture = picture;
            // Starts at 256 while the picture reaches to 282, so the flag overlaps the picture's
            // lower corner, and it ends at 308, just before the name at 310.
            view._flagIcon = AddImage(slot, "Flag", {}, kWhite).Size({52, 39}).At(ui::kLeft, {256, -24});
            // The player's name is followed by a tag; the others' names stand alone.
            const LayoutWidget name = AddRow(slot, "NameRow", kSmallGap).At(ui::kLeft, {310, 4});
            view._playerName = AddText(name, "Name", "", kBody);
            view._playerName->maxWidth(300);
            view._score = Toned(AddText(slot, "Score", "0", kBody), kGold).At(ui::kRight, {-28, 4});
            view._score->maxWidth(230);
            // The score is gold by default, which would be lost on the gold background of the
            // player's own row, so white is used there.
            view._playerScoreColor = kWhite;
            const LayoutWidget you = AddPill(name, "You");
            you->GetComponent<ui::Image>()->color = kRed.base;
            AddLabel(you, "LEADERBOARD_YOU", kCaption);
            view._youIndicator = you;
            const auto& sparkles = ui::AddParticles(slot, "Validation", Sparkles(), ui::Icon("sparkle"));
            view._fxValidation = {sparkles.gameObject()};
            // The effect is a short swell of the whole row by 8 percent over 0.45 seconds,
            // whatever the field's name suggests. It runs on real time, so a slowed game clock
            // does not stretch it.
            view._uiShiny = slot.Add<TweenAnimation>(
                [](Transform& row) { return PunchScale(row, Vec3(0.08f), 0.45f).RealTime(); });
          }};
}

}  // namespace

// The coin tally is built elsewhere and is merely handed on to the screen.
GameObject& AddWorldwideLeaderboardWindow(Widget window, Ref<CoinsSummaryPanel> coinTally) {
  const Widget holder = AddBox(window, "WorldwideLeaderboard").With<ui::CanvasGroup>().Hidden();
  auto& screen = holder.Add<WorldwideLeaderboardScreen>();
  screen.coinsSummaryPanel = coinTally;
  screen.background = AddDim(holder, kBoardBackdrop).With<FadeIn>();
  const LayoutWidget column = AddColumn(holder, "Column", kSmallGap).With<PopIn>(0.1f);
  screen.mainPanel = column->transform();
  column.Add<SetYPosIfLeaguesExpAddOnEndscreen>().yPosition = kBelowTheLeaguesPopUp;
  AddRibbon(column, "Ribbon", "LEADERBOARD_WORLDWIDE", kBlue).With<PopIn>(0.15f);

  // The board: its canvas holds the column of slots behind a mask. One slot of the column is always out of
  // sight, waiting above or below to come in.
  const Widget board = AddBox(column, "Board").Size({kSlot.x + 140, kStep * (kSlotCount - 1) + 20});
  auto& leaderboard = board.Add<Leaderboard>();
  leaderboard._config = std::make_shared<LeaderboardConfigData>();
  leaderboard._config->rollSFX = ClipOf(Sfx::FeverLoop);
  leaderboard._config->endSFXOneShot = ClipOf(Sfx::Fanfare);
  auto& audio = board.Add<LeaderboardAudio>();
  audio._audioSource = board.Add<AudioSource>();
  // The source loops so that the roll's sound can last as long as the climb, whatever the clip's
  // length.
  audio._audioSource->loop = true;
  leaderboard._audio = audio;
  leaderboard._haptic = board.Add<LeaderboardHaptic>();

  // Only this canvas is hidden, so the leaderboard, its sound and its haptics sit on the board
  // outside it and are not switched off with it.
  const Widget canvas = AddBox(board, "Canvas").Hidden();
  leaderboard._canvas = canvas;
  AddPanel(canvas, "Frame", kNavy, kCardRadius);
  const Widget viewport = AddBox(canvas, "Viewport").Fill(ui::Insets::All(10)).With<ui::Mask>();
  // One step above the viewport's top, so that the column in its usual place fills it.
  const Widget lift = AddBox(viewport, "Lift").Size({kSlot.x, 0}).At(ui::kTop, {0, kStep});
  auto& layout = AddBox(canvas, "Layout").Fill().Add<LeaderboardLayout>();
  // The raise by one step is kept on the parent, so this column's own position can start from zero
  // and be moved or reset without losing it.
  layout._slotParent = AddBox(lift, "Slots").Size({kSlot.x, 0}).At(ui::kTop).rect();
  layout._leaderboardData = std::make_shared<LeaderboardData>();
  layout._leaderboardData->slotPrefab = SlotTemplate();
  // The same constant that sized the board; a different count here would leave a hole or put more
  // than one slot out of sight.
  layout._leaderboardData->slotCount = kSlotCount;
  layout._leaderboardData->spacing = kSpacing;
  layout._leaderboardData->pseudoPool = competition::Pseudonyms();
  layout._leaderboardData->flagPool = competition::Flags();
  layout._leaderboardRankData = WorldwideRanks();
  layout._leaderboardAnimationData = std::make_shared<LeaderboardAnimationData>();
  layout._picturesPool = competition::ProfilePictures();
  leaderboard._layout = layout;
  screen.worldwideLeaderboard = leaderboard;
  screen.leaderboardLayout = layout;
  screen.topConfettiFxObject = ui::AddParticles(holder, "TopConfetti", Confetti()).gameObject();
  screen.topConfettiFxObject->transform().localPosition({0, 900, 0});

  const LayoutWidget labels = AddRow(column, "Labels", kLargeGap);
  screen.scoreLabel = Toned(AddText(labels, "RoundScore", "", kHeading), kGold);
  screen.leagueExpLabel = AddText(labels, "LeagueExp", "", kBody);

  // The double is offered only where the switch asks for it; the climb takes it away near the top.
  const Widget doubleRoom = AddBox(column, "DoubleRoom").Size(kButton);
  // The flag switches this outer box and the screen gets the button inside it, so taking the
  // button away during the climb does not clash with the flag's switch.
  const Widget offer =
      ShowWhen<WhenRemoteFlagIs<&GlobalLeaderboardConfig::showDoubleRVButton>>(AddBox(doubleRoom, "Offer"));
  const ButtonWidget doubleButton =
      AddButton(offer, "LeaderboardDouble", {.label = "LEADERBOARD_DOUBLE", .tone = kGold, .video = true});
  doubleButton->onClick.Add(&screen, &WorldwideLeaderboardScreen::RvDoublePoint);
  screen.rvButtonObject = doubleButton;

  // The skip: it shows a second after the board.
  const Widget skipRoom = AddBox(column, "SkipRoom").Size(kButton);
  const Widget skip = AddBox(skipRoom, "Interaction").Hidden();
  leaderboard._interactionCanvas = skip;
  // This click goes to the leaderboard itself, while the double above goes to the screen.
  AddButton(skip, "LeaderboardContinue", {.label = "LEADERBOARD_CONTINUE"})
      ->onClick.Add(&leaderboard, &Leaderboard::Next);
  return holder.object();
}

}  // namespace toepoke
