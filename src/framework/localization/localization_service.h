#pragma once

#include <fmt/core.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/di/injection.h"
#include "framework/localization/localization_table.h"

namespace toepoke {

class IStorageService;
struct Locale;

/// Looks texts up by code, in the language that the player chose or else the device's.
class LocalizationService {
 public:
  static constexpr char saveKey[] = "osd.language.current";

  Event<> OnLanguageChange;

  void Initialize(IStorageService& storageService, LocalizationStorage& localizationStorage,
                  Language& defaultLanguage, std::vector<Language>& supportedLanguages);
  static constexpr auto kInjectionMethod = &LocalizationService::Initialize;

  /// `None` for a language that the game does not know.
  static Language MapSystemLanguage(const Locale& locale);
  /// The language's name for itself.
  static std::string_view GetLanguageText(Language language);

  /// Always a supported language, or the default one.
  Language CurrentLanguage() const;
  void CurrentLanguage(Language language);

  /// Needed after a change to the table. Of rows with the same code, the first counts.
  void RecalculateLocalizationDictionary();
  /// Every code, in table order.
  const std::vector<std::string>& Tags() const { return _tags; }

  /// An unknown code gives the default text, or else "[no code]" and the code.
  /// A missing translation is empty.
  std::string GetLocalizedText(std::string_view code) const;
  std::string GetLocalizedText(std::string_view code, std::string_view defaultText) const;
  std::string GetLocalizedText(std::string_view code, Language language) const;
  std::string GetLocalizedText(std::string_view code, Language language, std::string_view defaultText) const;

  /// Fills the text's {0}, {1}, ...
  template <typename... Arguments>
  std::string GetLocalizedTextFormatted(std::string_view code, const Arguments&... arguments) const {
    return fmt::vformat(GetLocalizedText(code), fmt::make_format_args(arguments...));
  }

 private:
  Language ManualLanguage() const;
  void ManualLanguage(Language language);
  Language SupportedLanguage(Language language) const;

  Language _defaultLanguage = Language::en_US;
  std::vector<Language> _supportedLanguages;
  IStorageService* _storageService = nullptr;
  LocalizationStorage* _localizationStorage = nullptr;
  std::map<std::string, LocalizationElement, std::less<>> _localizations;
  std::vector<std::string> _tags;
};

struct LocalizationInstaller {
  Language defaultLanguage = Language::en_US;
  std::vector<Language> supportedLanguages = {Language::en_US};
  LocalizationStorage localizationStorage = LocalizationStorage::FromAssets();

  void InstallBindings(di::Container& container) const;
};

}  // namespace toepoke
