/*
 * Keeps balances as doubles that change by whole units, stores them in a JSON file and shows them
 * in a list of items. A change with callbacks raises the currency's events first and then saves
 * through the manager. Loading goes through SetValue, which raises the changed event but does not
 * save. The displayer listens to those events and redraws the item at the currency's place in the
 * manager's list, so the manager has to exist before the displayer's Init.
 */
#include "services/currencies/currencies.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "engine/ui/graphic.h"
#include "engine/ui/picture.h"
#include "engine/ui/text.h"

namespace toepoke {
namespace {

// Cuts towards zero: 2.9 gives 2.
double WholePart(double value) { return std::trunc(value); }

/// Rounded to a whole number, with no separators, as the package always wrote it, and the names that the
/// format gives the values that are not numbers.
std::string WholeNumber(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return "Infinity";
  // std::round takes halves away from zero, so 2.5 gives "3"; the format alone would round it to
  // the even "2".
  return fmt::format("{:.0f}", std::round(value));
}

void SaveWithManager() {
  // Without a manager a currency still works, but nothing is saved.
  if (const Ref<CurrencyManager> manager = CurrencyManager::Instance()) manager->SaveCurrencies();
}

/// The records of the file, or none when it is missing, empty or damaged.
std::vector<SavedCurrency> ReadRecords() {
  const std::optional<std::string> text = ReadDataFile(CurrencyManager::kFileName);
  if (!text) {
    // The first run has none: not worth a warning.
    Log::Info("There is no {} yet; every currency keeps its starting value", CurrencyManager::kFileName);
    return {};
  }
  const std::optional<Json> json = Json::TryParse(*text, CurrencyManager::kFileName);
  if (!json || !json->IsObject() || !(*json)["array"].IsArray()) {
    Log::Warning("{} is empty or damaged; it is left as it is until the next save",
                 CurrencyManager::kFileName);
    return {};
  }
  std::vector<SavedCurrency> records;
  for (const Json& record : (*json)["array"].Items()) {
    // One bad record is passed over, and the others still load.
    if (!record.IsObject() || !record["id"].IsString() || !record["value"].IsNumber()) continue;
    records.push_back({record.Get<std::string>("id"), record.Get<double>("value")});
  }
  return records;
}

}  // namespace

const std::vector<std::string> ExtensionMethodsDouble::StringUnits = {
    "",  "k", "m", "b", "t", "q", "Q", "u", "U", "s", "S", "p", "P", "o", "O", "n", "N", "d", "D", "g", "G",
    "h", "H", "l", "L", "i", "I", "j", "J", "n", "N", "c", "C", "x", "X", "w", "W", "y", "Y", "z", "Z"};

std::string ExtensionMethodsDouble::ToShortString(double value) {
  // Negative values show as "0" too. NaN fails this test and comes back as "NaN" by the length
  // check below.
  if (value < 1) return "0";
  const std::string digits = WholeNumber(value);
  if (digits == "Infinity") return "Inf";
  const int length = static_cast<int>(digits.size());
  if (length < 4) return digits;
  std::string head = digits.substr(0, 3);
  // The remainder is the number of digits before the point: "1234" has one, giving "1.23", and
  // "12345" has two, giving "12.3". "123456" has none left over and stays "123" without a point.
  if (const int lead = length % 3; lead > 0) head.insert(lead, ".");
  // 4 to 6 digits give unit 1, "k", and 7 to 9 give 2, "m". The value was rounded to a whole
  // number first, so 999999.6 has 7 digits and shows as "1.00m".
  const int unit = (length - 1) / 3;
  return head +
         (unit < std::ssize(StringUnits) ? StringUnits[unit] : GetNewIndex(unit - std::ssize(StringUnits)));
}

std::string ExtensionMethodsDouble::GetNewIndex(int index) {
  // 0 gives "aa", 1 "ab" and 26 "ba". Two letters last up to 675; the largest finite double has
  // 309 digits and needs only 61, "cj".
  return {static_cast<char>('a' + index / 26), static_cast<char>('a' + index % 26)};
}

void Currency::Add(double amount, bool fireCallbacks) {
  if (amount < 0) {
    // The result is dropped here, so a removal that fails shows only through its event.
    Remove(-amount, true);
    return;
  }
  // Adding 0.9 changes nothing, yet the events below are still raised.
  value += WholePart(amount);
  if (!fireCallbacks) return;
  OnCurrencyAdded.Invoke(*this);
  OnCurrencyChanged.Invoke(*this);
  // Saved after the events, so a change made by a listener is in the file too.
  SaveWithManager();
}

bool Currency::Remove(double amount, bool fireCallbacks) {
  // Cut before the comparison: with 5 held, removing 5.9 succeeds and takes 5.
  const double whole = WholePart(amount);
  if (value < whole) {
    if (fireCallbacks) OnCurrencyRemovedFailed.Invoke(*this);
    return false;
  }
  value -= whole;
  if (fireCallbacks) {
    OnCurrencyRemovedSuccess.Invoke(*this);
    OnCurrencyChanged.Invoke(*this);
    SaveWithManager();
  }
  return true;
}

void Currency::SetValue(double amount) {
  // The order of the arguments matters for NaN: the comparison fails, and max returns its first
  // argument, 0.
  value = std::max(0.0, amount);
  // No save here: LoadCurrencies sets the currencies one after another, and a save in between
  // would write those not yet read with their starting values.
  OnCurrencyChanged.Invoke(*this);
}

void CurrencyManager::Initialize() {
  currencyPath = UserDataFolder() + "/" + std::string(kFileName);
  // The loops over the list use its entries without a check for null.
  std::erase(currencies, nullptr);
  LoadCurrencies();
}

void CurrencyManager::LoadCurrencies() {
  if (currencies.empty()) {
    Log::Error("There is no currency in your game ! Please verify that everything is setup correctly");
    return;
  }
  const std::vector<SavedCurrency> records = ReadRecords();
  if (records.empty()) return;
  for (const std::shared_ptr<Currency>& currency : currencies) {
    // The first record with the id counts. A currency without one keeps its starting value, and a
    // record without a currency is ignored and is gone after the next save.
    const auto record = std::ranges::find(records, currency->id, &SavedCurrency::id);
    if (record != records.end()) currency->SetValue(record->value);
  }
}

bool CurrencyManager::SaveCurrencies() const {
  Json array = Json::Array();
  for (const std::shared_ptr<Currency>& currency : currencies) {
    const SavedCurrency saved = currency->GetSavedCurrency();
    array.Add(Json::Object().Set("id", saved.id).Set("value", saved.value));
  }
  const bool written = WriteDataFile(kFileName, Json::Object().Set("array", array).Dump(4));
  if (!written) Log::Warning("{} could not be written; the old file stays", kFileName);
  return written;
}

std::shared_ptr<Currency> CurrencyManager::Find(std::string_view id) const {
  const auto found =
      std::ranges::find_if(currencies, [id](const auto& currency) { return currency->id == id; });
  return found == currencies.end() ? nullptr : *found;
}

// A null currency blanks the item. The icon and the text are each optional.
void CurrencyItem::Display(const Currency* currency) {
  if (amount) amount->text(currency ? currency->GetDisplayedValue() : "");
  if (!icon) return;
  if (currency) {
    icon->sprite = ui::Icon(currency->icon);
    icon->color = currency->iconColor;
  } else {
    icon->sprite = {};
    icon->color = Color(0);
  }
}

void CurrencyDisplayer::Init() {
  currencyManager = CurrencyManager::Instance();
  if (!currencyManager) return;
  // Only currencies in the list at this moment are listened to; one added later is not redrawn by
  // its events.
  for (const std::shared_ptr<Currency>& currency : currencyManager->currencies) {
    currency->OnCurrencyChanged.Add(this, [this](Currency& changed) { Display(changed); });
    currency->OnCurrencyAdded.Add(this,
                                  [](Currency& added) { Log::Info("{} added successfully", added.name); });
    currency->OnCurrencyRemovedSuccess.Add(this, [](Currency&) { Log::Info("Product bought successfully"); });
    currency->OnCurrencyRemovedFailed.Add(this, [](Currency& short_) {
      Log::Info("Couldn't buy this product because you only have {} {}", short_.GetDisplayedValue(),
                short_.name);
    });
  }
}

void CurrencyDisplayer::Display() {
  if (!currencyManager) return;
  for (int i = 0; i < std::ssize(currencyManager->currencies); ++i) {
    const Currency& currency = *currencyManager->currencies[i];
    GetCurrencyItem(currency, i)->Display(&currency);
  }
}

void CurrencyDisplayer::Display(Currency& currency) {
  bool shown = false;
  for (int i = 0; currencyManager && i < std::ssize(currencyManager->currencies); ++i) {
    // Compared by address, not by id, so a copy of a listed currency does not count. One listed
    // twice has both its items redrawn.
    if (currencyManager->currencies[i].get() != &currency) continue;
    GetCurrencyItem(currency, i)->Display(&currency);
    shown = true;
  }
  // Having no manager ends here as well.
  if (!shown) {
    Log::Warning("The currency {} doesn't exist in the CurrencyManager currencies list.", currency.name);
  }
}

Ref<CurrencyItem> CurrencyDisplayer::GetCurrencyItem(const Currency& currency, int index) {
  const Ref<Transform> parent = currencyItemParent ? currencyItemParent : Ref<Transform>(transform());
  // Items are matched by position. Those already in the list are used first, and new ones are
  // built until the index exists, so index 2 with an empty list builds three.
  while (std::ssize(currencyItems) < index + 1) {
    const Ref<GameObject> item = Instantiate(itemTemplate, parent);
    item->name("Currency default name");
    currencyItems.push_back(item->GetComponent<CurrencyItem>());
  }
  // Renames items that were there before as well as new ones, which until now had the placeholder
  // name.
  currencyItems[index]->gameObject().name(currency.name);
  return currencyItems[index];
}

}  // namespace toepoke
