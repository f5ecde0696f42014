#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "engine/scene/game_object.h"

namespace toepoke {

/// Everything that a level file can name.
class LevelTemplates {
 public:
  /// Fills an object that already has its pose, from its entry in the level file.
  using Builder = std::function<void(GameObject& object, const Json& settings)>;
  struct Entry {
    std::vector<std::string_view> settings;
    Builder build;
  };

  /// Gathers the templates of every feature.
  LevelTemplates();

  /// `settings` names the fields that the builder reads; any other field in a level file is an error.
  void Add(std::string name, std::vector<std::string_view> settings, Builder build);
  void Add(std::string name, Template::Builder build);

  const std::map<std::string, Entry>& entries() const { return _entries; }

 private:
  std::map<std::string, Entry> _entries;
};

}  // namespace toepoke
