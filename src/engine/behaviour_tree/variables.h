#pragma once

#include <any>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace toepoke::bt {

/// A setting of a task: a constant of its own, or a variable that it shares with its tree.
template <class T>
class Shared {
 public:
  Shared(T value = T{}) : _value(std::make_shared<T>(std::move(value))) {}

  const T& value() const { return *_value; }
  void value(T value) { *_value = std::move(value); }

 private:
  std::shared_ptr<T> _value;
};

/// A tree's variables by name. Each keeps the type that it was first given.
class Variables {
 public:
  bool Has(std::string_view name) const { return _variables.contains(name); }

  /// Made with a default value when it is new. Throws when it holds another type.
  template <class T>
  Shared<T> Get(const std::string& name) {
    std::any& variable = _variables[name];
    if (!variable.has_value()) variable = Shared<T>();
    if (auto* shared = std::any_cast<Shared<T>>(&variable)) return *shared;
    throw std::logic_error("the variable " + name + " holds another type");
  }

 private:
  std::map<std::string, std::any, std::less<>> _variables;
};

}  // namespace toepoke::bt
