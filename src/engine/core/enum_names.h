#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// Names of the values -1..46 of any scoped enumeration, read from the compiler's own spelling of them.
namespace toepoke {
namespace detail {

inline constexpr int kFirstNamedValue = -1;
inline constexpr int kNamedValueCount = 48;

/// Splits the list of enumerators in a function's signature; a value without a name gives an empty one.
std::vector<std::string_view> ParseEnumerators(std::string_view signature);

template <auto... Values>
const char* SpellEnumerators() {
  return __PRETTY_FUNCTION__;
}

template <class E>
const std::vector<std::string_view>& EnumeratorNames() {
  static const auto names = []<int... I>(std::integer_sequence<int, I...>) {
    return ParseEnumerators(SpellEnumerators<static_cast<E>(kFirstNamedValue + I)...>());
  }
  (std::make_integer_sequence<int, kNamedValueCount>());
  return names;
}

}  // namespace detail

/// The enumerator's name, or the number of a value that has none.
template <class E>
std::string EnumName(E value) {
  static_assert(std::is_enum_v<E>);
  const long long index = static_cast<long long>(value) - detail::kFirstNamedValue;
  const auto& names = detail::EnumeratorNames<E>();
  if (index >= 0 && index < detail::kNamedValueCount && !names[index].empty())
    return std::string(names[index]);
  return std::to_string(static_cast<long long>(value));
}

/// In rising order.
template <class E>
std::vector<E> EnumValues() {
  std::vector<E> values;
  for (int i = 0; i < detail::kNamedValueCount; ++i) {
    if (!detail::EnumeratorNames<E>()[i].empty())
      values.push_back(static_cast<E>(detail::kFirstNamedValue + i));
  }
  return values;
}

template <class E>
std::optional<E> ParseEnum(std::string_view name) {
  for (E value : EnumValues<E>()) {
    if (EnumName(value) == name) return value;
  }
  return std::nullopt;
}

}  // namespace toepoke
