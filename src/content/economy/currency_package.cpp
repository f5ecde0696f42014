/*
 * Puts a currency manager that knows just the skip tickets into the scene, then runs their
 * installer; the shop scene later finds the currency by the same id.
 */
#include "content/economy/currency_package.h"

#include "content/scenes/scenes.h"
#include "progression/skip_tickets/skip_tickets.h"
#include "services/currencies/currencies.h"

namespace toepoke {

void AddCurrencyPackage(Scene& scene) {
  auto& manager = scene.Add("CurrencyManager").AddComponent<CurrencyManager>();
  auto tickets = std::make_shared<Currency>();
  tickets->id = SkipItCurrencyManager::CURRENCY_ID;
  tickets->name = "Skip tickets";
  tickets->icon = "ticket";
  manager.currencies = {tickets};
  Install<SkipItInstaller>(scene);
}

}  // namespace toepoke
