#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/core/event.h"

namespace toepoke {

/// The developer console: named commands, typed on a panel that the ` key opens.
///
///     Console::Register(this, "AddCoins", "Adds to the wallet", &WalletCommands::AddCoins);
///     Console::Register(this, "LoadLevel", "Zone and level, from 1", [this](int zone, int level) { ... });
class Console {
 public:
  /// Parameters may be int, float, bool and std::string; a string with spaces is typed in double quotes. The
  /// command lasts as long as `owner`.
  template <FreeFunction F>
  static void Register(Owner owner, std::string name, std::string help, F action) {
    Add(owner, std::move(name), std::move(help), std::function(std::move(action)));
  }
  template <class T, class Result, class... Args>
  static void Register(T* owner, std::string name, std::string help, Result (T::*method)(Args...)) {
    Register(Owner(owner), std::move(name), std::move(help),
             [owner, method](Args... args) { (owner->*method)(args...); });
  }

  /// Runs one line; case does not matter in the name, and "help" lists the commands. False, with the reason
  /// in the log, for an unknown command, unfit arguments or an error in the command.
  static bool Run(std::string_view line);
  /// The names that begin so, sorted.
  static std::vector<std::string> Complete(std::string_view prefix);

  static bool isOpen();
  static void isOpen(bool open);
  /// Raised just before the panel opens or closes.
  static Event<>& onOpening();
  static Event<>& onClosing();

  struct Command {
    Owner owner;
    std::string name;
    std::string help;
    std::vector<std::string_view> parameterTypes;
    /// Given one word for each parameter. False if one of them does not fit its type.
    std::function<bool(std::span<const std::string>)> run;
  };

 private:
  template <class Result, class... Args>
  static void Add(Owner owner, std::string name, std::string help, std::function<Result(Args...)> action) {
    auto run = [action]([[maybe_unused]] std::span<const std::string> words) {
      std::tuple<std::decay_t<Args>...> values;
      [[maybe_unused]] size_t next = 0;
      if (!std::apply([&](auto&... value) { return (Parse(words[next++], value) && ...); }, values))
        return false;
      std::apply(action, values);
      return true;
    };
    Add({owner, std::move(name), std::move(help), {NameOfType(std::decay_t<Args>{})...}, run});
  }
  static void Add(Command command);

  static bool Parse(const std::string& word, int& value);
  static bool Parse(const std::string& word, float& value);
  static bool Parse(const std::string& word, bool& value);
  static bool Parse(const std::string& word, std::string& value);
  static std::string_view NameOfType(int) { return "integer"; }
  static std::string_view NameOfType(float) { return "number"; }
  static std::string_view NameOfType(bool) { return "true|false"; }
  static std::string_view NameOfType(const std::string&) { return "text"; }
};

}  // namespace toepoke
