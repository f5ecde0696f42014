#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/log.h"
#include "framework/common/singletons.h"

namespace toepoke {

/// The settings of `OsdLogger`, which uses the defaults while no loaded scene has any.
class LoggerParameters : public Manager<LoggerParameters> {
 public:
  /// {0} is the real time, {1} the tag in brackets, {2} the message and {3} the frame.
  static constexpr char DEFAULT_LOG_FORMAT[] = "[{3}]{0:000.00}: {1}{2}";

  /// Tags that are not logged.
  std::vector<std::string> tagFilter;
  bool logToFile = false;
  std::string logFormat = DEFAULT_LOG_FORMAT;
  float flushInterval = 1;
  /// In the data folder.
  std::string logFileName = "log.txt";

  static bool IsTagEnabled(std::string_view tag);
  static bool IsFileLoggingEnabled();
  static std::string LogFormat();

 private:
  void OnEnable() override;
  Routine FlushWhileEnabled();
};

namespace detail {

/// Tells a message after a tag from a context after a message.
template <typename T>
concept LogMessage = !std::is_convertible_v<const T&, Owner>;

class TaggedLog {
 public:
  /// An error carries no stack trace, so its type stands in the second line.
  static std::string FormatException(const std::exception& exception);
  /// Appends the buffered lines to a file in the data folder. They stay buffered if that fails.
  static void FlushLogs(std::string_view fileName);

 protected:
  static void Write(LogLevel level, std::string_view tag, std::string_view message, Owner context);

 private:
  static std::string Format(std::string_view tag, std::string_view message);
};

}  // namespace detail

/// A log with tags, for debugging. Each call takes an optional tag, then a message or any value that `fmt`
/// prints, then optionally the object that it is about. Unless `kIsActive`, the calls compile to nothing.
template <bool kIsActive>
class BasicOsdLogger : public detail::TaggedLog {
 public:
  static void Log(const auto&... arguments) { Emit(LogLevel::Info, arguments...); }
  static void LogWarning(const auto&... arguments) { Emit(LogLevel::Warning, arguments...); }
  static void LogError(const auto&... arguments) { Emit(LogLevel::Error, arguments...); }
  static void LogException(const auto&... arguments) { Emit(LogLevel::Error, arguments...); }

 private:
  static void Emit(LogLevel level, const auto& message, Owner context = {}) {
    Emit(level, "", message, context);
  }

  template <detail::LogMessage Message>
  static void Emit(LogLevel level, std::string_view tag, const Message& message, Owner context = {}) {
    if (!kIsActive) return;
    if constexpr (std::is_base_of_v<std::exception, Message>) {
      Write(level, tag, FormatException(message), context);
    } else {
      Write(level, tag, fmt::format("{}", message), context);
    }
  }
};

#ifdef TOEPOKE_DEBUG_LOG
using OsdLogger = BasicOsdLogger<true>;
#else
using OsdLogger = BasicOsdLogger<false>;
#endif

}  // namespace toepoke
