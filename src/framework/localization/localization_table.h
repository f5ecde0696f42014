#pragma once

#include <string>
#include <vector>

namespace toepoke {

/// Saves hold these numbers.
enum class Language { en_US, PL, DE, FR, ES, PTBR, ZHT, KO, RU, JA, IT, ZHS, None };

/// One text in every language.
struct LocalizationElement {
  std::string code;
  std::string textEN_US, textZHT, textPL, textDE, textFR, textES, textPTBR, textKO, textRU, textJA, textIT,
      textZHS;

  /// Empty for `None`, and for a language that has no translation.
  std::string Localize(Language language) const;
  void SetText(Language language, std::string value);
};

struct LocalizationStorage {
  std::vector<LocalizationElement> localizations;

  /// The rows of every file in assets/strings, one file to a screen or feature. A file maps each code to its
  /// English text, or to a text per language: `{"PLAY": "Play", "BACK": {"en_US": "Back", "DE": "Zurück"}}`.
  static LocalizationStorage FromAssets();
};

}  // namespace toepoke
