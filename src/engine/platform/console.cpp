/*
 * Keeps the table of commands in a module of the current engine and runs typed lines against it. A
 * line is split into words, the first picks the command in lower case, and the rest go to its
 * `run`, which turns each word into a value with a `Parse` overload before it calls the action.
 * The panel's open state and its two events live in the same module.
 */
#include "engine/platform/console.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>

#include "engine/core/ascii.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace toepoke {
namespace {

struct ConsoleState {
  /// By name in lower case.
  std::map<std::string, Console::Command> commands;
  bool isOpen = false;
  Event<> opening;
  Event<> closing;
};

// Sweeps out the commands whose owner has died before handing over the table, so neither running
// nor completing a name can reach one.
std::map<std::string, Console::Command>& LiveCommands() {
  auto& commands = Module<ConsoleState>().commands;
  std::erase_if(commands, [](const auto& entry) { return !entry.second.owner.alive(); });
  return commands;
}

std::vector<std::string> SplitWords(std::string_view line) {
  std::vector<std::string> words;
  for (size_t at = line.find_first_not_of(" \t"); at != line.npos; at = line.find_first_not_of(" \t", at)) {
    const bool isQuoted = line[at] == '"';
    at += isQuoted;
    // A quoted word ends at the next quote, or at the end of the line if there is none. In `say "a
    // b" c` the second word starts at 5, past its quote, and ends at 8, which gives `a b`; the
    // search goes on at 9.
    const size_t end = std::min(line.find_first_of(isQuoted ? "\"" : " \t", at), line.size());
    words.emplace_back(line.substr(at, end - at));
    at = end + 1;
  }
  return words;
}

std::string Usage(const Console::Command& command) {
  std::string usage = command.name;
  for (const std::string_view type : command.parameterTypes) usage += fmt::format(" <{}>", type);
  return usage;
}

template <class Number>
bool ParseNumber(const std::string& word, Number& value) {
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  // `from_chars` stops without an error at the first character that does not fit, so "12abc" would
  // pass as 12 without the test of `end`.
  return error == std::errc() && end == word.data() + word.size();
}

}  // namespace

bool Console::Run(std::string_view line) {
  const std::vector<std::string> words = SplitWords(line);
  if (words.empty()) return true;

  const auto& commands = LiveCommands();
  const std::string name = LowerCase(words[0]);
  // Answered before the table is asked, so a command registered under this name is never run.
  if (name == "help") {
    for (const auto& [key, command] : commands) Log::Info("{}: {}", Usage(command), command.help);
    return true;
  }
  if (!commands.contains(name)) {
    Log::Warning("Unknown command \"{}\"; type help for the list", words[0]);
    return false;
  }

  const Command command = commands.at(name);  // running it may change the table
  const auto arguments = std::span(words).subspan(1);
  bool fits = arguments.size() == command.parameterTypes.size();
  // A wrong number of words must not reach `run`, which takes one for each parameter without
  // checking the count. The lambda sets `fits` to false when a word does not parse, and that ends
  // in the usage line; a false from `Guarded` returns without it.
  if (fits && !Guarded(command.owner, [&] { fits = command.run(arguments); })) return false;
  if (!fits) Log::Warning("Usage: {}", Usage(command));
  return fits;
}

std::vector<std::string> Console::Complete(std::string_view prefix) {
  std::vector<std::string> names;
  for (const auto& [key, command] : LiveCommands()) {
    if (key.starts_with(LowerCase(prefix))) names.push_back(command.name);
  }
  return names;
}

bool Console::isOpen() { return Module<ConsoleState>().isOpen; }

void Console::isOpen(bool open) {
  // Only a change raises an event. A listener that asks for the state meanwhile still gets the old
  // one.
  if (open == isOpen()) return;
  (open ? onOpening() : onClosing()).Invoke();
  Module<ConsoleState>().isOpen = open;
}

Event<>& Console::onOpening() { return Module<ConsoleState>().opening; }
Event<>& Console::onClosing() { return Module<ConsoleState>().closing; }

void Console::Add(Command command) {
  // Names that differ only in case share a key, so the later command replaces the earlier.
  const std::string key = LowerCase(command.name);
  Module<ConsoleState>().commands[key] = std::move(command);
}

bool Console::Parse(const std::string& word, int& value) { return ParseNumber(word, value); }

bool Console::Parse(const std::string& word, float& value) {
  // `from_chars` also reads "inf" and "nan", which are refused here.
  return ParseNumber(word, value) && std::isfinite(value);
}

bool Console::Parse(const std::string& word, bool& value) {
  const std::string lower = LowerCase(word);
  // An unfit word leaves `value` false just as "0" does; only the result tells them apart.
  value = lower == "true" || lower == "1";
  return value || lower == "false" || lower == "0";
}

bool Console::Parse(const std::string& word, std::string& value) {
  value = word;
  return true;
}

}  // namespace toepoke
