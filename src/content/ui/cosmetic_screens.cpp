/*
 * Builds the interface for the looks that defenders can wear: a notice on the overlay layer, and a
 * popup room opened by a button in the main menu. The functions create widgets and hand them to
 * view components, which are left to show, hide and fill them. The room's frame is made at once,
 * its slots on the first opening, and a slot's locked graphic later still, when its silhouette is
 * shown.
 */
#include "content/ui/cosmetic_screens.h"

#include "content/opponents/cosmetics.h"
#include "content/sound/game_sounds.h"
#include "content/ui/celebration.h"
#include "content/ui/main_menu.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/scene_views.h"
#include "opponents/cosmetics/enemy_cosmetic_views.h"
#include "ui/effects/looping_motion.h"

namespace toepoke {
namespace {

using namespace theme;

const Vec2 kSlotSize{256, 312};

/// Builds its template when it is first shown, which most runs never need.
class BuildWhenShown : public Component {
 public:
  explicit BuildWhenShown(Template recipe) : _recipe(std::move(recipe)) {}

 private:
  // Awake waits until the object is active, so the template stays unbuilt for as long as the
  // silhouette is inactive.
  void Awake() override { Instantiate(_recipe, transform()); }

  Template _recipe;
};

void AddSlot(Widget shelf, const Cosmetic& cosmetic) {
  const Widget slot = AddBox(shelf, cosmetic->enemyCosmeticName).Size(kSlotSize);
  auto& view = slot.Add<EnemyCosmeticItemView>();
  view.EnemyCosmeticConfig = cosmetic;
  view.sound = slot.object().AddChild("Jingle").AddComponent<SoundPlayer>();
  view.sound->alternativeSounds = {ClipOf(Sfx::Unlock)};
  view.unlocked = AddPanel(slot, "Unlocked", kBlue, 32);
  const Widget lockedPanel = AddPanel(slot, "Locked", kSlate, 32);
  AddIcon(lockedPanel, "lock", 64).At(ui::kTopRight, {-8, -10});
  view.lockedBG = lockedPanel;

  auto& picture = AddBox(slot, "Preview").Fill({0, 60, 0, 4}).Add<ui::ModelView>();
  GameObject& stage = picture.CreateStage({0, 1.6f, -10}, {0, 0, 0}, 23);
  view.previewPivot = stage.AddChild("Pivot").transform();
  // Made inactive before BuildWhenShown goes on it below; on an active object the locked graphic
  // would be built along with the slot.
  view.locked = stage.AddChild("Silhouette").SetActive(false);
  view.locked->transform().localEulerAngles(cosmetic->uiRotation);
  view.locked->AddComponent<BuildWhenShown>(cosmetic->lockedGraphic);

  view.zoneText = AddText(slot, "Zone", "", kCaption).At(ui::kBottom, {0, 22});
  view.unlockedParticle = ui::AddParticles(slot, "Sparkles", Sparkles(), ui::Icon("sparkle"));
}

WindowWidget AddRoom(Widget parent) {
  constexpr int kColumns = 3;
  const Popup room = AddPopup(parent, "CosmeticRoom", "COSMETIC_ROOM");
  // Room for three rows of three: 768 by 936 for the slots, plus two gaps each way. A tenth
  // cosmetic would need a fourth row, which this size does not allow for.
  const Widget page = AddBox(room.body, "Page").Size(kSlotSize * 3.f + 2 * kSmallGap);
  const Widget shelf = AddBox(page, "Shelf").With<ui::StillBackdrop>().Hidden();
  auto& grid = shelf.Add<ui::GridLayoutGroup>();
  grid.columns = kColumns;
  grid.cellSize = kSlotSize;
  grid.spacing = Vec2(kSmallGap);
  auto& view = page.Add<SelectEnemyCosmeticPage>();
  view.shelf = shelf;
  view.container = shelf;
  // Its slots, each with a stage of its own, are built when it first opens: many players never open it.
  room.window->BuildOnFirstOpening([shelf] {
    // The shelf handle is captured by value, because this runs after AddRoom has returned.
    for (const Cosmetic& cosmetic : Cosmetics()) AddSlot(shelf, cosmetic);
  });
  // Wraps the hint to the width of the grid, so the page must have its size first.
  AddParagraph(room.body, "COSMETIC_HINT", page.rect().size().x);
  return room.window;
}

}  // namespace

void AddCosmeticNotice(GameUi& ui) {
  const Widget root = AddBox(ui.overlay, "CosmeticNotice").Size({900, 200}).At(ui::kTop, {0, -170});
  root.rect().transform().localScale(0.85f);
  const Widget notice = AddBox(root, "Notice");
  // The confetti is for any fall, but is seen only while the notice around it is.
  auto& confetti = root.Add<EnemyCosmeticConfettiView>();
  confetti.ps = ui::AddParticles(notice, "Confetti", Confetti());
  confetti.confetti = confetti.ps->gameObject().SetActive(false);

  const Widget banner = AddBox(notice, "Banner");
  AddRibbon(banner, "Ribbon", "COSMETIC_UNLOCKED", kPurple);
  auto& view = root.Add<EnemyCosmeticNotificationView>();
  view.notificationText = notice;
  view.text = banner;
  // Scaled to nothing, the ribbon stays out of sight until something raises the scale of `banner`,
  // which the view holds as `text`.
  banner.rect().transform().localScale(0);
}

void AddCosmeticRoom(GameUi& ui) {
  const Ref<GUI::Window> room = AddRoom(ui.popups);
  const ButtonWidget button = AddRoomButton(ui, "CosmeticRoomButton", "cowboy_hat", "COSMETIC_ROOM");
  button->onClick.Add(room, [room] { room->Open(); });

  const Widget bubble = AddPanel(button, "Bubble", kRed, 28).Size({56, 62}).At(ui::kTopRight, {16, 18});
  AddText(bubble.Part("Face"), "Mark", "!", kCaption);
  bubble.Add<UIScalingAnimation>(1.2f, 0.5f);

  // Put on the button's parent, so that hiding the button through `buttonContainer` does not
  // switch off the view itself.
  auto& view = button->transform().parent()->gameObject().AddComponent<EnemyCosmeticRoomButton>();
  view.buttonContainer = button;
  view.enemyCosmeticRoomButton = button;
  view.notificationBubble = bubble;
}

}  // namespace toepoke
