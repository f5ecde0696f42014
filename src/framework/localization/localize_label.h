#pragma once

#include <string>

#include "engine/ui/text.h"
#include "framework/events/base.h"

namespace toepoke {

class LocalizationService;

class IGameRestartListener {
 public:
  virtual ~IGameRestartListener() = default;
  virtual void OnGameRestart() = 0;
};

/// Keeps the label of its object in the player's language. Its expression joins codes and quoted literals
/// with plus signs, as in `TITLE + ": " + NAME`; without one, the label's first text is taken for it.
class LocalizeLabel : public BaseInitializable, public IGameRestartListener {
 public:
  bool uppercaseMode = true;

  explicit LocalizeLabel(std::string localizeCode = {}) : _localizeCode(std::move(localizeCode)) {}

  void Inject(LocalizationService& localization) { _localization = &localization; }
  void Init() override { ChangeText(); }
  /// Stops following the language.
  void OnGameRestart() override;

  void SetLocalizedText(std::string code);
  /// An expression that comes to nothing leaves the label as it is.
  void ChangeText();

 private:
  void Awake() override;
  void Start() override;

  std::string _localizeCode;
  LocalizationService* _localization = nullptr;
};

enum class LetterCase { Upper, AsWritten };

/// As labels show their text: capitals for the Latin letters, accented ones included.
std::string Uppercase(std::string text);

/// For building screens: takes the label's text for a code of assets/strings.
ui::Text& Localized(ui::Text& label, LetterCase letterCase = LetterCase::Upper);

}  // namespace toepoke
