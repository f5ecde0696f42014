#include "services/kit/marlet_tune.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/platform/files.h"

namespace toepoke {
namespace {

constexpr char kLocalFile[] = "remote_config.json";
/// As good as endless for any distance, speed or time, yet products of a few such numbers are still finite.
constexpr float kLargestNumber = 1e7f;

}  // namespace

void MarletTune::LoadLocalFile() {
  if (const std::optional<std::string> text = ReadDataFile(kLocalFile)) Apply(*text, kLocalFile);
}

bool MarletTune::Apply(std::string_view text, std::string_view source) {
  if (text.size() > kLargestText) {
    Log::Warning("{}: longer than {} KB; none of it is used", source, kLargestText / 1024);
    return false;
  }
  try {
    const Json items = Json::Parse(text, source);
    if (!items.IsObject()) items.Fail("expected an object of configuration classes");
    _items = items;
    _checkedItems.clear();
    return true;
  } catch (const JsonError& error) {
    Log::Warning("{}; none of it is used", error.what());
    return false;
  }
}

Json MarletTune::GetRawItem(const std::string& name) {
  _wantedItems.insert(name);
  return _items[name];
}

Json MarletTune::Defaults() const {
  Json items = Json::Object();
  for (const auto& [name, defaults] : _classes) items.Set(name, defaults());
  return items;
}

void MarletTune::WarnAboutUnknownItems() {
  for (const auto& [name, item] : _items.Members()) {
    if (!_wantedItems.contains(name) && _checkedItems.insert(name).second) {
      Log::Warning("{}: unknown configuration class; ignored", item.where());
    }
  }
}

bool MarletTune::ReadItem(const std::string& name, const std::vector<Field>& fields) {
  const bool isFirstRead = _checkedItems.insert(name).second;
  ReadFields(GetRawItem(name), fields, [isFirstRead](const JsonError& error) {
    if (isFirstRead) Log::Warning("{}; ignored", error.what());
  });
  for (const Field& field : fields) {
    if (field.type->kind != FieldType::Kind::Float) continue;
    float& number = *static_cast<float*>(field.value);
    number = std::clamp(number, -kLargestNumber, kLargestNumber);
  }
  return isFirstRead;
}

void MarletTune::KeepDefault(const std::string& name, const std::vector<Field>& fields,
                             const std::vector<Field>& defaults, const void* value, std::string_view why) {
  for (size_t i = 0; i < fields.size(); ++i) {
    if (fields[i].value != value) continue;
    fields[i].type->read(defaults[i].type->write(defaults[i].value), fields[i].value);
    if (!why.empty()) Log::Warning("{}: {}; ignored", _items[name][fields[i].name].where(), why);
  }
}

}  // namespace toepoke
