/*
 * Resolves text codes to strings in the current language. Initialize has to run first: it sets the
 * storage and table pointers that the other instance methods follow, saves a language if there is
 * none yet and builds the lookup map. A lookup without an explicit language reads the saved number
 * again, so a new choice counts at once. The map holds copies of the table's rows, which is why a
 * change to the table needs a rebuild.
 */
#include "framework/localization/localization_service.h"

#include <algorithm>

#include "engine/di/container.h"
#include "engine/platform/device.h"
#include "framework/storage/storage.h"

namespace toepoke {
namespace {

struct KnownLanguage {
  Language language;
  std::string_view isoCode;
  std::string_view name;
};

// Simplified Chinese comes first, so that it is what plain "zh" finds.
constexpr KnownLanguage kLanguages[] = {
    {Language::en_US, "en", "ENGLISH"}, {Language::PL, "pl", "POLSKI"},
    {Language::DE, "de", "DEUTSCH"},    {Language::FR, "fr", "FRANÇAIS"},
    {Language::ES, "es", "ESPAŃOL"},    {Language::PTBR, "pt", "PORTUGUÊS"},
    {Language::ZHS, "zh", "中文简体"},  {Language::ZHT, "zh", "中國傳統的"},
    {Language::KO, "ko", "한국어"},     {Language::RU, "ru", "Русский"},
    {Language::JA, "ja", "日本語"},     {Language::IT, "it", "ITALIANO"},
};

// Table texts spell a line break as a backslash and an n. The two characters become one, and the
// search resumes at the new line break, which cannot match again.
std::string WithLineBreaks(std::string text) {
  for (size_t at = 0; (at = text.find("\\n", at)) != std::string::npos;) text.replace(at, 2, 1, '\n');
  return text;
}

}  // namespace

void LocalizationService::Initialize(IStorageService& storageService,
                                     LocalizationStorage& localizationStorage, Language& defaultLanguage,
                                     std::vector<Language>& supportedLanguages) {
  _defaultLanguage = defaultLanguage;
  _supportedLanguages = supportedLanguages;
  _storageService = &storageService;
  _localizationStorage = &localizationStorage;
  storageService.SetDontSync(saveKey);
  // The device's language is saved only while the key is absent, so a choice made earlier is not
  // overwritten at the next start.
  if (!storageService.HasKey(saveKey)) ManualLanguage(MapSystemLanguage(Device::info().locale));
  RecalculateLocalizationDictionary();
}

Language LocalizationService::MapSystemLanguage(const Locale& locale) {
  const bool writesTraditional = locale.country == "TW" || locale.country == "HK" || locale.country == "MO";
  // Both Chinese entries share the code zh, so this must come before the search: zh with TW gives
  // ZHT, while zh with CN falls through to ZHS.
  if (locale.language == "zh" && writesTraditional) return Language::ZHT;
  const auto* known = std::ranges::find(kLanguages, locale.language, &KnownLanguage::isoCode);
  return known == std::end(kLanguages) ? Language::None : known->language;
}

std::string_view LocalizationService::GetLanguageText(Language language) {
  const auto* known = std::ranges::find(kLanguages, language, &KnownLanguage::language);
  return known == std::end(kLanguages) ? "NONE" : known->name;
}

Language LocalizationService::CurrentLanguage() const {
  Language language = ManualLanguage();
  if (language == Language::None) language = MapSystemLanguage(Device::info().locale);
  return language == Language::None ? _defaultLanguage : SupportedLanguage(language);
}

void LocalizationService::CurrentLanguage(Language language) {
  // Saved before the event, because listeners such as LocalizeLabel read the current language
  // while it runs.
  ManualLanguage(language);
  OnLanguageChange.Invoke();
}

void LocalizationService::RecalculateLocalizationDictionary() {
  _localizations.clear();
  _tags.clear();
  for (const LocalizationElement& row : _localizationStorage->localizations) {
    // A second row with a known code fails to insert, so its code is not listed twice in the tags
    // either.
    if (!row.code.empty() && _localizations.try_emplace(row.code, row).second) _tags.push_back(row.code);
  }
}

std::string LocalizationService::GetLocalizedText(std::string_view code) const {
  return code.empty() ? "" : GetLocalizedText(code, CurrentLanguage());
}

std::string LocalizationService::GetLocalizedText(std::string_view code, std::string_view defaultText) const {
  return code.empty() ? "" : GetLocalizedText(code, CurrentLanguage(), defaultText);
}

std::string LocalizationService::GetLocalizedText(std::string_view code, Language language) const {
  return GetLocalizedText(code, language, "[no code]" + std::string(code));
}

std::string LocalizationService::GetLocalizedText(std::string_view code, Language language,
                                                  std::string_view defaultText) const {
  const auto row = _localizations.find(code);
  return row == _localizations.end() ? std::string(defaultText)
                                     : WithLineBreaks(row->second.Localize(language));
}

// An unsupported number reads as the default, but the save keeps it: with en_US and DE supported
// and en_US the default, a saved 1 (PL) gives en_US.
Language LocalizationService::ManualLanguage() const {
  return SupportedLanguage(
      static_cast<Language>(_storageService->GetInt(saveKey, static_cast<int>(_defaultLanguage))));
}

void LocalizationService::ManualLanguage(Language language) {
  _storageService->SetInt(saveKey, static_cast<int>(language));
}

Language LocalizationService::SupportedLanguage(Language language) const {
  return std::ranges::count(_supportedLanguages, language) > 0 ? language : _defaultLanguage;
}

void LocalizationInstaller::InstallBindings(di::Container& container) const {
  container.BindShared(std::make_shared<std::vector<Language>>(supportedLanguages));
  container.BindShared(std::make_shared<Language>(defaultLanguage));
  container.Bind<LocalizationService>();
  // The service keeps a pointer to this copy of the table, whereas it copies the languages bound
  // above.
  container.BindShared(std::make_shared<LocalizationStorage>(localizationStorage));
}

}  // namespace toepoke
