/*
 * Filters lines by level, prints them to stderr and passes them on to the sinks, through one state
 * object created on first use. Formatted lines and caught errors both end in `Write`. Sinks run
 * inside that call, after the line is printed.
 */
#include "engine/core/log.h"

#include <cstdio>

#include "engine/core/event.h"
#include "engine/core/task.h"

namespace toepoke {
namespace {

/// Belongs to the process, not to a run: the log is needed before and after an engine exists.
struct LogState {
  LogLevel minimum = LogLevel::Info;
  Event<LogLevel, std::string_view> written;
  bool inSink = false;
};

LogState& State() {
  static LogState state;
  return state;
}

// Rethrowing is how the type behind an `exception_ptr` is found, so `error` must not be null.
bool IsCancellation(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const TaskCancelled&) {
    return true;
  } catch (...) {
    return false;
  }
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
  LogState& state = State();
  if (level < state.minimum) return;
  // Indexed by the value of `LogLevel`, so the order must match the enum.
  static constexpr const char* kPrefixes[] = {"debug: ", "", "warning: ", "error: "};
  std::fprintf(stderr, "%s%.*s\n", kPrefixes[static_cast<int>(level)], static_cast<int>(text.size()),
               text.data());
  // A sink that logs gets its line on stderr only; without this flag it would call itself without
  // end.
  if (std::exchange(state.inSink, true)) return;
  state.written.Invoke(level, text);
  state.inSink = false;
}

void Log::WriteFormatted(LogLevel level, fmt::string_view format, fmt::format_args args) {
  // Tested before formatting, so a dropped line costs no string.
  if (level >= State().minimum) Write(level, fmt::vformat(format, args));
}

void Log::SetMinimumLevel(LogLevel level) { State().minimum = level; }

void Log::AddSink(Owner owner, Sink sink) { State().written.Add(owner, std::move(sink)); }

void Log::Exception(const std::exception_ptr& error, Owner where) {
  if (IsCancellation(error)) return;
  if (where.alive()) {
    Error("{} (in {})", MessageOf(error), where.get()->Describe());
  } else {
    Write(LogLevel::Error, MessageOf(error));
  }
}

std::string MessageOf(const std::exception_ptr& error) {
  if (!error) return {};
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& exception) {
    return exception.what();
  } catch (...) {
    return "Unknown error";
  }
}

}  // namespace toepoke
