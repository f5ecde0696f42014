#pragma once

#include <string>
#include <string_view>

#include "engine/core/event.h"

namespace toepoke {

/// The key-value store, kept in `prefs.json` in the data folder. A change is seen at once and reaches the
/// disk at the next flush; pausing and quitting flush too. A key holds one type at a time, and reading it as
/// another gives the fallback.
class Prefs {
 public:
  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0);
  static std::string GetString(std::string_view key, std::string_view fallback = "");

  static void SetInt(std::string_view key, int value);
  /// The file cannot hold infinities or NaN: they become the largest float and 0.
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);

  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();

  /// Flushes in the background, and keeps trying if the disk refuses.
  static void Save();
  /// Flushes now and says whether everything is on the disk.
  static bool SaveAndWait();

  /// Raised with every key that is looked up, whether it is there or not.
  static Event<std::string_view>& OnRead();
};

}  // namespace toepoke
