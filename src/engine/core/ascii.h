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

/// What follows the last `separator`, compared byte for byte; the whole text when there is none.
inline std::string_view SubstringAfterLastIndexOf(std::string_view text, std::string_view separator) {
  const size_t at = text.rfind(separator);
  return at == std::string_view::npos ? text : text.substr(at + separator.size());
}

}  // namespace toepoke
