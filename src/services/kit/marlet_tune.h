#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/core/fields.h"
#include "engine/core/object.h"

namespace toepoke {

/// The store of remote items, a module: one JSON object whose members are named after configuration classes.
/// Whatever is wrong in it costs one warning and leaves the default.
class MarletTune {
 public:
  /// Takes the items from `remote_config.json` in the data folder, if there is such a file.
  void LoadLocalFile();
  /// The most text that a configuration may take, wherever it comes from.
  static constexpr size_t kLargestText = 256 * 1024;

  /// Replaces the items; text that is no JSON object, or longer than `kLargestText`, gives false instead.
  /// Warnings name it as `source`.
  bool Apply(std::string_view text, std::string_view source);

  /// A class may also name the values that it cannot work with, in a `FindUnusable(report)` that calls
  /// `report(field, why)` for each: they too keep their defaults.
  template <Record Config>
  Config GetItemOrDefault() {
    Config item;
    const std::string name = TypeName(typeid(Config));
    _classes[name] = [] { return ToJson(Config()); };
    const bool isFirstRead = ReadItem(name, FieldsOf(item));
    if constexpr (requires { item.FindUnusable([](const auto&, std::string_view) {}); }) {
      Config defaults;
      item.FindUnusable([&](const auto& field, std::string_view why) {
        KeepDefault(name, FieldsOf(item), FieldsOf(defaults), &field, isFirstRead ? why : "");
      });
    }
    return item;
  }

  /// An item that has no class, such as the A-B tests.
  Json GetRawItem(const std::string& name);

  /// Every class that has been asked for, with all its defaults, in the form of `remote_config.json`.
  Json Defaults() const;

  /// For when every class has been asked for: an item that nobody wanted is most likely misspelt.
  void WarnAboutUnknownItems();

 private:
  /// Whether it is the first read since the items were replaced.
  bool ReadItem(const std::string& name, const std::vector<Field>& fields);
  /// Puts back the default of the field at `value`, and warns with `why` unless it is empty.
  void KeepDefault(const std::string& name, const std::vector<Field>& fields,
                   const std::vector<Field>& defaults, const void* value, std::string_view why);

  Json _items;
  std::map<std::string, Json (*)()> _classes;
  std::set<std::string> _wantedItems;
  /// Those of the present items that have had their warnings.
  std::set<std::string> _checkedItems;
};

}  // namespace toepoke
