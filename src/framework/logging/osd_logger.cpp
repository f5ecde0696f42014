/*
 * Formats tagged messages, passes them to the engine log at once and, with file logging on, also
 * gathers them in a buffer. The buffer is one string in the LogBuffer module, which Write fills
 * and FlushLogs empties. A routine of LoggerParameters drives the flushing at intervals, so the
 * file trails the engine log.
 */
#include "framework/logging/osd_logger.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/platform/files.h"

namespace toepoke {
namespace {

struct LogBuffer {
  std::string lines;
};

std::string_view PrefixOf(LogLevel level) {
  return level == LogLevel::Error ? "Error:" : level == LogLevel::Warning ? "Warn :" : "Log  :";
}

/// A picture such as "000.00" gives the least number of digits before the point and the number after it.
std::string FormatNumber(double value, std::string_view picture) {
  if (picture.empty()) return fmt::format("{}", value);
  const size_t point = picture.find('.');
  const size_t decimals = point == picture.npos ? 0 : picture.size() - point - 1;
  // The picture's full length, point included, is the minimum width: 000.00 gives width 6 and 2
  // decimals, so 7.5 prints as 007.50.
  return fmt::format("{:0{}.{}f}", value, picture.size(), decimals);
}

}  // namespace

bool LoggerParameters::IsTagEnabled(std::string_view tag) {
  return !HasInstance() || std::ranges::count(Instance()->tagFilter, tag) == 0;
}

bool LoggerParameters::IsFileLoggingEnabled() { return HasInstance() && Instance()->logToFile; }

std::string LoggerParameters::LogFormat() {
  return HasInstance() ? Instance()->logFormat : DEFAULT_LOG_FORMAT;
}

void LoggerParameters::OnEnable() {
  // Ends a loop left from an earlier enabling, so that two do not flush side by side.
  StopAllRoutines();
  if (logToFile) StartRoutine(FlushWhileEnabled());
}

Routine LoggerParameters::FlushWhileEnabled() {
  while (enabled()) {
    // Interval and file name are read on each pass, so a change to them needs no restart.
    co_await Seconds(flushInterval);
    OsdLogger::FlushLogs(logFileName);
  }
}

namespace detail {

std::string TaggedLog::FormatException(const std::exception& exception) {
  return fmt::format("Exception caught:{}\n{}", exception.what(), TypeName(typeid(exception)));
}

void TaggedLog::FlushLogs(std::string_view fileName) {
  std::string& lines = Module<LogBuffer>().lines;
  if (!lines.empty() && AppendDataFile(fileName, lines)) lines.clear();
}

void TaggedLog::Write(LogLevel level, std::string_view tag, std::string_view message, Owner context) {
  if (!LoggerParameters::IsTagEnabled(tag)) return;
  const std::string line = Format(tag, message);
  Log::Write(level, context.alive() ? fmt::format("{} ({})", line, context.get()->Describe()) : line);
  if (LoggerParameters::IsFileLoggingEnabled()) {
    // The file gets the level's prefix but not the description of the context object, which goes
    // to the engine log only.
    Module<LogBuffer>().lines += fmt::format("{}{}\n", PrefixOf(level), line);
  }
}

std::string TaggedLog::Format(std::string_view tag, std::string_view message) {
  const std::string format = LoggerParameters::LogFormat();
  std::string line;
  for (size_t at = 0; at < format.size(); ++at) {
    // A brace that is never closed is copied as plain text.
    const size_t close = format[at] == '{' ? format.find('}', at) : format.npos;
    if (close == format.npos) {
      line += format[at];
      continue;
    }
    const std::string_view placeholder = std::string_view(format).substr(at + 1, close - at - 1);
    // Skips the digit and the colon: 0:000.00 leaves 000.00, while a bare 3 has nothing after it
    // and leaves an empty picture.
    const std::string_view picture = placeholder.substr(std::min<size_t>(2, placeholder.size()));
    if (placeholder.starts_with('0')) line += FormatNumber(Time::realtimeSinceStartup(), picture);
    if (placeholder.starts_with('1') && !tag.empty()) line += fmt::format("[{}]", tag);
    if (placeholder.starts_with('2')) line += message;
    if (placeholder.starts_with('3')) line += FormatNumber(static_cast<double>(Time::frameCount()), picture);
    at = close;
  }
  return line;
}

}  // namespace detail
}  // namespace toepoke
