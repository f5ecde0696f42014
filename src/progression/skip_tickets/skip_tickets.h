#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "model/context_systems.h"
#include "model/listeners.h"

// Skip tickets: the one free ticket for the wallet, and the tickets that the publisher's currency package
// keeps.
namespace toepoke {

class Currency;
class CurrencyManager;
class IStorageService;
class ResourceService;
namespace di {
class Container;
}
namespace ui {
class Button;
}

/// Asks for the free ticket in a main menu that stays, once enough real time has passed since start.
class GiveFreeSkipitSystem final : public MetaReactiveSystem {
 public:
  explicit GiveFreeSkipitSystem(Contexts& contexts);
  void Inject(IStorageService& storage) { _storage = &storage; }

 private:
  bool Filter(const MetaEntity& entity) override { return entity.hasGameState(); }
  void Execute(const Entities& entities) override;

  IStorageService* _storage = nullptr;
};

/// The gift of one ticket, on a window that it opens itself.
class FreeSkipitPopup : public Behaviour, public IAnyGiveFreeSkipitRequestListener {
 public:
  Ref<ui::Button> claimButton;

  void Inject(Contexts& contexts, ResourceService& resources, IStorageService& storage);
  void ClaimSkipit();
  void OnAnyGiveFreeSkipitRequest(MetaEntity&) override;

 private:
  Contexts* _contexts = nullptr;
  ResourceService* _resourceService = nullptr;
  IStorageService* _storageService = nullptr;
};

/// The tickets of the currency package, found by their id.
class SkipItCurrencyManager {
 public:
  static constexpr const char* CURRENCY_ID = "1049991937";

  /// None when the package has no manager in the loaded scenes.
  Ref<CurrencyManager> GetCurrencyManager();
  /// None without a manager, or without a currency of that id.
  std::shared_ptr<Currency> GetCurrency();

  void AddCurrency(double amount);
  /// Returns whether the tickets were there to remove.
  bool RemoveCurrency(double amount);
  bool IsAmountAvailable(double amount);
  std::string GetDisplayedValue();

 private:
  Ref<CurrencyManager> _currencyManager;
  std::shared_ptr<Currency> _currency;
};

struct SkipItInstaller {
  void InstallBindings(di::Container& container) const;
};

/// A video button and a ticket button, of which one shows: the ticket while there is one to spend.
class SkipItComponent : public Behaviour {
 public:
  Ref<ui::Button> _rvButton;
  Ref<ui::Button> _skipItButton;
  std::string _rewardTypeName;
  std::vector<std::function<void()>> OnRvWatchCallback;
  std::vector<std::function<void()>> OnRvFailCallback;
  bool _canInvokeRvFailCallback = false;
  bool _canInvokeCallbackWhenRvIsUnavailable = false;

  void Construct(SkipItCurrencyManager& skipItCurrencyManager);
  static constexpr auto kInjectionMethod = &SkipItComponent::Construct;

  void InvokeRvWithCallback();
  void OnCompleteRv(bool complete);
  void InvokeSkipItWithCallback();
  void Refresh();
  bool CanSkipRV();
  void AddCallback(std::function<void()> action);
  void ChangeButtonsInteractable(bool interactable);

 private:
  void Start() override;
  static void Run(const std::vector<std::function<void()>>& callbacks);

  SkipItCurrencyManager* _skipItCurrencyManager = nullptr;
  bool _isSkipItEnable = false;
};

/// Shows its target exactly while skip tickets are switched on.
class SkipItVisibilityController : public Behaviour {
 public:
  Ref<GameObject> _target;

 private:
  void Start() override;
};

/// Reaches the package's tickets for the developer tools; it does nothing itself.
class SkipItCurrencyCheat : public Behaviour {
 public:
  void Inject(SkipItCurrencyManager& manager) { _skipItCurrencyManager = &manager; }

 private:
  SkipItCurrencyManager* _skipItCurrencyManager = nullptr;
};

}  // namespace toepoke
