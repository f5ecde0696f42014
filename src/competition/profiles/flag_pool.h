#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/picture.h"

namespace toepoke {

/// A country's flag, named by the country's code in lower case.
struct Flag {
  std::string name;
  ui::Picture picture;
};

/// Every flag of the game, one picture each, shared by whoever shows a country: the tournament, the boards
/// and the developer tools draw from this one set.
class FlagPool {
 public:
  std::vector<Flag> flags;

  /// Ignoring case; null when there is no such flag.
  const Flag* Find(std::string_view code) const;
  /// Null when the pool is empty.
  const Flag* Random() const;
};

}  // namespace toepoke
