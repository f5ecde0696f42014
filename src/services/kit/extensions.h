/*
 * Small inline helpers for the kit: most of the work is in the dictionary ones, which leave a key
 * out altogether when its value is missing, instead of writing a null.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/json.h"
#include "engine/platform/date_time.h"
#include "engine/platform/device.h"

namespace toepoke {

namespace BoolExtensions {
inline int ToInt(bool value) { return value ? 1 : 0; }
inline std::optional<int> ToInt(std::optional<bool> value) {
  return value ? std::optional(ToInt(*value)) : std::nullopt;
}
}  // namespace BoolExtensions

namespace DateTimeExtension {
/// The same in every locale.
inline std::string ToIsoFormat(DateTime dateTime) { return dateTime.ToIso(); }
}  // namespace DateTimeExtension

namespace DictionaryExtension {
inline void AddIfNotNull(Json& dictionary, std::string_view key, const Json& value) {
  if (!value.IsNull()) dictionary.Set(key, value);
}
template <class T>
void AddIfNotNull(Json& dictionary, std::string_view key, const std::optional<T>& value) {
  if (value) dictionary.Set(key, *value);
}
/// Empty text counts as none.
inline void AddIfNotNull(Json& dictionary, std::string_view key, const std::string& text,
                         const std::optional<std::string>& fallback = {}) {
  // Text converts to an optional here, so both outcomes reach the template overload above. Empty
  // text without a fallback sets nothing, but a fallback that is present is written even if it is
  // itself empty.
  AddIfNotNull(dictionary, key, text.empty() ? fallback : text);
}
}  // namespace DictionaryExtension

namespace StringExtension {
inline void CopyToClipboard(std::string_view text) { Device::clipboard(text); }
}  // namespace StringExtension

}  // namespace toepoke
