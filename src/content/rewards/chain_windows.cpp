/*
 * Builds two windows: one shows a ball turning over a progress bar, the other a wheel whose
 * swinging pin picks a multiplier for a coin bonus. Each builder puts a controller on an outer
 * holder, hangs a hidden card under it and wires the card's parts into the controller's fields.
 * The card is what gets shown and hidden, while the holder is returned to the caller. The wheel's
 * stops and multipliers are shared tables, read slot by slot.
 */
#include "content/rewards/rewards.h"
#include "content/skins/skins.h"
#include "content/ui/celebration.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_animation.h"
#include "engine/ui/scene_views.h"
#include "framework/remote_config/progression.h"
#include "progression/coin_flows/coin_animations.h"
#include "progression/piggy_bank/piggy_bank.h"
#include "ui/counters/counters.h"
#include "ui/effects/looping_motion.h"
#include "ui/game_over/ways_on.h"

namespace toepoke {
namespace {

using namespace theme;

// Degrees to either side of upright. The outermost stops are at 65, so the pin swings 10 degrees
// past them before it turns back.
constexpr float kSwing = 75;
/// The pin's stops, by wheel slot, and what each pays.
constexpr float kStops[] = {-65, -38, 0, 38, 65};
// Runs parallel to kStops: slot 2, at 0 degrees, pays 5. A new slot needs an entry in both, and
// the loop that draws the tiles counts to five by itself.
constexpr int kMultipliers[] = {2, 3, 5, 3, 2};

// Takes the first epic ball in database order, so reordering the skins can change the offer. Null
// when there is none, and the window stores that result as it is.
Skin OfferedBall() {
  for (const Skin& skin : BallSkins().skins) {
    if (skin->type == SkinType::Epic) return skin;
  }
  return nullptr;
}

// Hands the hidden box back through root, so that a controller outside it can show it. The dimming
// and the column both sit inside, and so appear and go with it.
LayoutWidget AddWindowColumn(Widget holder, const std::string& title, const Tone& tone,
                             Ref<GameObject>& root) {
  const Widget box = AddBox(holder, "Card").Hidden();
  root = box;
  AddDim(box, Rgb(0x0c2fb0, 0.8f)).With<FadeIn>();
  const LayoutWidget column = AddColumn(box, "Column", kGap).With<PopIn>(0.1f);
  AddRibbon(column, "Ribbon", title, tone).With<PopIn>(0.15f);
  return column;
}

// Fills in both components: the wheel gets its pivot, stops and swing, and the button gets the pin
// and the wheel. Both must already exist when this is called.
void AddWheel(Widget card, FinishRVMultiplier& button, MultiplierWheelHandler& wheel) {
  const Widget face = AddBox(card, "Wheel").Size({820, 470});
  const Widget hub = AddBox(face, "Hub").Size(Vec2(0)).At(ui::kBottom, {0, 40});
  constexpr float kRadius = 330;
  for (int slot = 0; slot < 5; ++slot) {
    const float angle = kStops[slot];
    // Angles are measured from straight up, and positive ones lean left, hence the minus on the
    // sine. Slot 0 at -65 lands near (299, 139), to the right of the hub, and slot 4 mirrors it on
    // the left.
    const Vec2 at = Vec2(-std::sin(angle * kDegToRad), std::cos(angle * kDegToRad)) * kRadius;
    const Tone& tone = kMultipliers[slot] == 5 ? kGold : kMultipliers[slot] == 3 ? kGreen : kBlue;
    const Widget tile = AddPanel(hub, "Slot", tone, 36).Size({150, 110}).At(ui::kCenter, at).Tilt(angle);
    AddText(tile.Part("Face"), "Value", fmt::format("x{}", kMultipliers[slot]), kHeading);
  }
  // The pivot has no size and sits on the hub, so turning it swings the whole pin about its foot.
  // The stick is 250 long and centred 125 up, which puts its lower end on the pivot.
  const Widget pivot = AddBox(hub, "PinParent").Size(Vec2(0));
  const Widget pin = AddBox(pivot, "Pin").Size(Vec2(0));
  AddImage(pin, "Stick", ui::Rounded(), kInk).Size({26, 250}).At(ui::kCenter, {0, 125});
  AddIcon(pin, "chevron", 90, kInk).At(ui::kCenter, {0, 250}).Tilt(90);
  Toned(AddImage(hub, "Cap", ui::Rounded()), kRed).Size(Vec2(80));
  wheel.wheelPinParent = pivot->transform();
  wheel.targetAngle.assign(std::begin(kStops), std::end(kStops));
  // Brings negative stops into the 0 to 360 range: the list becomes 295, 322, 0, 38, 65. It stays
  // in slot order, so it is no longer sorted by size.
  for (float& stop : wheel.targetAngle) stop = stop < 0 ? stop + 360 : stop;
  // One pass from -75 to 75 takes 0.9 seconds, and the yoyo sends it back the same way. The sine
  // easing makes the pin slowest at the ends and fastest near the middle, where the highest
  // multiplier is.
  wheel.loopAnimation = pivot.Add<TweenAnimation>([](Transform& swinging) {
    return LocalRotateTo(swinging, {0, 0, kSwing}, 0.9f)
        .From(Vec3(0, 0, -kSwing))
        .Ease(Ease::InOutSine)
        .Yoyo()
        .RealTime();
  });
  button.pinRectTransform = pin->transform();
  button.wheelHandler = wheel;
}

}  // namespace

GameObject& AddPiggyBankWindow(GameUi& ui, Widget window) {
  (void)ui;
  GameObject& holder = AddBox(window, "BallCup").object();
  auto& cup = holder.AddComponent<BallCupController>();
  const LayoutWidget column = AddWindowColumn(Widget(holder), "PIGGY_TITLE", kPurple, cup.ballCupContainer);
  const LayoutWidget card = AddCard(column, "Cup");
  card->minSize.x = kCardWidth;
  card->padding = ui::Insets::All(kLargeGap);
  card->spacing = kGap;
  const Widget prize = AddBox(card, "Prize").Size({600, 380});
  AddRays(prize, 700);
  auto& picture = AddBox(prize, "Ball").Add<ui::ModelView>();
  cup.skinPivot = picture.CreateStage({0, 0, -3.4f}, {0, 0, 0}, 30).AddChild("Pivot").transform();
  // The rotation goes on the pivot inside the stage, so a model placed under the pivot turns with
  // it.
  cup.skinPivot->gameObject().AddComponent<Rotate>().amount = {0, 50, 0};
  cup.skinConfig = OfferedBall();
  AddParagraph(card, "PIGGY_TEXT", kCardWidth - 2 * kLargeGap);
  const Bar bar = AddBar(card, "Bar", {kCardWidth - 2 * kLargeGap, 70}, kGold);
  cup.ballCupBar = bar.fill;
  const TextWidget amount = AddText(bar.root, "Amount", "0", kBody);
  cup.prgressTextCounter = amount.Add<AnimatedCounter>();
  // The goal is read from the remote config once, as the window is built, and baked into this
  // suffix.
  cup.prgressTextCounter->iconToApped = fmt::format("/ {}", Remote<PiggyBankConfig>().ballCupRewardTreshold);
  cup.sliderAnimation = prize.Add<TweenAnimation>(
      [](Transform& pulse) { return ScaleTo(pulse, 1.06f, 0.5f).Ease(Ease::InOutSine).Yoyo().RealTime(); });
  return holder;
}

GameObject& AddMultiplierWindow(GameUi& ui, Widget window) {
  GameObject& holder = AddBox(window, "MultiplierWheel").object();
  auto& activator = holder.AddComponent<FinishRVActivator>();
  const LayoutWidget column = AddWindowColumn(Widget(holder), "WHEEL_TITLE", kGold, activator.container);
  const LayoutWidget card = AddCard(column, "Spin");
  card->minSize.x = kCardWidth;
  card->padding = ui::Insets::All(kGap);
  card->spacing = kSmallGap;

  const ButtonWidget watch =
      AddButton(column, "WheelWatch", {.label = "WHEEL_WATCH", .size = kLargeButton, .video = true});
  auto& button = watch.Add<FinishRVMultiplier>();
  button.adPlacement = "game_over_finish_rv_multiplier";
  button.resutls = {GameResult::Scored, GameResult::ScoredPerfectly};
  button.isRVButton = true;
  auto& wheel = card.Add<MultiplierWheelHandler>();
  AddWheel(card, button, wheel);
  // One hidden text for each different multiplier on the wheel, in rising order. A new value in
  // kMultipliers needs its text here too.
  for (const int value : {2, 3, 5}) {
    const TextWidget text = AddText(card, "Coefficient", fmt::format("x{}", value), kHeading).Hidden();
    button.coefficientTexts.push_back(text);
  }
  const LayoutWidget readout = AddRow(card, "Bonus", kGap);
  button.bonusCoeffText = Toned(AddText(readout, "BonusMultiplier", "x5", kTitle), kGold);
  button.bonusCoinText = AddText(readout, "BonusCoins", "", kInkHeading);
  button.coinStringText = "coins";
  const ButtonWidget leave = AddTextButton(column, "WheelNoThanks", "WHEEL_NO_THANKS");
  leave->onClick.Add(&activator, &FinishRVActivator::CloseWindow);
  auto& label = leave.Add<DeclineOrContinueLabel>();
  label.offer = button;
  label.declineCode = "WHEEL_NO_THANKS";

  // The coins fly to the top bar's counter, whose number counts up as they land.
  const Widget target = AddBox(ui.coins.amount, "CoinTarget").Size(Vec2(0));
  // The six coins and the amount are children of this hidden group, so none of them shows until
  // the group does.
  const Widget group = AddBox(card, "Payout").Size(Vec2(0)).Hidden();
  auto& coins = group.Add<AnimatedCoins>();
  coins.coinAmountText = AddText(group, "Amount", "", kTitle);
  coins.coinTarget = target->transform();
  for (int i = 0; i < 6; ++i) {
    // Spaces the coins 60 degrees apart on a circle of radius 170: the first starts at (170, 0),
    // the second near (85, 147).
    const float angle = 60.f * i * kDegToRad;
    coins.coinsToBeDelivered.push_back(AddIcon(group, "coin", 90)
                                           .At(ui::kCenter, Vec2(std::cos(angle), std::sin(angle)) * 170.f)
                                           ->transform());
  }
  button.animatedCoins = coins;
  return holder;
}

}  // namespace toepoke
