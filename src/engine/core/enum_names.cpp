#include "engine/core/enum_names.h"

namespace toepoke {

// The signature ends in "[... Values = {(Fruit)-1, Fruit::Apple, (Fruit)1}]", or with <> for the braces.
std::vector<std::string_view> detail::ParseEnumerators(std::string_view signature) {
  constexpr std::string_view kOpening = "Values = ";
  signature.remove_prefix(signature.find(kOpening) + kOpening.size() + 1);
  signature.remove_suffix(2);
  std::vector<std::string_view> names;
  while (!signature.empty()) {
    const std::string_view value = signature.substr(0, signature.find(','));
    signature.remove_prefix(std::min(signature.size(), value.size() + 1));
    const std::string_view name = value.substr(value.find_last_of(":) ") + 1);
    names.push_back(name.find_first_of("-0123456789") == 0 ? std::string_view() : name);
  }
  return names;
}

}  // namespace toepoke
