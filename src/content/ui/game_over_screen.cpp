/*
 * Puts the fail and success screens into the one window of the GameOver state, and provides pieces
 * to build them from: a dimmed column tied to results, a slot, an offer card and a free tag. The
 * halves share the window's label view, and a column opens for its own list of results.
 */
#include "content/ui/game_over_screen.h"

#include "gameplay/views/state_views.h"
#include "ui/effects/looping_motion.h"
#include "ui/game_over/result_views.h"

namespace toepoke {

using namespace theme;

void AddGameOverScreen(GameUi& ui) {
  const Widget window = ui.screen(GameState::GameOver);
  auto& headlines = window.Add<StageFinishedLabelView>();
  AddFailScreen(window, headlines);
  AddSuccessScreen(ui, window, headlines);
}

LayoutWidget AddResultColumn(Widget window, const std::string& name, std::vector<GameResult> results,
                             Color dim, float delay) {
  const Widget group = AddGroup(window, name).With<OpenOnGameResultView>(std::move(results));
  AddDim(group, dim).With<FadeIn>(delay);
  // The insets go on this inner box and not on the group, so the dim still fills the whole window.
  const Widget room = AddBox(group, "Room").Fill({.bottom = kGap, .top = kTopBarHeight});
  return AddColumn(room, "Column").With<ui::ShrinkToFit>();
}

Widget AddSlot(Widget column, Vec2 size, float delay) {
  return AddBox(column, "Slot").Size(size).With<PopIn>(delay);
}

LayoutWidget AddOfferCard(Widget column, const std::string& name, const std::string& icon,
                          const std::string& title, const std::string& text, float delay) {
  const LayoutWidget card = AddCard(column, name).With<PopIn>(delay);
  card->minSize.x = kCardWidth;
  card->spacing = kSmallGap;
  card->padding = ui::Insets::All(kGap);
  const Widget row = AddRow(card, "Row", kGap);
  AddIcon(row, icon, 150).With<UIScalingAnimation>(1.06f, 0.7f);
  const Widget words = AddColumn(row, "Text", 4);
  AddLabel(words, title, kInkHeading)->maxWidth(560);
  AddParagraph(words, text, 560);
  return card;
}

void AddFreeTag(Widget button) {
  const Widget tag = AddPanel(button.Part("Panel"), "FreeTag", kRed, 28).Size({190, 92});
  AddLabel(tag.At(ui::kTopRight, {28, 44}).Tilt(-8).Part("Face"), "RESULT_FREE", kCaption)->maxWidth(150);
  auto& controller = button.Add<FreeRVInZone1LabelController>();
  // The badge is looked up by name, so the tag suits buttons built with a video badge. The
  // controller gets both the badge and the tag, to swap one for the other.
  controller.adIcon = button.Part("VideoBadge");
  controller.freeLabel = tag.Hidden();
}

}  // namespace toepoke
