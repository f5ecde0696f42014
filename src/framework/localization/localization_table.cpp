#include "framework/localization/localization_table.h"

#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "engine/platform/assets.h"

namespace toepoke {
namespace {

LocalizationElement ReadRow(const std::string& code, const Json& texts) {
  LocalizationElement row;
  row.code = code;
  if (!texts.IsObject()) {
    row.SetText(Language::en_US, texts.As<std::string>());
    return row;
  }
  for (const auto& [name, text] : texts.Members()) {
    const std::optional<Language> language = ParseEnum<Language>(name);
    if (!language) text.Fail("unknown language");
    row.SetText(*language, text.As<std::string>());
  }
  return row;
}

}  // namespace

std::string LocalizationElement::Localize(Language language) const {
  const auto index = static_cast<size_t>(language);
  return index < _texts.size() ? _texts[index] : "";
}

void LocalizationElement::SetText(Language language, std::string value) {
  const auto index = static_cast<size_t>(language);
  if (index < _texts.size()) _texts[index] = std::move(value);
}

LocalizationStorage LocalizationStorage::FromAssets() {
  LocalizationStorage storage;
  for (const std::string& path : ListAssets("strings", ".json")) {
    Guarded({}, [&] {
      for (const auto& [code, texts] : ReadJsonAsset(path).Members()) {
        storage.localizations.push_back(ReadRow(code, texts));
      }
    });
  }
  return storage;
}

}  // namespace toepoke
