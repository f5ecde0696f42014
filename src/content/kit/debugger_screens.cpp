/*
 * Builds the kit's debugger on a canvas: a panel with tabs and a scrolling list, a floating access
 * button and a popup for refusals. The Build functions are recipes for the list's rows and for the
 * tabs; each takes a bare object, gives it its looks and notes in a DebugWidget the parts that are
 * filled in later, so their texts start empty. AddDebugger wraps these recipes in templates and
 * hands them to DebuggerCanvas together with the list and the tab row.
 */
#include "content/kit/kit_object.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_rect.h"
#include "services/kit/debugger.h"

namespace toepoke {
namespace {

using namespace theme;

constexpr float kRowWidth = 900;
constexpr float kRowHeight = 150;
/// Reaches past the edges, so that a finger finds even the small buttons.
constexpr float kTouchMargin = 20;
const ui::TextStyle kRowText{.size = 42, .weight = ui::FontWeight::Bold};
const ui::TextStyle kRowValue{.size = 40};

/// A button for pages that are built while the game runs, when the game's sounds are out of reach.
ButtonWidget AddDebugButton(Widget parent, std::string name, const Tone& tone, Vec2 size) {
  const ButtonWidget button = AddBox(parent, std::move(name)).Size(size).With<ui::Button>();
  button->repeatDelay = 0.2f;
  button->touchMargin = kTouchMargin;
  // The corners take 30% of the height but no more than kRadius: a Copy button 104 tall asks for
  // 31.2, a row button 150 tall for 45.
  const Widget panel = AddPanel(button, "Panel", tone, std::min(size.y * 0.3f, kRadius));
  // The button itself is a plain box with nothing to draw, so its graphic is the face of the panel
  // inside it.
  button->targetGraphic = panel.Part("Face");
  return button;
}

/// A light band with the widget's name on the left.
DebugWidget& AddRowBase(GameObject& object, const std::string& name) {
  const Widget row = Widget(object).Named(name).Size({kRowWidth, kRowHeight});
  AddImage(row, "Band", ui::Rounded(28), kPaper.base);
  // Returned by reference, so that the caller adds its own value, button or toggle to the same
  // widget. The label is already set by then.
  auto& widget = row.Add<DebugWidget>();
  widget.label = AddText(row, "Label", "", kRowText).At(ui::kLeft, {kGap, 0});
  widget.label->color = kInk;
  return widget;
}

void BuildLabel(GameObject& object) {
  DebugWidget& widget = AddRowBase(object, "DebugLabel");
  widget.value = AddText(Widget(object), "Value", "", kRowValue).At(ui::kRight, {-kGap, 0});
  widget.value->color = kNavy.base;
}

void BuildCopy(GameObject& object) {
  DebugWidget& widget = AddRowBase(object, "DebugCopy");
  // The value stands further in than on a plain label, because the Copy button, 180 wide, takes
  // the right end of the row.
  widget.value = AddText(Widget(object), "Value", "", kRowValue).At(ui::kRight, {-200, 0});
  widget.value->color = kNavy.base;
  widget.button = AddDebugButton(Widget(object), "Copy", kBlue, {180, 104}).At(ui::kRight, {-kSmallGap, 0});
  AddText(widget.button->gameObject(), "Text", "Copy", kCaption);
}

void BuildButton(GameObject& object) {
  // The button is the whole row here, so there is no band. The root is 158 tall for a button of
  // 150, which leaves 8 units to spare in a list that places rows by their size.
  const Widget root = Widget(object).Named("DebugButton").Size({kRowWidth, kRowHeight + 8});
  auto& widget = root.Add<DebugWidget>();
  widget.button = AddDebugButton(root, "Button", kBlue, {kRowWidth, kRowHeight});
  widget.label = AddText(widget.button->gameObject(), "Text", "", kBody);
}

void BuildToggle(GameObject& object) {
  DebugWidget& widget = AddRowBase(object, "DebugToggle");
  const ImageWidget track = AddImage(Widget(object), "Switch", ui::Rounded(), kSlate.base).Size({210, 116});
  track.At(ui::kRight, {-kGap, 0});
  // The toggle sits on the track, so the track has to take the touches.
  track->raycastTarget = true;
  auto& toggle = track.Add<ui::Toggle>();
  toggle.touchMargin = kTouchMargin;
  const ImageWidget on = AddImage(track, "On", ui::Rounded(), kGreen.base).Size({210, 116});
  // Half of 116 - 100 is 8, so the knob keeps the same rim at the end of the track as above and
  // below it.
  AddImage(on, "Knob", ui::Rounded(), kPaper.light).Size({100, 100}).At(ui::kRight, {-8, 0});
  AddImage(track, "Knob", ui::Rounded(), kPaper.light).Size({100, 100}).At(ui::kLeft, {8, 0});
  toggle.checkmark = on;
  widget.toggle = &toggle;
}

// A header button over a body for further rows. The root gets no fixed size, unlike the other
// templates here: the vertical layout stacks the two parts, and the body is empty until rows are
// put into it.
void BuildFoldout(GameObject& object) {
  const LayoutWidget root = Widget(object).Named("DebugFoldout").With<ui::LayoutGroup>(ui::Axis::Vertical);
  root->spacing = kSmallGap;
  auto& widget = root.Add<DebugWidget>();
  widget.button = AddDebugButton(root, "Header", kPurple, {kRowWidth, kRowHeight});
  widget.label = AddText(widget.button->gameObject(), "Text", "", kBody);
  widget.body = AddColumn(root, "Body", kSmallGap);
}

// Looks the same as BuildLabel and differs only in the names of its objects, so a change of style
// has to be made in both.
void BuildRowLabel(GameObject& object) {
  DebugWidget& widget = AddRowBase(object, "DebugRow");
  widget.value = AddText(Widget(object), "Values", "", kRowValue).At(ui::kRight, {-kGap, 0});
  widget.value->color = kNavy.base;
}

void BuildTab(GameObject& object) {
  const Widget root = Widget(object).Named("DebugTab").Size({420, 124});
  auto& widget = root.Add<DebugWidget>();
  widget.button = AddDebugButton(root, "Tab", kGold, {420, 124});
  widget.label = AddText(widget.button->gameObject(), "Text", "", kCaption);
}

void AddAccessButton(Widget canvas, DebuggerCanvas& debugger) {
  const Widget area = AddBox(canvas, "DebuggerAccess").With<SafeAreaRectTransform>();
  const ImageWidget bubble = AddImage(area, "AccessButton", ui::Rounded(), kInk).Size(Vec2(132));
  bubble.At(ui::kRight, {-kMargin - 66, -100});
  bubble->raycastTarget = true;
  auto& button = bubble.Add<BubbleButton>();
  // The group spans the icon and the badges as well, so one alpha fades the whole bubble.
  button.canvasGroup = &bubble.object().AddComponent<ui::CanvasGroup>();
  AddIcon(bubble, "gear", 84).With<DebugSpinner>().Add<DebugSpinner>().speed = 30;
  const ImageWidget issues = AddImage(bubble, "IssueBadge", ui::Rounded(), kRed.base).Size(Vec2(60));
  issues.At(ui::kTopRight, {10, 10});
  // The counter sits on the bubble and not on the badge, so that hiding the badge does not stop
  // the counter.
  auto& counter = bubble.Add<DebugIssueNumberBadge>();
  counter.badge = issues;
  counter.text = AddText(issues, "Count", "", {.size = 32, .weight = ui::FontWeight::Black});
  const ImageWidget video = AddImage(bubble, "VideoBadge", ui::Rounded(), kSlate.base).Size(Vec2(48));
  video.At(ui::kBottomRight, {6, -6});
  video.Add<DebugRewardedVideoBadge>().image = video;
  // The whole area is handed over, not just the bubble, so the badges go wherever it goes.
  debugger.accessButton = area;
}

void AddRefusalPopup(Widget canvas) {
  const Widget root = AddBox(canvas, "DebuggerRefusal");
  auto& popup = root.Add<DebuggerRefusalPopup>();
  // The dim hangs from the root and only the card from the safe area, so the shade reaches the
  // very edges of the screen.
  AddDim(root);
  const LayoutWidget card = AddCard(AddBox(root, "Frame").With<ui::SafeArea>(), "Card").With<PopIn>();
  AddIcon(card, "lock", 160);
  popup.message = AddText(card, "Message", "", kInkBody);
  popup.message->maxWidth(kCardWidth - 2 * kLargeGap);
  popup.closeButton = AddButton(card, "DebuggerRefusalClose", {.label = "DEBUGGER_CLOSE", .tone = kBlue});
}

}  // namespace

void AddDebugger(Widget canvas) {
  const Widget root = AddBox(canvas, "Debugger");
  auto& debugger = root.Add<DebuggerCanvas>();
  // Each template carries the same name that its builder gives to the object, so a renaming
  // touches both places.
  debugger.templates = {Template("DebugLabel", BuildLabel),     Template("DebugCopy", BuildCopy),
                        Template("DebugButton", BuildButton),   Template("DebugToggle", BuildToggle),
                        Template("DebugFoldout", BuildFoldout), Template("DebugRow", BuildRowLabel)};
  debugger.tabTemplate = Template("DebugTab", BuildTab);
  AddDim(root);
  const Widget frame = AddBox(root, "Frame").With<ui::SafeArea>();
  // Above the banner, which stays on the screen.
  const Widget panel =
      AddPanel(frame, "DebuggerPanel", kNavy)
          .Fill({.left = kMargin, .bottom = kBannerHeight + kSmallGap, .right = kMargin, .top = kMargin});
  const Widget face = panel.Part("Face");
  debugger.title = AddText(face, "Title", "", kHeading).At(ui::kTop, {0, -kGap - 40});
  debugger.closeButton =
      AddIconButton(face, "DebuggerClose", "close", kRed).At(ui::kTopRight, {-kGap, -kGap});
  debugger.tabs = AddRow(face, "Tabs", kSmallGap).At(ui::kTop, {0, -kGap - 190});

  // The list starts below the tabs: they begin at kGap + 190 and are 124 tall, so they end at kGap
  // + 314, short of 440.
  const Widget viewport =
      AddBox(face, "Viewport").Fill({.left = kGap, .bottom = kGap, .right = kGap, .top = 440});
  const LayoutWidget list = AddColumn(viewport, "List", kSmallGap).At(ui::kTop);
  // With its pivot at the top the list grows downwards, and the first row keeps its place as
  // others are added.
  list.rect().pivot({0.5f, 1});
  auto& scroll = viewport.Add<ui::ScrollRect>();
  scroll.content = list;
  scroll.horizontal = false;
  debugger.content = list;

  // Both go on the canvas beside the debugger's root, so they do not depend on the panel being
  // shown. Coming later, they also stand above it.
  AddAccessButton(canvas, debugger);
  AddRefusalPopup(canvas);
}

}  // namespace toepoke
