/*
 * Decides which of the kit's lines are written, and passes each accepted one to the engine's log
 * and then to the listeners of logReceived. The level and the filter are read from the preferences
 * at each call, so a change holds from the next line on.
 */
#include "services/kit/marlet_log.h"

#include "engine/core/engine.h"
#include "engine/platform/prefs.h"

namespace toepoke {
namespace {

constexpr char kLevelKey[] = "MarletLogLevel2";
constexpr char kFilterKey[] = "MarletLogFilter";

struct Logger {
  Event<LogLevel, const std::string&> logReceived;
};

std::string_view NameOf(MarletLog::Module module) {
  using enum MarletLog::Module;
  switch (module) {
    case NONE: return "NONE";
    case ADS: return "ADS";
    case ANALYTICS: return "ANALYTICS";
    case APP_RATER: return "APP_RATER";
    case CROSS_PROMO: return "CROSS_PROMO";
    case PRIVACY: return "PRIVACY";
    case MARLET_TUNE: return "MARLET_TUNE";
    case COMMON: return "COMMON";
    case ALL_MODULES: break;
  }
  return "ALL_MODULES";
}

bool Passes(LogLevel level) {
  return static_cast<int>(level) >= Prefs::GetInt(kLevelKey, static_cast<int>(LogLevel::Warning));
}

void Write(LogLevel level, MarletLog::Module module, std::string_view tag, std::string_view message) {
  const std::string line = fmt::format("MarletPennon/{}/{}: {}", NameOf(module), tag, message);
  Log::Write(level, line);
  MarletLog::logReceived().Invoke(level, line);
}

}  // namespace

void MarletLog::LogError(Module module, std::string_view tag, std::string_view message) {
  if (Passes(LogLevel::Error)) Write(LogLevel::Error, module, tag, message);
}

void MarletLog::LogWarning(Module module, std::string_view tag, std::string_view message) {
  if (Passes(LogLevel::Warning)) Write(LogLevel::Warning, module, tag, message);
}

void MarletLog::LogDebug(Module module, std::string_view tag, std::string_view message) {
  const int filter = Prefs::GetInt(kFilterKey, static_cast<int>(Module::ALL_MODULES));
  // Both tests must pass. With a filter of 9 (ADS 1 + CROSS_PROMO 8), an ADS line gives 9 & 1 = 1
  // and is written, while a PRIVACY line gives 9 & 16 = 0 and is dropped. NONE is 0, so its debug
  // lines never pass. The line is tested as Debug but written as Info.
  if (AreDebugLogsOn() && (filter & static_cast<int>(module))) Write(LogLevel::Info, module, tag, message);
}

void MarletLog::SetLogLevel(LogLevel level) { Prefs::SetInt(kLevelKey, static_cast<int>(level)); }

void MarletLog::SetFilter(int modules) { Prefs::SetInt(kFilterKey, modules); }

bool MarletLog::AreDebugLogsOn() { return Passes(LogLevel::Debug); }

Event<LogLevel, const std::string&>& MarletLog::logReceived() {
  // Qualified because inside MarletLog the plain name Module means the enum.
  return toepoke::Module<Logger>().logReceived;
}

}  // namespace toepoke
