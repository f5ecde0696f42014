/*
 * Builds the two windows of the privacy screen, the settings and the request for consent, and
 * notes their parts in the PrivacyScreen on their common root. Both windows use the same pair of
 * switches and the same list of partners, so a change to either helper shows in both. Nothing is
 * hidden here: the alternative states, such as waiting, content and notices, are all built at
 * once, and the choice between them is left to the screen.
 */
#include "content/kit/kit_object.h"
#include "services/kit/privacy/privacy_screen.h"
#include "ui/links/link_buttons.h"

namespace toepoke {
namespace {

using namespace theme;

constexpr float kWidth = kCardWidth - 2 * kLargeGap;
const Vec2 kSwitchSize{190, 104};
/// A switch can be touched over the whole of it.
constexpr float kSwitchRowHeight = 152;
const ui::TextStyle kSmallPrint{.size = kSmallestType, .weight = ui::FontWeight::Bold};

/// One look of a switch: a track with its knob at one end.
Widget AddSwitchFace(Widget toggle, std::string name, const Tone& tone, Vec2 knobSide) {
  // The dark image is the outline: the coloured track lies on it, smaller by kRim on every side.
  const Widget track = AddImage(toggle, std::move(name), ui::Rounded(), kInk);
  AddImage(track, "Track", ui::Rounded(), tone.base).Fill(ui::Insets::All(kRim));
  // A square as tall as the switch, with corners of half its side, makes a round knob: 104 by 104
  // with a radius of 52.
  AddPanel(track, "Knob", kPaper, kSwitchSize.y / 2).Size(Vec2(kSwitchSize.y)).At(knobSide);
  return track;
}

Ref<ui::Toggle> AddSwitchRow(Widget parent, const std::string& name, const std::string& code) {
  const Widget row = AddBox(parent, name + "Row").Size({kWidth, kSwitchRowHeight});
  // The label stops a gap short of the switch, so a long translation cannot run under it.
  AddLabel(row, code, kInkBody).At(ui::kLeft)->maxWidth(kWidth - kSwitchSize.x - kGap);
  const WidgetOf<ui::Toggle> toggle = AddBox(row, name).Size(kSwitchSize).At(ui::kRight).With<ui::Toggle>();
  // Half of 152 - 104 is 24, so the touch area reaches 24 above and below the switch and fills the
  // row exactly. More would reach into the next row, as the rows are stacked without spacing.
  toggle->touchMargin = (kSwitchRowHeight - kSwitchSize.y) / 2;
  // The off look always stays in place. The on look is added after it and covers it whole, so the
  // toggle needs only to show or hide its checkmark.
  AddSwitchFace(toggle, "Off", kSlate, ui::kLeft);
  toggle->checkmark = AddSwitchFace(toggle, "On", kGreen, ui::kRight);
  return toggle;
}

// The prefix keeps the objects of the two windows apart, as in PrivacyAds and ConsentAds, while
// the labels are the same.
PrivacyScreen::Switches AddSwitches(Widget rows, const std::string& prefix) {
  PrivacyScreen::Switches switches;
  switches.analytics = AddSwitchRow(rows, prefix + "Analytics", "PRIVACY_ANALYTICS");
  switches.ads = AddSwitchRow(rows, prefix + "Ads", "PRIVACY_ADS");
  return switches;
}

/// A grey heading over a line that a behaviour writes.
TextWidget AddSmallPrint(Widget parent, const std::string& code) {
  const LayoutWidget column = AddColumn(parent, "SmallPrint", 0);
  AddLabel(column, code, kSmallPrint)->color = kSlate.lip;
  // The fixed width is where the text wraps.
  const TextWidget text = AddText(column, "Value", "", kSmallPrint).Size({kWidth, 0});
  text->fit(ui::TextFit::Wrap);
  return text;
}

void AddKitList(Widget parent, PrivacyScreen& screen) {
  // Each window adds one, so the screen ends up with two lists, and both need the same text.
  screen.kitLists.push_back(AddSmallPrint(parent, "PRIVACY_PARTNERS").With<HyperLinkOpener>());
}

void AddSettings(Widget parent, PrivacyScreen& screen) {
  const Popup popup = AddPopup(parent, "PrivacySettings", "PRIVACY_TITLE");
  PrivacyScreen::Settings& settings = screen.settings;
  settings.window = popup.window;
  // Lies beside the content and not in it, so either can be shown without the other.
  settings.waiting = AddParagraph(popup.body, "PRIVACY_WAITING", kWidth);

  const LayoutWidget content = AddColumn(popup.body, "Content");
  settings.content = content;
  AddParagraph(content, "PRIVACY_SETTINGS_TEXT", kWidth);
  const LayoutWidget rows = AddColumn(content, "Switches", 0);
  settings.switchRows = rows;
  settings.switches = AddSwitches(rows, "Privacy");
  settings.openPlatform = AddButton(content, "PrivacyManage", {.label = "PRIVACY_MANAGE"});

  const LayoutWidget actions = AddRow(content, "Actions");
  // Two buttons of this width and one kGap between them add up to kWidth.
  const Vec2 size{(kWidth - kGap) / 2, kSmallButton.y};
  settings.requestData =
      AddButton(actions, "PrivacyRequestData", {.label = "PRIVACY_REQUEST", .tone = kBlue, .size = size});
  settings.deleteData =
      AddButton(actions, "PrivacyDeleteData", {.label = "PRIVACY_DELETE", .tone = kRed, .size = size});
  // The question and its button share a column, so they come and go together.
  const LayoutWidget question = AddColumn(content, "DeleteQuestion", kGap);
  settings.deleteQuestion = question;
  AddParagraph(question, "PRIVACY_DELETE_QUESTION", kWidth);
  settings.confirmDelete = AddButton(question, "PrivacyConfirmDelete",
                                     {.label = "PRIVACY_DELETE_CONFIRM", .tone = kRed, .size = kSmallButton});
  settings.requestedNotice = AddParagraph(content, "PRIVACY_REQUESTED", kWidth);
  settings.deletedNotice = AddParagraph(content, "PRIVACY_DELETED", kWidth);
  AddKitList(content, screen);
  AddSmallPrint(content, "PRIVACY_LINKS").With<PolicyLinksLabel>();
  settings.identifiers = AddSmallPrint(content, "PRIVACY_IDENTIFIER");
}

void AddRequest(Widget parent, PrivacyScreen& screen) {
  // Without a close button, the two buttons at the end are the only ways out that the window
  // offers.
  const Popup popup = AddPopup(parent, "ConsentRequest", "PRIVACY_TITLE", /*closable=*/false);
  PrivacyScreen::Request& request = screen.request;
  request.window = popup.window;
  AddIcon(popup.body, "shield", 180);
  request.text = AddParagraph(popup.body, "PRIVACY_REQUEST_TEXT", kWidth);
  request.switches = AddSwitches(AddColumn(popup.body, "Switches", 0), "Consent");
  request.acceptAll = AddButton(popup.body, "ConsentAcceptAll", {.label = "PRIVACY_ACCEPT_ALL"});
  request.confirm = AddButton(popup.body, "ConsentConfirm", {.label = "PRIVACY_CONFIRM", .tone = kBlue});
  AddKitList(popup.body, screen);
}

}  // namespace

void AddPrivacyScreen(Widget canvas) {
  const Widget root = AddBox(canvas, "Privacy").With<ui::SafeArea>();
  // The screen has to be there before its windows, which write their parts into it. The request is
  // built last and so stands above the settings.
  PrivacyScreen& screen = root.Add<PrivacyScreen>();
  AddSettings(root, screen);
  AddRequest(root, screen);
}

}  // namespace toepoke
