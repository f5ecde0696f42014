#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "framework/common/singletons.h"

// The publisher's currency package: currencies that it keeps apart from the game's wallet, in a file of its
// own.
namespace toepoke {

namespace ui {
class Image;
class Text;
}  // namespace ui

/// "1234" becomes "1.23k": three digits, cut rather than rounded, and a unit for each thousandfold.
struct ExtensionMethodsDouble {
  static const std::vector<std::string> StringUnits;

  static std::string ToShortString(double value);
  /// Units past the last named one: "aa", "ab", and so on.
  static std::string GetNewIndex(int index);
};

struct SavedCurrency {
  std::string id;
  double value = 0;
};

/// One currency, as the designers made it. Only whole units are added or removed.
class Currency : public Object {
 public:
  using CurrencyEvent = Event<Currency&>;

  std::string id;
  std::string name;
  std::string icon;
  Color iconColor = kWhite;
  bool isSoftCurrency = true;
  double value = 0;

  CurrencyEvent OnCurrencyAdded;
  CurrencyEvent OnCurrencyRemovedSuccess;
  CurrencyEvent OnCurrencyRemovedFailed;
  CurrencyEvent OnCurrencyChanged;

  /// A negative amount is removed, with the events. With `fireCallbacks` the events are raised and the
  /// manager saves.
  void Add(double amount, bool fireCallbacks);
  /// Returns whether it was removed: an amount above the balance leaves it as it is.
  bool Remove(double amount, bool fireCallbacks);
  /// Never below 0; saved with the next save.
  void SetValue(double amount);
  bool IsAmountAvailable(double amount) const { return amount <= value; }
  SavedCurrency GetSavedCurrency() const { return {id, value}; }
  std::string GetDisplayedValue() const { return ExtensionMethodsDouble::ToShortString(value); }
};

/// Loads every currency from "currencies.json" in the data folder when it wakes, and writes them all back,
/// whole or not at all, after every change with events.
class CurrencyManager : public Manager<CurrencyManager> {
 public:
  static constexpr std::string_view kFileName = "currencies.json";

  std::vector<std::shared_ptr<Currency>> currencies;
  std::string currencyPath;

  /// A missing, empty or damaged file counts as no records, and is left as it is.
  void LoadCurrencies();
  /// Returns whether the file was written.
  bool SaveCurrencies() const;
  /// The first with that id, or none.
  std::shared_ptr<Currency> Find(std::string_view id) const;

 protected:
  void Initialize() override;
};

/// Shows a currency's amount and icon.
class CurrencyItem : public Behaviour {
 public:
  Ref<ui::Image> icon;
  Ref<ui::Text> amount;

  virtual ~CurrencyItem() = default;
  virtual void Display(const Currency* currency);
};

/// An item for each currency of the manager, kept up to date.
class CurrencyDisplayer : public Behaviour {
 public:
  std::vector<Ref<CurrencyItem>> currencyItems;
  /// Builds a `CurrencyItem` on its root.
  Template itemTemplate;
  /// Where new items go; its own transform when empty.
  Ref<Transform> currencyItemParent;

  virtual void Init();
  virtual void Display();
  virtual void Display(Currency& currency);
  virtual Ref<CurrencyItem> GetCurrencyItem(const Currency& currency, int index);

 protected:
  void Awake() override { Init(); }
  void OnEnable() override { Display(); }

  Ref<CurrencyManager> currencyManager;
};

/// Adds its amount of a currency when picked.
class Picker : public Behaviour {
 public:
  std::shared_ptr<Currency> currency;
  double value = 1;

  void Pick() { currency->Add(value, true); }
};

}  // namespace toepoke
