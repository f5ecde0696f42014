/*
 * Builds the result screen of a won zone: a header with stars and a headline over a panel for a
 * normal, bonus or diorama level. The variants are all built up front, and view components such as
 * StageFinishedLabelView, BonusLevelSwitch and OffersView get links to them to choose from. Delays
 * derived from kPause make the parts arrive in turn. AddSuccessScreen puts it all together and
 * links the panels to the EndGameWindowManager that it adds to the window.
 */
#include "content/rewards/rewards.h"
#include "content/ui/celebration.h"
#include "content/ui/chest_room.h"
#include "content/ui/coin_tally.h"
#include "content/ui/game_over_screen.h"
#include "content/ui/reward_panels.h"
#include "content/ui/skin_offer_screens.h"
#include "content/ui/skin_shop_screens.h"
#include "content/ui/zone_hud.h"
#include "framework/managers/end_game_window_manager.h"
#include "gameplay/score/score_views.h"
#include "gameplay/stars/star_views.h"
#include "gameplay/views/result_labels.h"
#include "progression/coin_flows/coins_summary_panel.h"
#include "progression/collectibles/offers_view.h"
#include "ui/activators/switch_activators.h"
#include "ui/effects/looping_motion.h"
#include "ui/game_over/rewards.h"
#include "ui/stage/stage_views.h"

namespace toepoke {
namespace {

using namespace theme;

/// The goal has the screen to itself for this long.
constexpr float kPause = 0.9f;
// The delays all build on kPause, so changing that one moves the whole sequence. The card comes at
// 1.0, the stars at 1.2, 1.42 and 1.64, and the buttons at 1.4, before the last star has landed.
constexpr float kCardAt = kPause + 0.1f;
constexpr float kStarsAt = kPause + 0.3f;
constexpr float kBetweenStars = 0.22f;
constexpr float kButtonsAt = kPause + 0.5f;

/// Three stars land in their sockets from left to right, on the notes of a chord.
void AddStars(Widget header) {
  const Widget award = AddBox(header, "Stars").With<StarsView>().Hidden();
  // An object without size is a point: the rays are centred on it, and the pop grows out of it.
  const Widget glow = AddBox(award, "Glow").Size(Vec2(0)).At(ui::kCenter, {0, 40}).With<PopIn>(kPause);
  // With level stars the first zones have none to shine from, so the ribbon hides the middle.
  glow.Add<ChangeYPosOnLevelStarsABTest>().yPos = -110;
  AddRays(glow, 1000, WithAlpha(kGold.light, 0.6f));
  const Widget row = AddBox(award, "Row").Size(Vec2(0)).At(ui::kTop, {0, -125}).With<PopIn>(kPause);
  ShowWhen<LevelStarsABTestActivator>(row, false);
  // Root, major third and fifth, as multiples of the recorded pitch.
  constexpr float kPitches[] = {1, 1.26f, 1.5f};
  for (int i = 0; i < 3; ++i) {
    // Runs -1, 0, 1. The square lowers both outer stars alike, and the sign turns them apart: the
    // left one is at (-236, -44) tilted by 14, the middle one at (0, 0) upright, the right one at
    // (236, -44) tilted by -14.
    const float side = static_cast<float>(i - 1);
    const float size = i == 1 ? 260 : 204;
    const float at = kStarsAt + kBetweenStars * static_cast<float>(i);
    const Widget socket =
        AddIcon(row, "star_slot", size).At(ui::kCenter, {side * 236, side * side * -44}).Tilt(side * -14);
    // A child of the socket, so it takes on the socket's place and tilt. The empty socket is seen
    // first, with the row.
    AddIcon(socket, "star", size).With<PopIn>(at);
    CueSound(socket, Sfx::Star, at, kPitches[i]);
    CueParticles(socket, Sparkles(), at - 0.2f, ui::Icon("sparkle"));
  }
}

// Builds every headline hidden, in the same place, and stores the links in `headlines`, which is
// to show the one that fits.
void AddHeadlines(Widget header, StageFinishedLabelView& headlines) {
  const auto ribbon = [header](const std::string& name, const std::string& code, const Tone& tone) {
    return AddRibbon(header, name, code, tone).At(ui::kBottom).With<PopIn>(kPause).Hidden();
  };
  headlines.successLabel = ribbon("Success", "RESULT_SUCCESS", kGreen);
  headlines.perfectLabel = ribbon("Perfect", "RESULT_PERFECT", kGold);

  // This ribbon has no text of its own; the two labels below lie on it and take turns.
  const Widget starred = ribbon("StarsRibbon", "", kBlue);
  const auto words = [starred](const std::string& code, const Tone& tone) {
    const TextWidget label = Toned(AddLabel(starred, code, kTitle), tone).At(ui::kCenter, {0, 16}).Hidden();
    label->maxWidth(620);
    return label;
  };
  headlines.ribbonStars = starred;
  headlines.successStarsLabel = words("RESULT_SUCCESS", kPaper);
  headlines.perfectStarsLabel = words("RESULT_PERFECT", kGold);
  AddBox(header, "LevelStars").Size({900, 260}).At(ui::kTop);
}

void AddConfettiCannons(Widget screen) {
  ParticleSettings shot = Confetti();
  // No area to spawn in, so all 60 pieces of the burst leave from one point, like a shot.
  shot.box = Vec3(0);
  shot.angle = 16;
  shot.bursts = {{0, 60}};
  shot.speed = {1800, 5200};
  shot.lifetime = {1.6f, 2.4f};
  shot.size = {28, 42};
  shot.drag = 2.4f;
  // One cannon in each lower corner, tilted 17 degrees towards the middle of the screen.
  CueParticles(screen, shot, kPause).At(ui::kBottomLeft).Tilt(-17);
  CueParticles(screen, shot, kPause).At(ui::kBottomRight).Tilt(17);
}

void AddZoneCard(Widget column) {
  const LayoutWidget card = AddCard(column, "ZoneCard").With<PopIn>(kCardAt);
  card->minSize.x = kCardWidth;
  card->spacing = kSmallGap;
  card->padding = {kLargeGap, kLargeGap - kSmallGap, kLargeGap, kGap};
  // The room between the side paddings: 880 - 2 * 64 = 752. The heading and the markers must both
  // keep within it.
  constexpr float kWidth = kCardWidth - 2 * kLargeGap;
  AddLabel(card, "RESULT_ZONE_COMPLETE", kInkHeading).With<StageMainMenuLabel>()->maxWidth(kWidth);
  AddZoneMarkers(card, kWidth, 112);
  const Widget score = AddRow(card, "Score", kSmallGap);
  AddIcon(score, "trophy", 104);
  Toned(AddText(score, "FinalScore", "", kTitle), kGold).Add<ScoreLabel>().usePrefix = false;
  const Widget streak = AddRow(card, "GoalStreak", kSmallGap).With<GoalStreakLabel>();
  AddIcon(ShowWhen<GoalStreakABTestActivator>(streak), "flame", 64);
  AddText(streak, "Streak", "", kInkHeading);
}

/// The button waits for the tally, in a place that is kept for it.
void AddTalliedContinue(GameUi& ui, Widget panel, Widget offers) {
  // The tally is added after the offers and would stand below them, so the next line moves the
  // offers to the end. The order becomes tally, offers, button.
  const auto tally = AddCoinTally(ui, panel, kCardAt + 0.1f);
  offers.object().transform().SetAsLastSibling();
  // The outer box has the button's full size and stays, while the tally holds back only the inner
  // one. The column therefore doesn't jump when the button appears.
  const Widget buttons = AddBox(AddBox(panel, "ContinueRoom").Size(kLargeButton), "Buttons");
  // No delay of its own, since the tally decides when it shows.
  AddContinueButton(buttons, 0);
  tally->rvAndContinueButtons = buttons;
}

Widget AddZonePanel(GameUi& ui, Widget column, Widget window) {
  const Widget panel = AddColumn(column, "ZonePanel");
  AddZoneCard(panel);
  const Widget offers = AddColumn(panel, "Offers");
  auto& view = offers.Add<OffersView>();
  view.presentOffer = AddPresentOffer(offers, window, kButtonsAt - 0.15f);
  view.chestRoom = AddChestRoomOffer(offers, kButtonsAt - 0.15f);
  view.shopOffer = AddShopOffer(ui, offers, kButtonsAt - 0.15f);
  view.skinOffer = AddSkinOffer(offers);
  // Read once, while the screen is built; a later change of the setting doesn't swap the button.
  if (Remote<MetaUpgradesConfig>().isEnabled) {
    AddTalliedContinue(ui, panel, offers);
  } else {
    AddContinueButton(panel, kButtonsAt);
  }
  return panel;
}

}  // namespace

void AddSuccessScreen(GameUi& ui, Widget window, StageFinishedLabelView& headlines) {
  const LayoutWidget column =
      AddResultColumn(window, "SuccessScreen", Wins(), Rgb(0x0c2fb0, 0.72f), kPause - 0.1f);
  column->spacing = kSmallGap;
  // The stars and the headline give up their room first, so that the fullest screen keeps its words whole.
  const Widget header =
      AddBox(AddBox(column, "Header").Size({900, 460}).With<ui::GiveWay>(), "Award").Size({900, 460});
  AddStars(header);
  AddHeadlines(header, headlines);
  CueSound(header, Sfx::Pop, kPause);

  const Widget panels = AddColumn(column, "Panels");
  auto& kind = panels.Add<BonusLevelSwitch>();
  // The normal panel is the one left visible; both bonus panels start hidden.
  kind.normalLevel = AddZonePanel(ui, panels, window);
  kind.bonusLevel = AddBonusPanel(ui, panels, kCardAt).Hidden();
  kind.bonusLevelDiorama = AddBonusPanel(ui, panels, kCardAt, true).Hidden();
  auto& chain = window.Add<EndGameWindowManager>();
  chain.gameOverSuccesUI = panels;
  AddEndOfZoneWindows(ui, window, chain);
  // Finds the column by the name given to AddResultColumn above, so the two strings must stay the
  // same.
  AddConfettiCannons(window.Part("SuccessScreen"));
}

}  // namespace toepoke
