/*
 * Reads a script line by line and turns each command into calls on `Playtest`, the monkey or the
 * autoplayer. The first word picks the command, and `Arguments` hands out the rest as numbers or
 * as text. The first line that fails ends the script, with its number and text put before the
 * message.
 */
#include "playtest/script.h"

#include <fmt/core.h>

#include <sstream>

#include "playtest/autoplay.h"
#include "playtest/monkey.h"
#include "playtest/playtest.h"

namespace toepoke {
namespace {

/// What follows the first word of a line.
class Arguments {
 public:
  // A blank line leaves `command` empty, which `RunLine` takes as nothing to do.
  explicit Arguments(const std::string& line) : _words(line) { _words >> command; }

  /// Exactly that many numbers.
  std::vector<double> Numbers(size_t count) {
    std::vector<double> numbers(count);
    for (double& number : numbers) _words >> number;
    // Fails on a missing or unreadable number and also on a word too many: "press 0.5" and "press
    // 0.5 0.5 1" are both refused.
    if (std::string extra; !_words || _words >> extra)
      throw PlaytestError(fmt::format("expected {} numbers", count));
    return numbers;
  }

  /// The rest of the line, spaces within it included.
  std::string Text() {
    std::string text;
    if (!std::getline(_words >> std::ws, text)) throw PlaytestError("expected an argument");
    // Taking off "\r" lets scripts with Windows line ends work, where a button's name would
    // otherwise not match.
    return text.erase(text.find_last_not_of(" \t\r") + 1);
  }

  std::string command;

 private:
  std::istringstream _words;
};

double Duration(double seconds) {
  if (seconds < 0) throw PlaytestError("a time cannot be negative");
  return seconds;
}

void RunLine(Playtest& game, Arguments line, std::ostream& out) {
  const std::string& command = line.command;
  if (command.empty() || command.starts_with('#')) return;

  if (command == "wait") {
    game.RunSeconds(Duration(line.Numbers(1)[0]));
  } else if (command == "press") {
    const std::vector<double> numbers = line.Numbers(2);
    game.Press({numbers[0], numbers[1]});
  } else if (command == "move") {
    const std::vector<double> numbers = line.Numbers(3);
    game.Move({numbers[0], numbers[1]}, Duration(numbers[2]));
  } else if (command == "release") {
    // Asks for no numbers, just to refuse anything after the word.
    line.Numbers(0);
    game.Release();
  } else if (command == "wheel") {
    const std::vector<double> numbers = line.Numbers(4);
    game.Wheel({numbers[0], numbers[1]}, {numbers[2], numbers[3]});
  } else if (command == "tap") {
    game.Tap(line.Text());
  } else if (command == "console") {
    game.RunCommand(line.Text());
  } else if (command == "autoplay") {
    Autoplay(game).PlayZones(RoundToInt(line.Numbers(1)[0]));
  } else if (command == "monkey") {
    RunMonkey(game, Duration(line.Numbers(1)[0]));
  } else if (command == "shot") {
    game.Shot(line.Text());
  } else if (command == "state") {
    // `endl` flushes, so a program that drives the script through a pipe can read the state before
    // it sends the next line.
    out << game.State().ToJson().Dump() << std::endl;
  } else {
    throw PlaytestError("unknown command");
  }
}

}  // namespace

void RunScript(Playtest& game, std::istream& script, std::ostream& out) {
  std::string line;
  // Blank lines and comments are counted too, so the number matches the one in an editor. Once the
  // game has quit, the rest is left unread and that is no error.
  for (int number = 1; !game.hasQuit() && std::getline(script, line); ++number) {
    try {
      RunLine(game, Arguments(line), out);
    } catch (const std::exception& error) {
      throw PlaytestError(fmt::format("line {} ({}): {}", number, line, error.what()));
    }
  }
}

}  // namespace toepoke
