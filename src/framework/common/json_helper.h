#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/fields.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/platform/files.h"

// Arrays of records as JSON, and files of them in the data folder. An array is stored as an object whose
// field `array` holds the elements. A missing, empty or malformed file reads as missing.
namespace toepoke::JsonHelper {

/// The shape in which an array is stored.
template <class T>
struct Wrapper {
  std::vector<T> array;

  static Wrapper FromJson(const Json& json) { return {toepoke::FromJson<std::vector<T>>(json["array"])}; }
  Json ToJson() const { return Json::Object().Set("array", toepoke::ToJson(array)); }
};

template <class T>
std::string ToJsonArray(const std::vector<T>& array) {
  return Wrapper<T>{array}.ToJson().Dump();
}

/// Throws a `JsonError` on text of another shape.
template <class T>
std::vector<T> FromJsonArrayWithWrapper(std::string_view json) {
  return Wrapper<T>::FromJson(Json::Parse(json, "a JSON array")).array;
}

template <class T>
std::vector<T> FromJsonArray(std::string_view json) {
  return FromJsonArrayWithWrapper<T>("{ \"array\": " + std::string(json) + "}");
}

template <class T>
bool SaveArray(std::string_view filePath, const std::vector<T>& array, bool append) {
  const std::string text = ToJsonArray(array);
  return append ? AppendDataFile(filePath, text) : WriteDataFile(filePath, text);
}

template <class T>
std::vector<T> LoadArray(std::string_view filePath) {
  const std::optional<std::string> text = ReadDataFile(filePath);
  if (!text || text->empty()) return {};
  try {
    return FromJsonArrayWithWrapper<T>(*text);
  } catch (const std::exception& error) {
    Log::Warning("{} cannot be read, and counts as missing: {}", filePath, error.what());
    return {};
  }
}

template <class T>
bool Save(std::string_view filePath, const T& item, bool append) {
  const std::string text = ToJson(item).Dump();
  return append ? AppendDataFile(filePath, text) : WriteDataFile(filePath, text);
}

template <class T>
T Load(std::string_view filePath) {
  const std::optional<std::string> text = ReadDataFile(filePath);
  if (!text || text->empty()) return T{};
  try {
    return FromJson<T>(Json::Parse(*text, filePath));
  } catch (const std::exception& error) {
    Log::Warning("{} cannot be read, and counts as missing: {}", filePath, error.what());
    return T{};
  }
}

}  // namespace toepoke::JsonHelper
