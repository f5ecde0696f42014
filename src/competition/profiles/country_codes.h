#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/ascii.h"

// Finding a country among the flags and the countries, by its code.
namespace toepoke {

/// Whose flag every screen shows for a player whose country it does not know.
inline constexpr char kFallbackCountry[] = "US";

/// The first of `items` whose code, as `codeOf` reads it, is `code` ignoring case; null for an empty code.
template <class Item, class CodeOf>
const Item* FindCountry(const std::vector<Item>& items, std::string_view code, CodeOf codeOf) {
  if (code.empty()) return nullptr;
  const std::string wanted = LowerCase(code);
  for (const Item& item : items) {
    if (LowerCase(std::invoke(codeOf, item)) == wanted) return &item;
  }
  return nullptr;
}

/// What stands for a country that is not among `items`: the United States, else the first; null when empty.
template <class Item, class CodeOf>
const Item* FallbackCountry(const std::vector<Item>& items, CodeOf codeOf) {
  if (const Item* item = FindCountry(items, kFallbackCountry, codeOf)) return item;
  return items.empty() ? nullptr : &items.front();
}

}  // namespace toepoke
