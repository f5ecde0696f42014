#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/object.h"

namespace toepoke {

enum class LogLevel { Debug, Info, Warning, Error };

/// The log, on stderr. Debug lines are dropped unless the level is lowered. Main thread only.
namespace Log {

using Sink = std::function<void(LogLevel, std::string_view)>;

/// Writes `text` as it stands.
void Write(LogLevel level, std::string_view text);
void WriteFormatted(LogLevel level, fmt::string_view format, fmt::format_args args);
void SetMinimumLevel(LogLevel level);
/// Shows every line to `sink` as well, for as long as `owner` lives.
void AddSink(Owner owner, Sink sink);
/// Logs an error with the place in which it was caught.
void Exception(const std::exception_ptr& error, Owner where = {});

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
  WriteFormatted(LogLevel::Debug, format, fmt::make_format_args(args...));
}
template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  WriteFormatted(LogLevel::Info, format, fmt::make_format_args(args...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  WriteFormatted(LogLevel::Warning, format, fmt::make_format_args(args...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  WriteFormatted(LogLevel::Error, format, fmt::make_format_args(args...));
}

}  // namespace Log

std::string MessageOf(const std::exception_ptr& error);

/// Runs a callback so that an error in it is logged and stops nothing else. False after an error.
template <class F>
bool Guarded(Owner where, F&& callback) {
  try {
    callback();
    return true;
  } catch (...) {
    Log::Exception(std::current_exception(), where);
    return false;
  }
}

}  // namespace toepoke
