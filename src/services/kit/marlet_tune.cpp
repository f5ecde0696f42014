#include "services/kit/marlet_tune.h"

#include "engine/core/log.h"
#include "engine/platform/files.h"

namespace toepoke {
namespace {

constexpr char kLocalFile[] = "remote_config.json";

}  // namespace

void MarletTune::LoadLocalFile() {
  if (const std::optional<std::string> text = ReadDataFile(kLocalFile)) Apply(*text, kLocalFile);
}

bool MarletTune::Apply(std::string_view text, std::string_view source) {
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

void MarletTune::WarnAboutUnknownItems() {
  for (const auto& [name, item] : _items.Members()) {
    if (!_wantedItems.contains(name) && _checkedItems.insert(name).second) {
      Log::Warning("{}: unknown configuration class; ignored", item.where());
    }
  }
}

void MarletTune::ReadItem(const std::string& name, const std::vector<Field>& fields) {
  const bool isFirstRead = _checkedItems.insert(name).second;
  ReadFields(GetRawItem(name), fields, [isFirstRead](const JsonError& error) {
    if (isFirstRead) Log::Warning("{}; ignored", error.what());
  });
}

}  // namespace toepoke
