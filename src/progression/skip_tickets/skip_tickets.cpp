/*
 * Offers one free skip ticket and lets players spend tickets instead of watching a video. For the
 * gift, a system puts a request in the meta context, and the popup that listens for it opens its
 * window and pays on the claim. For spending, `SkipItComponent` asks `SkipItCurrencyManager`
 * whether a ticket is there and shows the matching button. A watched video and a spent ticket both
 * end in the same list of reward callbacks.
 */
#include "progression/skip_tickets/skip_tickets.h"

#include "engine/core/time.h"
#include "engine/di/container.h"
#include "engine/ui/controls.h"
#include "framework/remote_config/features.h"
#include "framework/remote_config/progression.h"
#include "framework/storage/save_keys.h"
#include "framework/storage/storage.h"
#include "framework/windows/window.h"
#include "gameplay/flow/staying_menu.h"
#include "progression/resources/resource_service.h"
#include "services/currencies/currencies.h"
#include "services/kit/marlet_pennon.h"

namespace toepoke {

// The checks are driven by the game state and not by a timer. Once the waiting time has passed,
// the request still waits for the next change of state.
GiveFreeSkipitSystem::GiveFreeSkipitSystem(Contexts& contexts)
    : MetaReactiveSystem(contexts, MetaMatcher::GameState) {}

void GiveFreeSkipitSystem::Execute(const Entities&) {
  const FreeSkipitConfig& config = Remote<FreeSkipitConfig>();
  const MetaContext& meta = _contexts.meta;
  // The flag is stored by the claim and not by the request, so a gift that was offered but not
  // claimed can be asked for again.
  if (!config.isEnabled || _storage->GetBool(SaveKeys::freeSkipitGiven)) return;
  if (!IsStayingMenu(meta, *_storage)) return;
  // The limit itself is enough: with 60 seconds configured, 59.9 is too early and 60 passes.
  if (Time::realtimeSinceStartup() < config.giveAfterSeconds) return;
  _contexts.meta.CreateEntity()->isGiveFreeSkipitRequest(true);
}

void FreeSkipitPopup::Inject(Contexts& contexts, ResourceService& resources, IStorageService& storage) {
  _contexts = &contexts;
  _resourceService = &resources;
  _storageService = &storage;
  contexts.meta.CreateEntity(this)->AddAnyGiveFreeSkipitRequestListener(this);
  if (claimButton) claimButton->onClick.Add(this, &FreeSkipitPopup::ClaimSkipit);
}

void FreeSkipitPopup::OnAnyGiveFreeSkipitRequest(MetaEntity&) { GetComponent<GUI::Window>()->Open(); }

// Pays the ticket and marks the gift as given before it asks for a save, so both are in place when
// the save is requested. The ticket goes through `ResourceService`, while `SkipItComponent` spends
// through `SkipItCurrencyManager`.
void FreeSkipitPopup::ClaimSkipit() {
  _resourceService->Add(ResourceType::SkipIt, 1);
  _storageService->SetBool(SaveKeys::freeSkipitGiven, true);
  _contexts->meta.flagSaveRequest(true);
  GetComponent<GUI::Window>()->Close();
}

Ref<CurrencyManager> SkipItCurrencyManager::GetCurrencyManager() {
  if (!_currencyManager) _currencyManager = CurrencyManager::Instance();
  return _currencyManager;
}

// Only a successful lookup is kept. While the manager or the currency is absent, each call
// searches again, so callers must be ready for null every time.
std::shared_ptr<Currency> SkipItCurrencyManager::GetCurrency() {
  if (!_currency) {
    if (const Ref<CurrencyManager> manager = GetCurrencyManager()) _currency = manager->Find(CURRENCY_ID);
  }
  return _currency;
}

// Without the currency the amount is dropped and the caller isn't told.
void SkipItCurrencyManager::AddCurrency(double amount) {
  if (const auto currency = GetCurrency()) currency->Add(amount, true);
}

bool SkipItCurrencyManager::RemoveCurrency(double amount) {
  const auto currency = GetCurrency();
  return currency && currency->Remove(amount, true);
}

bool SkipItCurrencyManager::IsAmountAvailable(double amount) {
  // Without the package, or without its tickets, there are none to spend.
  const auto currency = GetCurrency();
  return currency && currency->IsAmountAvailable(amount);
}

std::string SkipItCurrencyManager::GetDisplayedValue() {
  const auto currency = GetCurrency();
  return currency ? currency->GetDisplayedValue() : "0";
}

void SkipItInstaller::InstallBindings(di::Container& container) const {
  // The manager is created with the container, but it looks for the currency only when first asked
  // for it.
  container.Bind<SkipItCurrencyManager>().NonLazy();
}

void SkipItComponent::Construct(SkipItCurrencyManager& skipItCurrencyManager) {
  _skipItCurrencyManager = &skipItCurrencyManager;
  // The switch is read once, here. A later change of the configuration does not reach this
  // component.
  _isSkipItEnable = static_cast<bool>(FeatureManager::Config().SkipIt);
}

void SkipItComponent::Start() {
  // With no currency at this point there is nothing to subscribe to, and the buttons then change
  // only when `Refresh` is called.
  if (const auto currency = _skipItCurrencyManager->GetCurrency()) {
    currency->OnCurrencyChanged.Add(this, [this](Currency&) { Refresh(); });
  }
  _rvButton->onClick.Add(this, &SkipItComponent::InvokeRvWithCallback);
  _skipItButton->onClick.Add(this, &SkipItComponent::InvokeSkipItWithCallback);
  Refresh();
}

void SkipItComponent::Refresh() {
  // Both buttons follow one value, so exactly one of them is active.
  const bool ticket = CanSkipRV();
  _skipItButton->gameObject().SetActive(ticket);
  _rvButton->gameObject().SetActive(!ticket);
}

bool SkipItComponent::CanSkipRV() { return _isSkipItEnable && _skipItCurrencyManager->IsAmountAvailable(1); }

// A ready video decides the outcome through `OnCompleteRv`. With none ready, the reward callbacks
// run at once if the component allows it, and otherwise the click does nothing.
void SkipItComponent::InvokeRvWithCallback() {
  if (MarletPennon::IsRewardedVideoAvailable()) {
    MarletPennon::ShowRewardedVideo(
        this, [this](bool complete) { OnCompleteRv(complete); }, _rewardTypeName);
  } else if (_canInvokeCallbackWhenRvIsUnavailable) {
    Run(OnRvWatchCallback);
  }
}

void SkipItComponent::OnCompleteRv(bool complete) {
  if (complete) {
    Run(OnRvWatchCallback);
  } else if (_canInvokeRvFailCallback) {
    Run(OnRvFailCallback);
  }
}

void SkipItComponent::InvokeSkipItWithCallback() {
  // A ticket that could not be taken pays for nothing.
  if (_skipItCurrencyManager->RemoveCurrency(1)) Run(OnRvWatchCallback);
}

// The action is tied to the click and not to the reward: it runs even if the video is broken off
// or no ticket could be taken. Use `OnRvWatchCallback` for anything that must be earned.
void SkipItComponent::AddCallback(std::function<void()> action) {
  // The first button gets a copy, because the move below empties `action`.
  _rvButton->onClick.Add(this, action);
  _skipItButton->onClick.Add(this, std::move(action));
}

void SkipItComponent::ChangeButtonsInteractable(bool interactable) {
  _rvButton->interactable = interactable;
  _skipItButton->interactable = interactable;
}

// Walks the component's own list, so a callback must not add to that list or clear it while it
// runs.
void SkipItComponent::Run(const std::vector<std::function<void()>>& callbacks) {
  for (const auto& callback : callbacks) callback();
}

void SkipItVisibilityController::Start() {
  _target->SetActive(static_cast<bool>(FeatureManager::Config().SkipIt));
}

}  // namespace toepoke
