/*
 * Turns an expression of codes and quoted literals into a label's text, and does so again when the
 * language changes. ChangeText is the one path for this: Awake, Start, SetLocalizedText and the
 * language event all lead to it. It does nothing until a service has been injected and the object
 * has a text component.
 */
#include "framework/localization/localize_label.h"

#include "framework/localization/localization_service.h"

namespace toepoke {
namespace {

std::string_view Trimmed(std::string_view text, std::string_view characters) {
  const size_t first = text.find_first_not_of(characters);
  return first == text.npos ? "" : text.substr(first, text.find_last_not_of(characters) - first + 1);
}

std::string Evaluate(std::string_view expression, const LocalizationService& localization) {
  std::string result;
  for (size_t start = 0; start < expression.size();) {
    const size_t end = std::min(expression.find('+', start), expression.size());
    const std::string_view piece = Trimmed(expression.substr(start, end - start), " \t\r\n");
    const bool isLiteral = piece.find('"') != piece.npos;
    // Blanks outside the quotes are already gone and those inside stay, so the literal ": " adds a
    // colon and a space.
    result += isLiteral ? std::string(Trimmed(piece, "\"")) : localization.GetLocalizedText(piece);
    start = end + 1;
  }
  return result;
}

/// Of the accented Latin and the Cyrillic letters, all of which take two bytes in either case.
char32_t Capital(char32_t letter) {
  const auto within = [letter](char32_t first, char32_t last) { return letter >= first && letter <= last; };
  if ((within(U'à', U'þ') && letter != U'÷') || within(U'а', U'я')) return letter - 0x20;
  if (within(U'ѐ', U'џ')) return letter - 0x50;
  if (letter == U'ÿ') return U'Ÿ';
  // Capitals and small letters alternate here with the capital on the even number, so ą (0x105)
  // becomes 0x104. In the next ranges the capital is odd, so ź (0x17A) becomes 0x179.
  if (within(U'Ā', U'į') || within(U'Ĳ', U'ķ') || within(U'Ŋ', U'ŷ')) return letter - letter % 2;
  if (within(U'Ĺ', U'ň') || within(U'Ź', U'ž')) return letter - (letter + 1) % 2;
  return letter;
}

}  // namespace

std::string Uppercase(std::string text) {
  for (size_t i = 0; i < text.size(); ++i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead >= 'a' && lead <= 'z') {
      text[i] = static_cast<char>(lead - 'a' + 'A');
    } else if ((lead & 0xE0) == 0xC0 && i + 1 < text.size()) {
      // The bytes C3 A9 of é join to 0xE9; its capital 0xC9 splits into C3 89. Longer sequences,
      // such as Korean, match neither branch and stay as they are.
      const char32_t capital = Capital((lead & 0x1F) << 6 | (text[i + 1] & 0x3F));
      text[i] = static_cast<char>(0xC0 | capital >> 6);
      text[++i] = static_cast<char>(0x80 | (capital & 0x3F));
    }
  }
  return text;
}

void LocalizeLabel::OnGameRestart() {
  if (_localization) _localization->OnLanguageChange.Remove(this);
}

void LocalizeLabel::SetLocalizedText(std::string code) {
  _localizeCode = std::move(code);
  ChangeText();
}

void LocalizeLabel::ChangeText() {
  const Ref<ui::Text> label = GetComponent<ui::Text>();
  if (!label || !_localization) return;
  // Keeps the first text as the expression before it is overwritten, so a later language change
  // starts from the code and not from a translation.
  if (_localizeCode.empty()) _localizeCode = label->text();
  const std::string text = Evaluate(_localizeCode, *_localization);
  if (!text.empty()) label->text(uppercaseMode ? Uppercase(text) : text);
}

void LocalizeLabel::Awake() {
  BaseInitializable::Awake();
  ChangeText();  // a label activated late in a frame is drawn before it starts
}

void LocalizeLabel::Start() {
  ChangeText();
  if (_localization) _localization->OnLanguageChange.Add(this, &LocalizeLabel::ChangeText);
}

ui::Text& Localized(ui::Text& label, LetterCase letterCase) {
  auto& localize = label.gameObject().AddComponent<LocalizeLabel>();
  localize.uppercaseMode = letterCase == LetterCase::Upper;
  localize.ChangeText();
  return label;
}

}  // namespace toepoke
