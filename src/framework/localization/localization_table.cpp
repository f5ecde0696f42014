/*
 * Reads the text assets into rows and maps each language to its field through one array of member
 * pointers, which reading and writing share. The enum's numbers index that array, so a new
 * language needs an entry at the matching place.
 */
#include "framework/localization/localization_table.h"

#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "engine/platform/assets.h"

namespace toepoke {
namespace {

using Row = LocalizationElement;

/// In the order of `Language`.
constexpr std::string Row::*kTexts[] = {&Row::textEN_US, &Row::textPL,   &Row::textDE,  &Row::textFR,
                                        &Row::textES,    &Row::textPTBR, &Row::textZHT, &Row::textKO,
                                        &Row::textRU,    &Row::textJA,   &Row::textIT,  &Row::textZHS};

Row ReadRow(const std::string& code, const Json& texts) {
  Row row;
  row.code = code;
  // The short form, a bare string, fills only the English text and leaves the other languages
  // empty.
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
  // None is 12 and the array has 12 entries, so it fails this check and gives an empty text.
  return index < std::size(kTexts) ? this->*kTexts[index] : "";
}

void LocalizationElement::SetText(Language language, std::string value) {
  const auto index = static_cast<size_t>(language);
  if (index < std::size(kTexts)) this->*kTexts[index] = std::move(value);
}

LocalizationStorage LocalizationStorage::FromAssets() {
  LocalizationStorage storage;
  for (const std::string& path : ListAssets("strings", ".json")) {
    Guarded({}, [&] {
      for (const auto& [code, texts] : ReadJsonAsset(path).Members()) {
        // A code found in two files gives two rows here; LocalizationService then keeps the
        // earlier one.
        storage.localizations.push_back(ReadRow(code, texts));
      }
    });
  }
  return storage;
}

}  // namespace toepoke
