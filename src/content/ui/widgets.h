#pragma once

#include <string>

#include "content/ui/theme.h"
#include "content/ui/widget.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "framework/windows/window.h"
#include "ui/effects/entrance.h"

// What screens are made of. Each function adds a child, centred in its parent unless that is a row or a
// column. A `code` names a text in assets/strings, and an `icon` a file in assets/icons.
//
//     const Widget column = AddColumn(screen, "Choices").At(ui::kBottom).With<PopIn>();
//     AddButton(column, "Skip", {.label = "RESULT_SKIP", .video = true}).Add<SkipButtonView>();
namespace toepoke {

class PageDotsIndicator;
class ScrollRectSwipe;

using ImageWidget = WidgetOf<ui::Image>;
using TextWidget = WidgetOf<ui::Text>;
using ButtonWidget = WidgetOf<ui::Button>;
using LayoutWidget = WidgetOf<ui::LayoutGroup>;
using WindowWidget = WidgetOf<GUI::Window>;

/// Invisible, and filling its parent until given a size.
Widget AddBox(Widget parent, std::string name);
/// A box that can be faded.
WidgetOf<ui::CanvasGroup> AddGroup(Widget parent, std::string name);
/// Both are as large as their active children.
LayoutWidget AddRow(Widget parent, std::string name, float spacing = theme::kGap);
LayoutWidget AddColumn(Widget parent, std::string name, float spacing = theme::kGap);

ImageWidget AddImage(Widget parent, std::string name, ui::Picture picture, Color color = kWhite);
ImageWidget AddIcon(Widget parent, const std::string& icon, float size, Color tint = kWhite);
/// Darkens the whole screen, whatever its parent's size, and stops touches. Its parent becomes a layer that
/// hides, while it shows, the layers that came up before it (`CoveringLayer`).
ImageWidget AddDim(Widget parent, Color color = theme::kDim);
/// A slowly turning sunburst, to go behind a prize.
ImageWidget AddRays(Widget parent, float size, Color color = theme::kGold.light);

/// In the player's language and in capitals. It takes the size of its text, up to the screen's width.
TextWidget AddLabel(Widget parent, const std::string& code, const ui::TextStyle& style = theme::kBody);
/// Running text as it is written, wrapped to `width`.
TextWidget AddParagraph(Widget parent, const std::string& code, float width,
                        const ui::TextStyle& style = theme::kInkBody);
/// For numbers, and whatever else a behaviour writes.
TextWidget AddText(Widget parent, std::string name, std::string text,
                   const ui::TextStyle& style = theme::kBody);
/// Colours the letters or the picture in a gradient.
TextWidget Toned(TextWidget text, const theme::Tone& tone);
ImageWidget Toned(ImageWidget image, const theme::Tone& tone);

/// A raised, outlined slab with a lip, filling its parent until given a size. Its top is the part "Face".
Widget AddPanel(Widget parent, std::string name, const theme::Tone& tone, float radius = theme::kRadius);
/// A column on a panel, as tall as its contents.
LayoutWidget AddCard(Widget parent, std::string name, const theme::Tone& tone = theme::kPaper);
/// A row on dark glass, as large as its contents: for readouts over the pitch.
LayoutWidget AddPill(Widget parent, std::string name);
/// A row of dots that lights the page that `pager` shows; its `OnClick` builds them once the pages stand.
PageDotsIndicator& AddPageDots(Widget parent, Ref<ScrollRectSwipe> pager);
/// A banner with a heading, its part "Label". An empty `code` leaves that for a behaviour to write.
Widget AddRibbon(Widget parent, std::string name, const std::string& code, const theme::Tone& tone);

struct Counter {
  Widget root;
  ImageWidget icon;
  TextWidget amount;
};
/// An icon at the head of a capsule with a number.
Counter AddCounter(Widget parent, std::string name, const std::string& icon, float width = 270);

struct ShortOfPrice {
  Widget panel;
  ImageWidget icon;
  TextWidget amount;
};
/// A price that the wallet cannot pay, greyed like a video's wait, so that it is not taken for a button. It
/// fills its parent, where it stands in for the button that would pay, and starts hidden.
ShortOfPrice AddShortOfPrice(Widget parent, const std::string& icon, float iconSize,
                             const ui::TextStyle& style, float radius = theme::kRadius);

struct KeySlots {
  Widget root;
  /// For each slot, from the left: its key, which starts hidden, and its empty look.
  std::vector<Ref<GameObject>> filled, empty;
};
/// A slot for each of the keys that open the chest room.
KeySlots AddKeySlots(Widget parent, std::string name);

struct Bar {
  Widget root;
  ImageWidget fill;  ///< Set its `fillAmount`.
};
Bar AddBar(Widget parent, std::string name, Vec2 size, const theme::Tone& tone = theme::kGreen);

struct ButtonLook {
  std::string label{};  ///< A code. The label is the part "Label".
  std::string icon{};
  theme::Tone tone = theme::kGreen;
  Vec2 size = theme::kButton;
  /// Paid for with a video: it carries the badge, and shines when that is switched on.
  bool video = false;
};
/// Presses in, and acts once on a double tap. Its own scale is left to its behaviours. Its part "Content" is
/// the row that holds the icon and the label, and takes more.
ButtonWidget AddButton(Widget parent, std::string name, const ButtonLook& look);
ButtonWidget AddIconButton(Widget parent, std::string name, const std::string& icon,
                           const theme::Tone& tone = theme::kBlue);
/// Just words, for the choice that is not being offered: "No thanks".
ButtonWidget AddTextButton(Widget parent, std::string name, const std::string& code,
                           const ui::TextStyle& style = theme::kBody);
/// A button that looks like nothing; whatever is added to its part "Body" presses in.
ButtonWidget AddBareButton(Widget parent, std::string name, Vec2 size);
/// The video icon, or a ticket while the player can pay with one.
Widget AddVideoBadge(Widget parent, float size);

/// Closed, and filling its parent.
WindowWidget AddWindow(Widget parent, std::string name);

struct Popup {
  WindowWidget window;
  LayoutWidget body;
};
/// A closed window in which a titled card springs up over a dimmed screen. If `closable`, a button called
/// "<name>Close" and the back key close it.
Popup AddPopup(Widget parent, const std::string& name, const std::string& titleCode, bool closable = true,
               const theme::Tone& tone = theme::kBlue);

}  // namespace toepoke
