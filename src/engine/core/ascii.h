#pragma once

#include <string>
#include <string_view>

namespace toepoke {

/// Changes only A to Z, whatever the locale.
inline std::string LowerCase(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
  }
  return lower;
}

}  // namespace toepoke
