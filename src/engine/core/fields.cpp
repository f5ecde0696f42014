/*
 * Ties the spelt-out argument list of `FIELDS` to the addresses of the fields, then reads and
 * writes JSON through the resulting rows. `AddField` builds the rows, `ReadFields` matches members
 * to them by name, and `WriteFields` walks them in order. `LoadConfig` turns a JSON asset into one
 * shared object for each path and type.
 */
#include "engine/core/fields.h"

#include <algorithm>
#include <map>

#include "engine/core/engine.h"
#include "engine/platform/assets.h"

namespace toepoke {
namespace {

/// Removes the tooltips and separators at the front of a spelt-out argument list.
void SkipToName(std::string_view& spelling) {
  bool quoted = false;
  while (!spelling.empty() && (quoted || spelling.find_first_of("\", ") == 0)) {
    if (spelling.front() == '"') quoted = !quoted;
    // A backslash takes the next character with it, so an escaped quote inside a tooltip does not
    // end it.
    spelling.remove_prefix(spelling.front() == '\\' ? 2 : 1);
  }
}

void ReadField(std::string_view name, const Json& json, const std::vector<Field>& fields) {
  const auto field = std::ranges::find(fields, name, &Field::name);
  if (field == fields.end()) json.Fail("unknown field");
  field->type->read(json, field->value);
}

template <typename Step>
void Attempt(const FieldProblemHandler& onProblem, Step step) {
  try {
    step();
  } catch (const JsonError& error) {
    if (!onProblem) throw;
    onProblem(error);
  }
}

struct ConfigCache {
  std::map<std::pair<std::string, std::string_view>, std::shared_ptr<void>> byNameAndType;
};

}  // namespace

void detail::FieldTable::AddField(const FieldType& type, void* value) {
  SkipToName(_spelling);
  std::string_view name = _spelling.substr(0, _spelling.find_first_of(", "));
  _spelling.remove_prefix(name.size());
  if (name.starts_with('_')) name.remove_prefix(1);
  fields.push_back({name, {}, &type, value});
}

void ReadFields(const Json& json, const std::vector<Field>& fields, const FieldProblemHandler& onProblem) {
  // The outer guard handles JSON that is not an object, the inner one a single bad member, after
  // which the loop goes on.
  Attempt(onProblem, [&] {
    for (const auto& member : json.Members()) {
      Attempt(onProblem, [&] { ReadField(member.first, member.second, fields); });
    }
  });
}

Json WriteFields(const std::vector<Field>& fields) {
  Json json = Json::Object();
  for (const Field& field : fields) json.Set(field.name, field.type->write(field.value));
  return json;
}

std::shared_ptr<void> detail::LoadConfig(std::string_view name, const std::type_info& type,
                                         std::shared_ptr<void> (*make)(const Json&)) {
  const std::string path = "config/" + std::string(name) + ".json";
  // The type is part of the key because the caller casts the untyped pointer back to it. If `make`
  // throws, the slot stays empty and the next call tries again.
  std::shared_ptr<void>& config = Module<ConfigCache>().byNameAndType[{path, type.name()}];
  if (!config) config = make(ReadJsonAsset(path));
  return config;
}

}  // namespace toepoke
