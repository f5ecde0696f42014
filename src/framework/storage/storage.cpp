/*
 * Turns a value held as one type into the type that a reader of the storage asks for. GetObject
 * comes here only when the types differ, with its default already in out. NumberOf reduces numbers
 * and numeric text to a double, and where it finds none, out keeps that default.
 */
#include "framework/storage/storage.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

namespace toepoke {
namespace {

std::optional<double> NumberOf(const std::any& held) {
  if (const auto* value = std::any_cast<bool>(&held)) return *value;
  if (const auto* value = std::any_cast<int>(&held)) return *value;
  if (const auto* value = std::any_cast<std::int64_t>(&held)) return static_cast<double>(*value);
  if (const auto* value = std::any_cast<float>(&held)) return *value;
  if (const auto* value = std::any_cast<double>(&held)) return *value;
  if (const auto* text = std::any_cast<std::string>(&held)) {
    const std::optional<Json> json = Json::TryParse(*text);
    if (json && json->IsNumber()) return json->As<double>();
  }
  return std::nullopt;
}

template <typename Integer>
void ConvertToInteger(const std::any& held, Integer& out) {
  const std::optional<double> number = NumberOf(held);
  if (!number) return;
  // Halves go to the even neighbour in the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
  const double rounded = std::nearbyint(*number);
  const auto lowest = static_cast<double>(std::numeric_limits<Integer>::min());
  // The upper bound is -lowest because the largest int64 has no exact double. NaN fails the
  // comparison and leaves out alone.
  if (rounded >= lowest && rounded < -lowest) out = static_cast<Integer>(rounded);
}

}  // namespace

void IStorageService::Convert(const std::any& held, bool& out) { out = NumberOf(held).value_or(out) != 0; }
void IStorageService::Convert(const std::any& held, int& out) { ConvertToInteger(held, out); }
void IStorageService::Convert(const std::any& held, std::int64_t& out) { ConvertToInteger(held, out); }
void IStorageService::Convert(const std::any& held, double& out) { out = NumberOf(held).value_or(out); }

void IStorageService::Convert(const std::any& held, float& out) {
  out = static_cast<float>(NumberOf(held).value_or(out));
}

void IStorageService::Convert(const std::any& held, std::string& out) {
  // Taken before NumberOf, as a double would turn 9007199254740993 into 9007199254740992.
  if (const auto* whole = std::any_cast<std::int64_t>(&held)) {
    out = fmt::to_string(*whole);
  } else if (const auto* single = std::any_cast<float>(&held)) {
    // Printed as a float, since 0.1f widened to a double would show as 0.10000000149011612.
    out = fmt::to_string(*single);
  } else if (const std::optional<double> number = NumberOf(held)) {
    out = fmt::to_string(*number);
  }
}

}  // namespace toepoke
