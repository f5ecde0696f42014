/*
 * Runs an engine on a manual clock for tests and gathers what it logs. The watch sorts each line
 * by level as it arrives, and errors still untaken when it dies become test failures. Time passes
 * only as frames are run.
 */
#include "support/engine_test.h"

namespace toepoke {

LogWatch::LogWatch() {
  Log::AddSink(this, [this](LogLevel level, std::string_view text) {
    _lines.emplace_back(text);
    if (level == LogLevel::Warning) _warnings.emplace_back(text);
    if (level == LogLevel::Error) _errors.emplace_back(text);
  });
}

LogWatch::~LogWatch() {
  for (const std::string& error : _errors) ADD_FAILURE() << "Unexpected error in the log: " << error;
}

std::vector<std::string> LogWatch::TakeErrors() { return std::exchange(_errors, {}); }

std::vector<std::string> LogWatch::TakeWarnings() { return std::exchange(_warnings, {}); }

int LogWatch::Count(std::string_view text) const {
  return std::ranges::count_if(_lines, [&](const std::string& line) { return line.find(text) != line.npos; });
}

EngineTest::EngineTest() { RestartEngine(); }

void EngineTest::RunFrames(int count) {
  for (int i = 0; i < count; ++i) {
    clock.Advance(frameSeconds);
    engine->RunFrame();
  }
}

// Rounds to whole frames: at 1/60 s a frame, 0.07 s is 4.2 and runs 4.
void EngineTest::RunSeconds(double seconds) { RunFrames(RoundToInt(seconds / frameSeconds)); }

void EngineTest::RestartEngine(std::string dataFolder) {
  // The old engine has to go before the new one is made; assignment alone would have both alive at
  // once.
  engine.reset();
  engine = std::make_unique<Engine>(EngineSettings{.clock = &clock, .dataFolder = std::move(dataFolder)});
}

GameObject& EngineTest::Spawn(const std::string& name, Template::Builder build) {
  return *Instantiate(Template(name, std::move(build)));
}

}  // namespace toepoke
