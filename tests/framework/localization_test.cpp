/*
 * Checks how the language is chosen at the first start, how codes become texts, and how labels
 * follow a change of language. Install replaces two string files, sets the device locale and only
 * then resolves the service, so a test must pass the locale there instead of changing it later.
 * The last test skips this setup and reads the string tables directly.
 */
#include "engine/di/container.h"
#include "engine/platform/assets.h"
#include "engine/platform/device.h"
#include "engine/platform/prefs.h"
#include "framework/localization/localization_service.h"
#include "framework/localization/localize_label.h"
#include "framework/storage/save_system.h"
#include "support/engine_test.h"

namespace toepoke {
namespace {

using enum Language;

class LocalizationTest : public EngineTest {
 protected:
  LocalizationService& Install(std::vector<Language> supported, const char* locale = "en_GB") {
    Device::info().locale = Locale::Parse(locale);
    // A code maps either to a text for each language or to one plain string. The raw literal
    // leaves a backslash and an n in the text, which the lookup has to turn into a line break.
    OverrideAsset("strings/test_a.json", R"({"T_GOAL": {"en_US": "Goal", "PL": "Żółć gol", "RU": "Ёж гол"},
                                             "T_ROUND": "Round\\n{1} of {0}"})");
    // Repeats a code of the first file; lookups are expected to keep "Goal", the text read first.
    OverrideAsset("strings/test_b.json", R"({"T_GOAL": "Duplicate"})");
    container().Install<StorageInstaller>();
    container().Install(LocalizationInstaller{.supportedLanguages = supported});
    return container().Resolve<LocalizationService>();
  }
};

TEST_F(LocalizationTest, TheFirstStartStoresTheDeviceLanguageAndFallsBackWhenItIsNotOffered) {
  const std::tuple<const char*, int, Language> cases[] = {
      {"pt_BR", 5, PTBR}, {"nl_NL", 12, en_US}, {"zh_TW", 6, ZHT}, {"zh_CN", 11, en_US}};
  for (const auto& [locale, stored, current] : cases) {
    // The language is stored at a first start, so each locale gets a fresh engine. For nl_NL the
    // stored number is 12, the device's own language, although the current one falls back to
    // en_US.
    RestartEngine();
    EXPECT_EQ(Install({en_US, PTBR, ZHT}, locale).CurrentLanguage(), current) << locale;
    EXPECT_EQ(Prefs::GetInt("osd.language.current"), stored) << locale;
  }
}

TEST_F(LocalizationTest, LooksUpFormatsAndMarksUnknownCodes) {
  LocalizationService& localization = Install({en_US});
  EXPECT_EQ(localization.GetLocalizedText("T_GOAL"), "Goal");
  // Arguments are numbered from 0, so 3 fills {0} and 1 fills {1}, giving "1 of 3".
  EXPECT_EQ(localization.GetLocalizedTextFormatted("T_ROUND", 3, 1), "Round\n1 of 3");
  EXPECT_EQ(localization.GetLocalizedText("T_NONE"), "[no code]T_NONE");
  EXPECT_EQ(localization.GetLocalizedText("T_NONE", "fallback"), "fallback");
  EXPECT_EQ(localization.GetLocalizedText(""), "");
  EXPECT_EQ(LocalizationService::GetLanguageText(ZHT), "中國傳統的");
  EXPECT_EQ(LocalizationService::GetLanguageText(None), "NONE");
}

TEST_F(LocalizationTest, ALabelKeepsItsExpressionThroughChangesOfLanguage) {
  LocalizationService& localization = Install({en_US, PL, RU, DE});
  // The label's initial text is an expression: codes are looked up, quoted parts are kept, and the
  // joined result is put in capitals, including Polish and Cyrillic letters.
  const Ref<ui::Text> label = Spawn("Label", [](GameObject& object) {
                                Localized(object.AddComponent<ui::Text>(R"(T_GOAL + ": " +T_GOAL)"));
                              }).GetComponent<ui::Text>();
  EXPECT_EQ(label->text(), "GOAL: GOAL");
  RunFrames();
  localization.CurrentLanguage(PL);
  EXPECT_EQ(label->text(), "ŻÓŁĆ GOL: ŻÓŁĆ GOL");
  localization.CurrentLanguage(RU);
  label->GetComponent<LocalizeLabel>()->SetLocalizedText("T_GOAL");
  EXPECT_EQ(label->text(), "ЁЖ ГОЛ");
  localization.CurrentLanguage(DE);
  EXPECT_EQ(label->text(), "ЁЖ ГОЛ") << "a missing translation leaves the text";
  // After this call the label no longer follows the language, so the switch to en_US leaves the
  // Russian text.
  label->GetComponent<LocalizeLabel>()->OnGameRestart();
  localization.CurrentLanguage(en_US);
  EXPECT_EQ(label->text(), "ЁЖ ГОЛ");
}

TEST_F(LocalizationTest, NoTwoShippedFilesGiveOneCodeDifferentTexts) {
  std::map<std::string, std::string> texts;
  for (const LocalizationElement& row : LocalizationStorage::FromAssets().localizations) {
    const std::string english = row.Localize(en_US);
    EXPECT_NE(english, "") << row.code;
    // try_emplace keeps the entry already there, so a repeated code is compared with its first
    // English text. Repeats with equal texts pass.
    EXPECT_EQ(texts.try_emplace(row.code, english).first->second, english) << row.code;
  }
}

}  // namespace
}  // namespace toepoke
