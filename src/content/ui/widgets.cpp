/*
 * Assembles the game's UI pieces from a few primitives: a bare child, a box that fills its parent,
 * a layout group, an image and a text. Larger pieces are made of smaller ones, so a popup is a
 * window, a card, a title panel and an icon button. Parts are found again by name, which makes
 * "Body", "Face", "Content" and "Label" a contract with callers. The order of creation matters
 * too, because later children are drawn over earlier ones. Position and size are usually set by
 * chaining on the returned widget.
 */
#include "content/ui/widgets.h"

#include "content/sound/game_sounds.h"
#include "framework/localization/localize_label.h"
#include "framework/windows/covering_layer.h"
#include "framework/windows/window_buttons.h"
#include "progression/resources/resource_service.h"
#include "services/ads/wait_for_rewarded_widget.h"
#include "ui/activators/state_activators.h"
#include "ui/effects/button_effects.h"
#include "ui/effects/looping_motion.h"
#include "ui/paging/page_views.h"
#include "ui/settings/setting_toggles.h"
#include "ui/sound/sound_players.h"
#include "ui/windows/window_animation.h"

namespace toepoke {
namespace {

using namespace theme;

// The cap that `AddText` puts on every text; callers with less room lower it afterwards through
// `maxWidth`.
constexpr float kWidestLabel = 1000;
/// Makes the smallest button 9 mm across on the narrowest screen.
constexpr float kTouchMargin = 10;
constexpr float kDoubleTapSeconds = 0.35f;
/// Further than any edge of any screen.
constexpr float kOverscan = 2500;

// Leaves the new rect unstretched, as layouts and texts need, since they take their size from
// their contents. `AddBox` is the variant that fills.
Widget AddChild(Widget parent, std::string name) { return ui::AddRect(parent, std::move(name)).gameObject(); }

LayoutWidget AddLayout(Widget parent, std::string name, ui::Axis axis, float spacing) {
  const LayoutWidget layout = AddChild(parent, std::move(name)).With<ui::LayoutGroup>(axis);
  layout->spacing = spacing;
  return layout;
}

// The shade is a factor on the colour, so the gradient runs from `light` to `light * (base /
// light)`, which is `base`. A channel of 0.8 in `light` and 0.4 in `base` gives a shade of 0.5. No
// channel of `light` may be zero.
void Shade(ui::Graphic& graphic, const Tone& tone) {
  graphic.color = tone.light;
  graphic.shade = tone.base / tone.light;
}

/// Lets the remote switch make a video button pulse and shine.
void AddShine(Widget body, float radius) {
  ui::Shine& shine = body.Add<ui::Shine>();
  // The radius shrinks by as much as the inset, which keeps the shine's corners concentric with
  // the rim around it.
  shine.shape = ui::Rounded(radius - kRim);
  shine.insets = ui::Insets::All(kRim);
  body.With<ui::ShineSweep>().With<UIScalingAnimation>().With<RVButtonsShinyAnimationABTest>();
}

/// Shows over a video button while there is no video to play.
void AddVideoWait(Widget panel, float radius, float iconSize) {
  const Widget wait = AddImage(panel, "VideoWait", ui::Rounded(radius), kGlass).With<ui::CanvasGroup>();
  AddIcon(wait.With<WaitForRewardedWidget>(), "clock", iconSize);
}

}  // namespace

// `Fill` also sets `ignoreLayout`, so a box put in a row or column takes no place in it at first.
// Calling `Size` ends the stretching and clears that flag, after which the box is laid out with
// its siblings. Calling `At` sets the flag again.
Widget AddBox(Widget parent, std::string name) { return AddChild(parent, std::move(name)).Fill(); }

WidgetOf<ui::CanvasGroup> AddGroup(Widget parent, std::string name) {
  return AddBox(parent, std::move(name)).With<ui::CanvasGroup>();
}

LayoutWidget AddRow(Widget parent, std::string name, float spacing) {
  return AddLayout(parent, std::move(name), ui::Axis::Horizontal, spacing);
}

LayoutWidget AddColumn(Widget parent, std::string name, float spacing) {
  return AddLayout(parent, std::move(name), ui::Axis::Vertical, spacing);
}

ImageWidget AddImage(Widget parent, std::string name, ui::Picture picture, Color color) {
  return AddBox(parent, std::move(name)).With<ui::Image>(std::move(picture), color);
}

ImageWidget AddIcon(Widget parent, const std::string& icon, float size, Color tint) {
  return AddImage(parent, icon, ui::Icon(icon), tint).Size(Vec2(size));
}

ShortOfPrice AddShortOfPrice(Widget parent, const std::string& icon, float iconSize,
                             const ui::TextStyle& style, float radius) {
  const Widget panel = AddPanel(parent, "ShortOf", kSlate, radius);
  const LayoutWidget row = AddRow(panel.Part("Face"), "Row", kSmallGap);
  const ShortOfPrice price{panel, AddIcon(row, icon, iconSize, WithAlpha(kWhite, 0.6f)),
                           AddText(row, "Price", "", style)};
  panel.object().SetActive(false);
  return price;
}

ImageWidget AddDim(Widget parent, Color color) {
  // Negative insets push each edge 2500 outside the parent, so the dim covers the screen even when
  // its parent is small.
  const ImageWidget dim = AddImage(parent, "Dim", {}, color).Fill(ui::Insets::All(-kOverscan));
  dim->raycastTarget = true;
  dim.Add<CoveringLayer>();
  return dim;
}

ImageWidget AddRays(Widget parent, float size, Color color) {
  const ImageWidget rays = AddIcon(parent, "rays", size, color).At(ui::kCenter);
  // Negative is clockwise, as positive angles turn anticlockwise.
  rays.Add<Rotate>().amount = {0, 0, -18};
  return rays;
}

TextWidget AddText(Widget parent, std::string name, std::string text, const ui::TextStyle& style) {
  const TextWidget label = AddChild(parent, std::move(name)).With<ui::Text>(std::move(text), style);
  // Outlined letters are white and plain ones ink. `Toned` overwrites this colour, so it has to be
  // applied after the text is made.
  label->maxWidth(kWidestLabel).color = style.outline > 0 ? kWhite : kInk;
  return label;
}

TextWidget AddLabel(Widget parent, const std::string& code, const ui::TextStyle& style) {
  const TextWidget label = AddText(parent, "Label", code, style);
  // With no code there is nothing to look up, and the text is left to whichever behaviour writes
  // it.
  if (!code.empty()) Localized(*label);
  return label;
}

TextWidget AddParagraph(Widget parent, const std::string& code, float width, const ui::TextStyle& style) {
  const TextWidget paragraph = AddText(parent, "Paragraph", code, style).Size({width, 0});
  // Keeps the letters as written, where `AddLabel` goes by the default letter case of `Localized`.
  Localized(paragraph->fit(ui::TextFit::Wrap), LetterCase::AsWritten);
  return paragraph;
}

TextWidget Toned(TextWidget text, const Tone& tone) {
  Shade(*text, tone);
  return text;
}

ImageWidget Toned(ImageWidget image, const Tone& tone) {
  Shade(*image, tone);
  return image;
}

Widget AddPanel(Widget parent, std::string name, const Tone& tone, float radius) {
  const Widget panel = AddBox(parent, std::move(name));
  // The surfaces end under the middle of the rim, so that no seam shows between them.
  const float inset = kRim / 2;
  const ui::Picture surface = ui::Rounded(radius - inset);
  // Below this radius the lip is only a strip along the bottom, since the face hides the rest. The
  // strip is just tall enough for its two rounded corners: with a radius of 40 and a rim of 6, the
  // inset is 3 and the strip 2 * 37 = 74. Larger radii get a lip that fills the whole panel.
  if (radius > kRadius * 2) {
    AddImage(panel, "Lip", surface, tone.lip).Fill(ui::Insets::All(inset));
  } else {
    AddImage(panel, "Lip", surface, tone.lip).Dock(ui::kBottom, 2 * (radius - inset), ui::Insets::All(inset));
  }
  // The bottom inset is larger by `kLip`, which uncovers the lip beneath the face.
  Shade(*AddImage(panel, "Face", surface).Fill({inset, inset + kLip, inset, inset}), tone);
  // Comes last, so that it covers the edges of both surfaces.
  AddImage(panel, "Rim", ui::Outline(radius, kRim), kInk);
  return panel;
}

LayoutWidget AddCard(Widget parent, std::string name, const Tone& tone) {
  const LayoutWidget card = AddColumn(parent, std::move(name));
  // The top padding is smaller by `kLip` because the bottom one also spans the lip. The contents
  // therefore have equal space above and below them on the face.
  card->padding = {kLargeGap, kLargeGap, kLargeGap, kLargeGap - kLip};
  // The panel fills the card and so is ignored by the column's layout. It must be added before the
  // contents to lie behind them.
  const ImageWidget face = AddPanel(card, "Panel", tone, kCardRadius).Part("Face");
  face->raycastTarget = true;
  return card;
}

LayoutWidget AddPill(Widget parent, std::string name) {
  const LayoutWidget pill = AddRow(parent, std::move(name), kSmallGap).With<ui::Image>(ui::Rounded(), kGlass);
  pill->padding = ui::Insets::Sides(kGap, kSmallGap);
  return pill;
}

Widget AddRibbon(Widget parent, std::string name, const std::string& code, const Tone& tone) {
  const Widget ribbon = AddBox(parent, std::move(name)).Size({900, 202});
  Shade(*AddImage(ribbon, "Cloth", ui::SlicedIcon("ribbon", 0.25f)), tone);
  AddLabel(ribbon, code, kTitle).At(ui::kCenter, {0, 16})->maxWidth(620);
  return ribbon;
}

PageDotsIndicator& AddPageDots(Widget parent, Ref<ScrollRectSwipe> pager) {
  const Widget dots = AddRow(parent, "Dots", kSmallGap);
  auto& view = dots.Add<PageDotsIndicator>();
  view.scrollRectSwipe = pager;
  // Each dot is 34 across, and its light, inset by 6 on every side, is 22, which leaves a ring of
  // the dark socket around it.
  const Template dot("Dot", [](GameObject& object) {
    ui::RectOf(object).size(Vec2(34));
    AddImage(object, "Socket", ui::Rounded(), WithAlpha(kInk, 0.5f));
    AddImage(object, "Light", ui::Rounded(), kGold.light).Fill(ui::Insets::All(6));
  });
  dots.object().AddChild(dot);
  return view;
}

Counter AddCounter(Widget parent, std::string name, const std::string& icon, float width) {
  constexpr float kIconSize = 100;
  const Widget root = AddBox(parent, std::move(name)).Size({width, kIconSize});
  // Starts a quarter of the icon in, at 25, so that the icon's left side juts out of the capsule.
  // The number begins 80 further on, at 105, just clear of the icon's right edge at 100.
  const Widget capsule = AddImage(root, "Capsule", ui::Rounded(), kGlass).Fill({kIconSize / 4, 11, 0, 11});
  const TextWidget amount = AddText(capsule, "Amount", "0").Fill({.left = kIconSize * 0.8f, .right = 24});
  // Large balances shrink to fit. A counter 270 wide has 270 - 105 - 24 = 141 for its digits.
  amount->fit(ui::TextFit::Shrink);
  return {root, AddIcon(root, icon, kIconSize).At(ui::kLeft), amount};
}

KeySlots AddKeySlots(Widget parent, std::string name) {
  const LayoutWidget pill = AddPill(parent, std::move(name));
  pill->spacing = 14;
  pill->padding = ui::Insets::Sides(30, 6);
  KeySlots slots{pill, {}, {}};
  // Both looks are stacked in a slot of fixed size, so the row does not shift when a key appears.
  // The key is 74 in a slot of 66 and overlaps it by 4 on each side. Both lists are filled in
  // step, so an index means the same slot in each.
  for (int i = 0; i < kKeysForChestRoom; ++i) {
    const Widget slot = AddBox(pill, "Slot").Size(Vec2(66));
    slots.empty.push_back(AddIcon(slot, "key_slot", 66, WithAlpha(kWhite, 0.3f)));
    slots.filled.push_back(AddIcon(slot, "key", 74).Hidden());
  }
  return slots;
}

Bar AddBar(Widget parent, std::string name, Vec2 size, const Tone& tone) {
  const Widget root = AddImage(parent, std::move(name), ui::Rounded(), kInk).Size(size);
  // The track and the fill are inset by `kRim`, so the ink of the root shows around them as an
  // outline.
  AddImage(root, "Track", ui::Rounded(), kNavy.light).Fill(ui::Insets::All(kRim));
  const ImageWidget fill = AddImage(root, "Fill", ui::Rounded()).Fill(ui::Insets::All(kRim));
  Shade(*fill, tone);
  return {root, fill};
}

ButtonWidget AddBareButton(Widget parent, std::string name, Vec2 size) {
  const ButtonWidget button = AddBox(parent, std::move(name)).Size(size).With<ui::Button>();
  button->repeatDelay = kDoubleTapSeconds;
  button->touchMargin = kTouchMargin;
  // The press moves this inner box and not the button itself, whose own transform stays free for
  // other behaviours. Whatever should move with the press must go into "Body".
  button.Add<ButtonAnimator>().rectTransform = AddBox(button, "Body");
  AddSound<ButtonSoundPlayerBehaviour>(button, Sfx::Click, 0.04f).soundType = Sound::SoundType::UI;
  return button.With<HapticFeedbackButton>();
}

ButtonWidget AddButton(Widget parent, std::string name, const ButtonLook& look) {
  const ButtonWidget button = AddBareButton(parent, std::move(name), look.size);
  const float height = look.size.y;
  // Corners grow with the height up to a cap: a button 100 high asks for 30 and gets less only if
  // `kRadius * 1.25` is smaller.
  const float radius = std::min(height * 0.3f, kRadius * 1.25f);
  const Widget panel = AddPanel(button.Part("Body"), "Panel", look.tone, radius);
  const Widget face = panel.Part("Face");
  button->targetGraphic = face;
  AddImage(face, "Gloss", ui::Rounded(radius - 14), WithAlpha(kWhite, 0.3f))
      .Dock(ui::kTop, height * 0.36f, ui::Insets::All(12))
      ->shade = WithAlpha(kWhite, 0.1f);

  // The face sits higher than the panel by the lip, so its middle is `kLip / 2` above the panel's.
  // The row is lifted by about that much to look centred on the face.
  const LayoutWidget content = AddRow(panel, "Content", height * 0.12f).At(ui::kCenter, {0, kLip / 2 - 1});
  const float iconSize = height * (look.label.empty() ? 0.62f : 0.56f);
  float room = look.size.x - 2 * kGap - kSmallGap;
  if (look.video) AddVideoBadge(content, iconSize);
  if (!look.icon.empty()) AddIcon(content, look.icon, iconSize);
  // The two conditions add up as 0, 1 or 2 items, each taking its size and one spacing. At a
  // height of 100 with a label, an icon is 56 and the spacing 12, so a badge and an icon together
  // cost the label 136.
  room -= (look.video + !look.icon.empty()) * (iconSize + content->spacing);
  if (!look.label.empty()) {
    AddLabel(content, look.label, Outlined(std::max(kSmallestType, std::round(height * 0.44f))))
        ->maxWidth(room);
  }
  // Added after the content, so that the waiting glass covers the label and icons too.
  if (look.video) {
    AddShine(panel, radius);
    AddVideoWait(panel, radius, iconSize);
  }
  return button;
}

ButtonWidget AddIconButton(Widget parent, std::string name, const std::string& icon, const Tone& tone) {
  return AddButton(parent, std::move(name), {.icon = icon, .tone = tone, .size = kIconButton});
}

ButtonWidget AddTextButton(Widget parent, std::string name, const std::string& code,
                           const ui::TextStyle& style) {
  const ButtonWidget button = AddBareButton(parent, std::move(name), {kButton.x, kSmallButton.y});
  AddLabel(button.Part("Body"), code, style)->maxWidth(kButton.x);
  return button;
}

Widget AddVideoBadge(Widget parent, float size) {
  const Widget badge = AddBox(parent, "VideoBadge").Size(Vec2(size));
  ShowWhen<NotSkipitABTestOrHasNoSkipitsActivator>(AddIcon(badge, "video", size).With<AdIconView>());
  // Lies in the same place as the video icon, and the two activators decide which is seen. Being
  // 15% larger it overhangs the badge, whose fixed size keeps the row's layout the same for
  // either.
  ShowWhen<IsSkipitABTestAndHasSkipitsActivator>(AddIcon(badge, "ticket", size * 1.15f));
  return badge;
}

WindowWidget AddWindow(Widget parent, std::string name) {
  const WindowWidget window = AddGroup(parent, std::move(name)).With<GUI::Window>();
  window->SetActive(false);
  return window;
}

Popup AddPopup(Widget parent, const std::string& name, const std::string& titleCode, bool closable,
               const Tone& tone) {
  const WindowWidget window = AddWindow(parent, name);
  WindowAnimation& animation = window.Add<WindowAnimation>();
  // The dim is made before the card, so that the card is drawn over it. Each has its own
  // `CanvasGroup`, which lets the animation fade them separately.
  animation.background = AddDim(window).With<ui::CanvasGroup>();

  const LayoutWidget card = AddCard(window, "Card").With<ui::CanvasGroup>();
  card->minSize.x = kCardWidth;
  // Replaces the padding from `AddCard` to make room for the title. That is 156 high and raised by
  // 76, so 80 of it hangs into the card and 44 remains between it and the first item.
  card->padding.top = 124;
  animation.mainPanel = card;
  const Widget title = AddPanel(card, "Title", tone).Size({600, 156}).At(ui::kTop, {0, 76});
  AddLabel(title.Part("Face"), titleCode, Outlined(80))->maxWidth(600 - 2 * kGap);
  if (closable) {
    // `At` takes the button out of the column, as it does the title, so neither adds to the card's
    // height.
    const Widget close = AddIconButton(card, name + "Close", "close", kRed).At(ui::kTopRight, {44, 56});
    close.With<ModalHardwareButton>().Add<CloseWindowButton>().window = window;
  }
  return {window, card};
}

}  // namespace toepoke
