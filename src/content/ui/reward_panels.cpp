#include "content/ui/reward_panels.h"

#include "content/sound/game_sounds.h"
#include "content/ui/celebration.h"
#include "content/ui/diorama_screens.h"
#include "content/ui/game_over_screen.h"
#include "content/ui/wallet_hud.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/scene_views.h"
#include "gameplay/flow/flow_buttons.h"
#include "progression/diorama/diorama_views.h"
#include "progression/resources/resource_systems.h"
#include "progression/resources/resource_views.h"
#include "ui/activators/switch_activators.h"
#include "ui/effects/button_effects.h"
#include "ui/game_over/rewards.h"
#include "ui/game_over/ways_on.h"
#include "ui/sound/sound_players.h"
#include "ui/stage/stage_views.h"

namespace toepoke {
namespace {

using namespace theme;

const Color kPresentBackdrop = Rgb(0x4a1fa6);
const Vec2 kHaulCard{kCardWidth, 440};
const ButtonLook kContinue{.label = "RESULT_CONTINUE", .icon = "play", .size = kLargeButton};

Tween Pulse(Transform& number) { return ScaleTo(number, 1, 0.15f).From(1.2f); }

Tween Wiggle(Transform& prize) {
  return Sequence(prize)
      .AppendInterval(0.8f)
      .Append(PunchRotation(prize, {0, 0, 14}, 0.7f))
      .Loops(kLoopForever);
}

WidgetOf<AnimatedCounter> AddAnimatedCounter(Widget parent, const std::string& name, float maxWidth) {
  const TextWidget number = AddText(parent, name, "0", kTitle);
  number->maxWidth(maxWidth);
  auto& counter = number.Add<AnimatedCounter>();
  counter.scaleAnimation = number.Add<TweenAnimation>(Pulse);

  return number;
}

Widget AddPresent(Widget parent, float size) {
  const Widget present = AddBox(parent, "Present").Size(Vec2(size));
  auto& looks = present.Add<PresentChestOpenController>();
  looks.closed = AddIcon(present, "present", size).With<TweenAnimation>(Wiggle, true);
  looks.opened = AddIcon(present, "present_open", size).Hidden();
  return present;
}

/// Fades the backdrop out after a click, and until then keeps a second tap from what lies beneath.
void AddFadingBackdrop(Widget window, Widget button) {
  const auto fade = [](Transform& backdrop) {
    GameObject& object = backdrop.gameObject();
    const Tween fading = object.GetComponent<ui::Image>()->FadeTo(0, 0.35f).From(1).RealTime();
    return fading.OnComplete([&object] { object.SetActive(false); });
  };
  button.Add<PlayGlissaOnButtonClick>().animation =
      AddDim(window, kPresentBackdrop).With<TweenAnimation>(fade).Hidden();
}

CollectPresentPanel& AddPresentPanel(Widget window) {
  const Widget root = AddGroup(window, "PresentPanel");
  AddDim(root, kPresentBackdrop);
  const Widget prize = AddBox(root, "Prize");
  AddSound<PlaySoundOnEnableBehaviour>(prize, Sfx::Unlock);
  const Widget stage = AddBox(prize, "Stage").Size(Vec2(0)).At(ui::kCenter, {0, 40}).With<PopIn>();
  AddImage(stage, "Glow", ui::Soft(ui::kFullyRound, 420), kPurple.light).Size(Vec2(1000));
  AddRays(stage, 1100);
  AddPresent(stage, 520);
  ui::AddParticles(stage, "Confetti", Confetti());
  AddRibbon(prize, "Ribbon", "RESULT_PRESENT", kGold).At(ui::kCenter, {0, 560}).With<PopIn>(0.1f);
  const Widget wallet = AddPill(prize, "Wallet").At(ui::kCenter, {0, -340}).With<PopIn>(0.1f);

  auto& panel = root.Add<CollectPresentPanel>();
  panel.chestMesh = prize;
  panel.counterTo = AddAnimatedCounter(wallet, "PresentTotal", kCardWidth);
  panel.counterTo->iconToApped = R"(<sprite name="coin">)";
  panel.coins = AddResourceSwarm(prize, "coin", wallet).At(ui::kCenter, {0, 80});
  panel.particleSound = AddSound(root, Sfx::Coin);
  const Widget gain = AddGroup(prize, "Gain").Size(Vec2(0)).At(ui::kCenter, {0, 360});
  panel.label = gain.Add<PopupAnimatedLabel>();
  panel.label->text = AddText(gain, "Amount", "", kTitle);
  const Widget slot = AddSlot(prize, kLargeButton, 0.6f).At(ui::kCenter, {0, -590});
  const Widget close =
      AddButton(slot, "PresentClose", {.label = "RESULT_NICE", .icon = "tick", .size = kLargeButton});
  panel.closeButton = close;
  AddFadingBackdrop(window, close);
  return panel;
}

/// Returns its face.
Widget AddHaulCard(Widget column, float delay) {
  const Widget face =
      AddPanel(column, "Haul", kPurple, kCardRadius).Size(kHaulCard).With<PopIn>(delay).Part("Face");
  AddLabel(face, "RESULT_BONUS_HAUL", kHeading)
      .At(ui::kTop, {0, -kGap})
      ->maxWidth(kCardWidth - 2 * kLargeGap);
  return face;
}

template <class Label>
void AddHaul(Widget column, const std::string& icon, float delay) {
  const Widget row = AddRow(AddHaulCard(column, delay), "Row").At(ui::kCenter, {0, -48});
  AddIcon(row, icon, 240).With<TweenAnimation>(Wiggle, true);
  Toned(AddText(row, "RoundAmount", "0", kHeadline), kGold).With<Label>()->maxWidth(480);
}

/// Nobody is asked to watch a video for five times nothing.
class EmptyHaulSwitch : public GameResultView {
 public:
  Ref<GameObject> offer, wayOn;

  void OnAnyGameResult(MetaEntity&, GameResult result) override {
    if (!IsWin(result)) return;
    const bool isEmpty = RoundPurse(_contexts->meta)[ResourceType::Coin] == 0;
    offer->SetActive(!isEmpty);
    wayOn->SetActive(isEmpty);
  }
};

void AddMultiplierChoice(Widget stack, BonusLevelGameOverPanel& panel, float delay) {
  const Widget choice = AddColumn(stack, "Choice").At(ui::kTop).With<ui::CanvasGroup>();
  panel.choiceGroup = choice;
  AddHaul<RoundCoinsLabel>(choice, "coins", delay);

  const Widget offer = AddColumn(choice, "Offer");
  auto& emptyHaul = choice.Add<EmptyHaulSwitch>();
  emptyHaul.offer = offer;
  emptyHaul.wayOn = AddContinueButton(choice, delay + 0.2f).Hidden();

  const Widget collect = AddButton(AddSlot(offer, kLargeButton, delay + 0.2f), "BonusCollect",
                                   {.tone = kGold, .size = kLargeButton, .video = true});
  panel.watchAdButton = AddAction<BonusLevelCollectButton>(collect, Wins());
  const auto addLabel = [&](const std::string& name, bool namesTheCoins) {
    const TextWidget label = AddText(collect.Part("Content"), name, "", Outlined(84));
    ShowWhen<BonusLevelRVCoinsNotMultiplierABTestActivator>(label, namesTheCoins);
    label->maxWidth(450);
    return label;
  };
  addLabel("Multiplier", false).With<BonusLevelGameOverRVButtonText>();
  panel.newMultiplierButtonLabel = addLabel("MultipliedCoins", true);

  const Widget decline = AddTextButton(offer, "NoThanks", "RESULT_NO_THANKS", kHeading);
  AddAction<ContinueButtonView>(decline, Wins()).couldBeDelayed = true;
}

/// The chest empties into the wallet.
void AddMultipliedHaul(GameUi& ui, Widget stack, BonusLevelGameOverPanel& panel) {
  const Widget column = AddColumn(stack, "Collected").At(ui::kTop).With<ui::CanvasGroup>();
  const Widget card = AddHaulCard(column, 0);
  constexpr float kApart = 220;
  AddIcon(card, "chest_open", 170).At(ui::kCenter, {-kApart, -4});
  AddIcon(card, "coins", 170).At(ui::kCenter, {kApart, -4});
  AddIcon(card, "chevron", 90).At(ui::kCenter, {0, -4});

  auto& collecting = column.Add<CollectResourcesPanel>();
  collecting.myCanvasGroup = column;
  collecting.roundCounter = AddAnimatedCounter(card, "BonusLeft", 360).At(ui::kCenter, {-kApart, -146});
  collecting.globalCounter = AddAnimatedCounter(card, "BonusTotal", 360).At(ui::kCenter, {kApart, -146});
  collecting.animation = AddResourceSwarm(card, "coin", ui.coins.icon).At(ui::kCenter, {-kApart, 60});
  collecting.particleSound = AddSound(column, Sfx::Unlock);
  panel.continueGroup = collecting;
  panel.globalCoinsCounter = collecting.globalCounter;

  // It comes late, because it takes the place of the button that was just tapped.
  const Widget slot = AddSlot(column, kLargeButton, 0.6f);
  AddButton(slot, "Continue", kContinue).With<MainMenuButton>().With<BonusLevelContinueButtonFSTrigger>();
  for (const Ref<Entrance>& entrance : column.object().GetComponentsInChildren<Entrance>()) {
    panel.watchAdButton->onRewarded.Add(entrance.get(), &Entrance::Play);
  }
}

}  // namespace

Widget AddPresentOffer(Widget column, Widget window, float delay) {
  const Widget offer =
      AddPanel(column, "PresentOffer", kPurple, kCardRadius).Size({kCardWidth, 290}).With<PopIn>(delay);
  const Widget face = offer.Part("Face");
  const Widget stage = AddBox(face, "Stage").Size(Vec2(260)).At(ui::kLeft, {kGap, 0});
  AddRays(stage, 340);
  AddPresent(stage, 210);
  const Widget side = AddColumn(face, "Side", 4).At(ui::kRight, {-kGap * 1.5f, 0});
  const int value = Remote<CollectibleConfig>().presentValue;
  Toned(AddText(side, "Value", fmt::format(R"(+{} <sprite name="coin">)", value), kHeading), kGold)
      ->maxWidth(480);
  const Widget button = AddButton(side, "OpenPresent",
                                  {.label = "RESULT_OPEN", .tone = kGold, .size = {480, 148}, .video = true});
  auto& collect = AddAction<CollectPresentButton>(button, Wins());
  collect.openAfterAD = AddPresentPanel(window);
  collect.closeAfterAD = offer;
  return offer;
}

Widget AddBonusPanel(GameUi& ui, Widget column, float delay, bool withDiorama) {
  const Widget bonus = AddColumn(column, withDiorama ? "DioramaBonusPanel" : "BonusPanel");
  BonusLevelGameOverPanel& panel = withDiorama
                                       ? static_cast<BonusLevelGameOverPanel&>(AddDioramaHaul(bonus, delay))
                                       : bonus.Add<BonusLevelGameOverPanel>();
  const Widget coins =
      AddBox(bonus, "CoinBonus").Size({kCardWidth, kHaulCard.y + kLargeButton.y + kSmallButton.y + 2 * kGap});
  AddMultiplierChoice(coins, panel, delay);
  AddMultipliedHaul(ui, coins, panel);

  // Gems are not multiplied, so there is nothing to choose.
  const Widget gems = AddColumn(bonus, "GemBonus");
  AddHaul<RoundGemsLabel>(gems, "gem", delay);
  AddContinueButton(gems, delay + 0.2f);

  auto& prize = bonus.Add<BonusLevelResourceSwitch>();
  prize.coinLevel = coins;
  prize.gemLevel = gems;
  return bonus;
}

Widget AddContinueButton(Widget column, float delay) {
  const Widget slot = AddSlot(column, kLargeButton, delay);
  AddAction<ContinueButtonView>(AddButton(slot, "Continue", kContinue), Wins());
  return slot;
}

}  // namespace toepoke
