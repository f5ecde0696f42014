#pragma once

#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/log.h"

namespace toepoke {

/// The kit's tagged log. Its level and its module filter are stored; a filter silences debug lines only.
class MarletLog {
 public:
  enum class Module {
    NONE = 0,
    ADS = 1,
    ANALYTICS = 2,
    APP_RATER = 4,
    CROSS_PROMO = 8,
    PRIVACY = 16,
    MARLET_TUNE = 32,
    COMMON = 128,
    ALL_MODULES = 255,
  };

  static void LogError(Module module, std::string_view tag, std::string_view message);
  static void LogWarning(Module module, std::string_view tag, std::string_view message);
  static void LogDebug(Module module, std::string_view tag, std::string_view message);

  /// Warnings and errors, until it is set.
  static void SetLogLevel(LogLevel level);
  /// `modules` is a sum of `Module` flags.
  static void SetFilter(int modules);
  static bool AreDebugLogsOn();

  /// Raised for each line that passes the level and the filter.
  static Event<LogLevel, const std::string&>& logReceived();
};

/// One class's way into `MarletLog`: `constexpr MarletLogTag kLog{MarletLog::Module::ADS, "Banner"};`
struct MarletLogTag {
  MarletLog::Module module;
  std::string_view tag;

  template <class... Args>
  void Debug(fmt::format_string<Args...> format, Args&&... args) const {
    MarletLog::LogDebug(module, tag, fmt::vformat(format, fmt::make_format_args(args...)));
  }
  template <class... Args>
  void Warning(fmt::format_string<Args...> format, Args&&... args) const {
    MarletLog::LogWarning(module, tag, fmt::vformat(format, fmt::make_format_args(args...)));
  }
  template <class... Args>
  void Error(fmt::format_string<Args...> format, Args&&... args) const {
    MarletLog::LogError(module, tag, fmt::vformat(format, fmt::make_format_args(args...)));
  }
};

}  // namespace toepoke
