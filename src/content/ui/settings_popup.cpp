#include "content/ui/settings_popup.h"

#include "framework/windows/window_buttons.h"
#include "ui/links/link_buttons.h"
#include "ui/settings/setting_toggles.h"
#include "ui/windows/window_animation.h"

namespace toepoke {
namespace {

using namespace theme;

const Vec2 kRowSize{kCardWidth - 2 * kLargeGap, 148};
const Vec2 kSwitchSize{230, 104};

/// A row whose whole width is its button, and the two looks of that row.
struct SwitchRow {
  ButtonWidget button;
  Widget on, off;
};

Widget AddSwitchLook(Widget row, const std::string& icon, bool on) {
  const Widget look = AddBox(row, on ? "On" : "Off");
  AddIcon(look, icon, 96).At(ui::kLeft, {kGap, 0});
  const Bar track = AddBar(look, "Switch", kSwitchSize, on ? kGreen : kSlate);
  track.root.At(ui::kRight, {-kGap * 0.75f, 0});
  const float side = on ? 1 : -1;
  AddLabel(track.root, on ? "SETTINGS_ON" : "SETTINGS_OFF", kCaption)
      .At(ui::kCenter, {-side * 46, 0})
      ->maxWidth(96);
  const Widget knob = AddPanel(track.root, "Knob", kPaper, ui::kFullyRound).Size(Vec2(kSwitchSize.y + 8));
  knob.At(on ? ui::kRight : ui::kLeft, {side * 4, 2}).With<SlideIn>(Vec2(-side * 110, 0));
  return look;
}

SwitchRow AddSwitchRow(Widget card, const std::string& name, const std::string& code,
                       const std::string& icon) {
  const ButtonWidget button = AddBareButton(card, name, kRowSize);
  button->repeatDelay = 0;
  const Widget body = button.Part("Body");
  AddImage(body, "Well", ui::Rounded(36), WithAlpha(kPaper.lip, 0.45f));
  AddLabel(body, code, kInkHeading).At(ui::kLeft, {152, 0})->maxWidth(320);
  return {button, AddSwitchLook(body, icon, true), AddSwitchLook(body, icon + "_off", false)};
}

/// The two switches and the privacy buttons.
void AddRows(WindowWidget window, Widget card) {
  const SwitchRow soundRow = AddSwitchRow(card, "Sound", "SETTINGS_SOUND", "sound");
  auto& sound = soundRow.button.Add<ToggleSoundButtonNewMenu>();
  sound.OnStateObject = soundRow.on;
  sound.OffStateObject = soundRow.off;

  // The flag behind this one is "haptics disabled", so the looks change places.
  const SwitchRow hapticsRow = AddSwitchRow(card, "Haptics", "SETTINGS_HAPTICS", "haptics");
  auto& haptics = hapticsRow.button.Add<ToggleHapticsButtonNewMenu>();
  haptics.OnStateObject = hapticsRow.off;
  haptics.OffStateObject = hapticsRow.on;

  AddButton(card, "Privacy", {.label = "SETTINGS_PRIVACY", .icon = "shield", .tone = kBlue, .size = kRowSize})
      .With<ShowPrivacyPolicyButtonBehaviour>()
      .Add<CloseWindowButton>()
      .window = window;
  AddTextButton(card, "PrivacyPolicy", "SETTINGS_PRIVACY_POLICY", kInkBody).With<PrivacyPolicyButton>();
}

}  // namespace

WindowWidget AddSettingsPopup(GameUi& ui) {
  const auto [window, card] = AddPopup(ui.popups, "SettingsWindow", "MENU_SETTINGS");
  window.With<CloseWindowOnLevelLoad>();
  // Its rows are built when it first opens: many players never open it. None of them applies a setting
  // before it is clicked.
  window->BuildOnFirstOpening([window, card] { AddRows(window, card); });
  return window;
}

}  // namespace toepoke
