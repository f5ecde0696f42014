/*
 * Reads the command line, plays the script from a file or standard input, and tells by the exit
 * code how it went. A bad argument, a failing script line and an error in the game's log all end
 * in failure; the first two arrive as exceptions, the last is counted by a log sink.
 */
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "playtest/playtest.h"
#include "playtest/script.h"

namespace toepoke {
namespace {

constexpr char kUsage[] = "usage: playtest [--data DIR] [--seed N] [--size WxH] [--no-render] SCRIPT|-";
constexpr int kLargestSide = 8192;

struct CommandLine {
  PlaytestOptions options;
  std::string script;
};

template <class Number>
Number ParseNumber(std::string_view text) {
  Number number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // `from_chars` stops quietly at the first character it cannot use, so "12x" is caught by the
  // check on `end`; an empty text is an error by itself.
  if (error != std::errc() || end != text.data() + text.size()) throw PlaytestError(kUsage);
  return number;
}

int ParseSide(std::string_view text) {
  const int side = ParseNumber<int>(text);
  if (side < 1 || side > kLargestSide) throw PlaytestError(kUsage);
  return side;
}

CommandLine ParseCommandLine(const std::vector<std::string_view>& words) {
  CommandLine parsed;
  for (size_t i = 0; i < words.size(); ++i) {
    const std::string_view word = words[i];
    const bool hasValue = i + 1 < words.size();
    if (word == "--no-render") {
      parsed.options.render = false;
    } else if (word == "--data" && hasValue) {
      parsed.options.dataFolder = words[++i];
    } else if (word == "--seed" && hasValue) {
      parsed.options.seed = ParseNumber<uint64_t>(words[++i]);
    } else if (word == "--size" && hasValue) {
      const std::string_view size = words[++i];
      const size_t cross = size.find('x');
      parsed.options.width = ParseSide(size.substr(0, cross));
      // Without an "x" the width takes the whole text and the empty height is refused, so "540"
      // fails where "540x960" passes.
      parsed.options.height = ParseSide(cross == size.npos ? "" : size.substr(cross + 1));
    } else if (!word.starts_with("--") && parsed.script.empty()) {
      parsed.script = word;
    } else {
      throw PlaytestError(kUsage);
    }
  }
  if (parsed.script.empty()) throw PlaytestError(kUsage);
  return parsed;
}

void Play(const CommandLine& commandLine) {
  std::ifstream file;
  if (commandLine.script != "-") file.open(commandLine.script);
  // For "-" nothing was opened and the stream is still good, so this catches just a failed `open`.
  if (!file) throw PlaytestError("cannot read " + commandLine.script);

  Playtest game(commandLine.options);
  game.Boot();
  RunScript(game, file.is_open() ? file : std::cin, std::cout);
}

}  // namespace
}  // namespace toepoke

int main(int argc, char** argv) {
  using namespace toepoke;
  CatchQuitSignals();
  int errors = 0;
  const Object watcher;
  // Added before the game exists, so that errors logged while it starts count as well.
  Log::AddSink(watcher, [&errors](LogLevel level, std::string_view) { errors += level == LogLevel::Error; });
  try {
    Play(ParseCommandLine({argv + 1, argv + argc}));
    // The game was destroyed when `Play` returned, so errors logged while quitting are in the
    // count.
    if (errors == 0) return EXIT_SUCCESS;
    std::cerr << "playtest: errors in the log: " << errors << '\n';
  } catch (const std::exception& error) {
    std::cerr << "playtest: " << error.what() << '\n';
  }
  return EXIT_FAILURE;
}
