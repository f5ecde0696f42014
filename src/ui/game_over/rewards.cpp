/*
 * Credits what a won level pays and animates the counters that show it. A paid button adds to the
 * wallet in `DoAction` first, and only then does a panel run, either opened directly or through
 * `onRewarded`. The panels therefore work backwards: they subtract the amount from the stored
 * coins, show that, and count up to the true balance. Reversing that order would make the counters
 * start too low and end short of it.
 */
#include "ui/game_over/rewards.h"

#include "engine/core/engine.h"
#include "engine/core/saturating.h"
#include "engine/ui/controls.h"
#include "framework/remote_config/menus.h"
#include "framework/remote_config/progression.h"
#include "framework/sound/sound_player.h"
#include "progression/resources/resource_service.h"
#include "progression/resources/resource_systems.h"
#include "progression/resources/resource_views.h"

namespace toepoke {
namespace {

constexpr int kStarsForAGoal = 3;
constexpr float kCountSeconds = 0.8f;

// Shared by all panels and chests, so a chest can follow a panel without a reference to it.
struct PresentEvents {
  Event<> opened, closed;
};

int StoredCoins(const MetaContext& meta) { return meta.storedResources().values[ResourceType::Coin]; }

// At least 1, so a configured 0 or negative value neither shrinks the haul nor makes the top-up in
// `BonusLevelCollectButton` negative.
int Multiplier() { return std::max(Remote<BonusLevelGameOverConfig>().rvMultiplier, 1); }

}  // namespace

void StarsView::Init(Contexts& contexts, ResourceService& resources) {
  GameResultView::Init(contexts);
  _resources = &resources;
}

void StarsView::OnAnyGameResult(MetaEntity&, GameResult value) {
  // Activated before the routine starts, because the routine runs on this object.
  gameObject().SetActive(IsWin(value));
  if (IsWin(value)) StartRoutine(Award());
}

Routine StarsView::Award() {
  co_await NextFrame();
  _resources->Add(ResourceType::Star, kStarsForAGoal);
}

Event<>& CollectPresentPanel::RequestPresentOpened() { return Module<PresentEvents>().opened; }

Event<>& CollectPresentPanel::RequestPresentClosed() { return Module<PresentEvents>().closed; }

void CollectPresentPanel::Init(Contexts& contexts) {
  GameResultView::Init(contexts);
  Show(false);
  closeButton->onClick.Add(this, &CollectPresentPanel::Close);
}

void CollectPresentPanel::Open(int amountReward) {
  Show(true);
  RequestPresentOpened().Invoke();
  coins->PlayParticles(amountReward);
  // With 130 coins stored after a present of 50, the counter starts at 80 and climbs to 130.
  counterTo->SetImmediate(StoredCoins(_contexts->meta) - amountReward);
  counterTo->Add(amountReward, kCountSeconds);
  label->Show(fmt::format("+{}", amountReward));
  particleSound->Play();
}

void CollectPresentPanel::Close() {
  Show(false);
  // Raised on every result, even if the panel wasn't open, so listeners must accept a close
  // without an open.
  RequestPresentClosed().Invoke();
}

void CollectPresentPanel::Show(bool isOpen) {
  CanvasGroupExtensions::SetActive(*GetComponent<ui::CanvasGroup>(), isOpen);
  chestMesh->SetActive(isOpen);
}

void PresentChestOpenController::OnEnable() {
  CollectPresentPanel::RequestPresentOpened().Add(this, [this] { Show(true); });
  CollectPresentPanel::RequestPresentClosed().Add(this, [this] { Show(false); });
  // Events raised while this object was disabled were missed, so it starts from the closed look
  // each time.
  Show(false);
}

void PresentChestOpenController::OnDisable() {
  CollectPresentPanel::RequestPresentOpened().Remove(this);
  CollectPresentPanel::RequestPresentClosed().Remove(this);
}

void PresentChestOpenController::Show(bool isOpen) {
  closed->SetActive(!isOpen);
  opened->SetActive(isOpen);
}

void WalletRVButton::Init(Contexts& contexts, MarletAdService& marletAdService,
                          ResourceService& resourceService) {
  GameOverButton::Init(contexts, marletAdService);
  _resourceService = &resourceService;
}

void CollectPresentButton::DoAction() {
  // Read once, so that the amount credited and the amount shown are the same.
  const int value = Remote<CollectibleConfig>().presentValue;
  _resourceService->Add(ResourceType::Coin, value);
  openAfterAD->Open(value);
  closeAfterAD->SetActive(false);
}

void BonusLevelCollectButton::DoAction() {
  for (const ResourceType type : {ResourceType::Coin, ResourceType::Diorama}) {
    // One share is already in the wallet, hence the minus one: 40 coins picked up at a multiplier
    // of 3 add 80, for 120 in all. At a multiplier of 1 nothing is added.
    _resourceService->Add(type, SaturatedProduct(RoundPurse(_contexts->meta)[type], Multiplier() - 1));
  }
}

void CollectResourcesPanel::CollectResources(int amount) {
  animation->PlayParticles(amount);
  roundCounter->SetImmediate(amount);
  // Both counters take the same time, so one drains as the other fills.
  roundCounter->Set(0, kCountSeconds);
  globalCounter->Add(amount, kCountSeconds);
  particleSound->Play();
}

void BonusLevelGameOverPanel::Init(Contexts& contexts) {
  GameResultView::Init(contexts);
  watchAdButton->onRewarded.Add(this, &BonusLevelGameOverPanel::OnWatchADClicked);
  ShowChoice(true);
}

void BonusLevelGameOverPanel::ShowChoice(bool show) {
  CanvasGroupExtensions::SetActive(*choiceGroup, show);
  continueGroup->SetActive(!show);
}

void BonusLevelGameOverPanel::OnAnyGameResult(MetaEntity&, GameResult result) {
  // Results also arrive while the panel is inactive, and those must not open it.
  if (IsWin(result) && gameObject().activeSelf()) OnOpen();
}

void BonusLevelGameOverPanel::OnOpen() {
  const int roundCoins = RoundPurse(_contexts->meta)[ResourceType::Coin];
  // Shows the wallet as it was before the round: 500 stored with 40 from the round gives 460.
  globalCoinsCounter->SetImmediate(SaturatedDifference(StoredCoins(_contexts->meta), roundCoins));
  ShowChoice(true);
  newMultiplierButtonLabel->text(
      fmt::format(newMultiplierButtonText, SaturatedProduct(roundCoins, Multiplier())));
}

void BonusLevelGameOverPanel::OnWatchADClicked() {
  // The whole haul, pickups included, as the button has credited the rest by now. In the same
  // example 580 stored less 120 gives 460 again, and the count ends on 580.
  const int haul = SaturatedProduct(RoundPurse(_contexts->meta)[ResourceType::Coin], Multiplier());
  // Read again, because other coins may have landed in the wallet since the panel opened.
  globalCoinsCounter->SetImmediate(SaturatedDifference(StoredCoins(_contexts->meta), haul));
  ShowChoice(false);
  continueGroup->CollectResources(haul);
}

void BonusLevelGameOverRVButtonText::Start() {
  GetComponent<ui::Text>()->text(fmt::format("COLLECT <size=-5>x</size>{0}", Multiplier()));
}

}  // namespace toepoke
