#include "content/rewards/rewards.h"
#include "model/layers.h"
#include "progression/coin_flows/coin_animations.h"
#include "progression/reward_bubble/reward_bubble.h"
#include "ui/counters/counters.h"
#include "ui/effects/looping_motion.h"

namespace toepoke {
namespace {

using namespace theme;
using Trevant::RandomRewardBubble::FloatingRewardBubble;
using Trevant::RandomRewardBubble::RandomRewardBubbleController;

constexpr float kBubble = 250;

Template CoinBurst() {
  return {"CoinBurst", [](GameObject& burst) {
            Widget(burst).Size(Vec2(0));
            burst.AddComponent<CoinAnimScript>();
            const Template coin("Coin",
                                [](GameObject& copy) { AddIcon(Widget(copy).Size(Vec2(80)), "coin", 80); });
            burst.AddChild(coin).SetActive(false);
          }};
}

Widget AddBubbleFace(Widget bubble, FloatingRewardBubble& view) {
  AddImage(bubble, "Glow", ui::Soft(ui::kFullyRound, 60), WithAlpha(kGold.light, 0.55f))
      .Size(Vec2(kBubble + 90));
  const ImageWidget shell = Toned(AddImage(bubble, "Shell", ui::Rounded()), kBlue).Size(Vec2(kBubble));
  AddImage(shell, "Shine", ui::Rounded(), WithAlpha(kWhite, 0.35f))
      .Size({110, 60})
      .At(ui::kTopLeft, {48, -40})
      .Tilt(30);
  const LayoutWidget column = AddColumn(shell, "Prize", 0);
  AddIcon(column, "coins", 112);
  view.valueText = Toned(AddText(column, "Value", "", kHeading), kGold);
  view.valueText->maxWidth(kBubble - 40);
  view.rvIcon = AddVideoBadge(shell, 84).At(ui::kTopRight, {10, 10});
  return shell;
}

}  // namespace

void AddRewardBubble(GameUi& ui) {
  // On the stadium panel, so that it leaves with it when another tab opens.
  const Widget layer = AddBox(ui.screen(GameState::MainMenu).Part("StadiumPanel"), "BubbleLayer");
  auto& controller = layer.Add<RandomRewardBubbleController>();

  const ButtonWidget bubble = AddBareButton(layer, "RewardBubble", Vec2(kBubble)).At(ui::kCenter);
  auto& view = bubble.Add<FloatingRewardBubble>();
  // It drifts where the diorama's prices float, which the menu keeps clear of its controls at every shape and
  // with every switch.
  view.bounds = ui.screen(GameState::MainMenu).Part("PriceArea");
  view.coinPrefab = CoinBurst();
  bubble->onClick.Add(&view, &FloatingRewardBubble::TriggerRV);
  const Widget shell = AddBubbleFace(bubble.Part("Body"), view);
  controller.floatingRewardBubble = view;

  // The countdown, round the bubble, for when it is switched on.
  controller.timerFillBackground =
      AddImage(shell, "TimerBack", ui::Rounded(), WithAlpha(kInk, 0.4f)).Size(Vec2(kBubble + 28));
  controller.timerFillBackground->transform().SetAsFirstSibling();
  controller.timerFillImage =
      Toned(AddImage(shell, "TimerFill", ui::Rounded()), kGold).Size(Vec2(kBubble + 28));
  controller.timerFillImage->fillMethod = ui::FillMethod::Radial;
  controller.timerFillImage->transform().SetSiblingIndex(1);

  // Where the burst's coins gather: the top bar's coin counter.
  AddBox(layer, "CoinEndPosition").Size(Vec2(0)).At(ui::kTopLeft, {kMargin + 60, -kTopBarHeight / 2 + 40});
  ui.coins.amount.object().tag(Tags::kCoinInMainMenu);
  ui.coins.amount.Add<AnimatedCounter>();
}

}  // namespace toepoke
