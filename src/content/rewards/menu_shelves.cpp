/*
 * Fills two menu pages with shelves of slowly turning models, one for trophies and one for
 * cosmetics. Both go the same way: AddShelf lays out the grid, AddSlot makes a panel for each
 * item, and a view on that panel gets the item's config, its caption and the pivot for its model.
 * The caption starts empty and no model is placed here; the views have what they need for both.
 * Each call adds a whole new shelf, so a page should be filled once.
 */
#include "content/opponents/cosmetics.h"
#include "content/rewards/rewards.h"
#include "content/rewards/trophies.h"
#include "content/ui/celebration.h"
#include "engine/ui/layout.h"
#include "engine/ui/scene_views.h"
#include "ui/effects/looping_motion.h"
#include "ui/menu/bottom_menu_views.h"
#include "ui/windows/window_reactions.h"

namespace toepoke {
namespace {

using namespace theme;

const Vec2 kSlot{300, 300};
constexpr int kColumns = 3;

/// A grid of nine slots over a line that says how to fill it.
Widget AddShelf(Widget page, const std::string& hintCode) {
  const LayoutWidget column = AddColumn(page, "Column", kGap).At(ui::kTop);
  // Three cells and the two gaps between them, each way: 900 plus two gaps. More than nine items
  // would need a fourth row and a taller box.
  const Widget shelf = AddBox(column, "Shelf").Size(kSlot * float(kColumns) + Vec2(kGap * (kColumns - 1)));
  auto& grid = shelf.Add<ui::GridLayoutGroup>();
  grid.columns = kColumns;
  grid.cellSize = kSlot;
  grid.spacing = Vec2(kGap);
  const Widget hint = AddPill(column, "Hint");
  AddParagraph(hint, hintCode, kColumns * kSlot.x, kCaption);
  // The shelf fades in a little after its page opens, and sparkles as it does.
  shelf.With<ui::CanvasGroup>().Add<ActivateGroupOnWindowOpenClose>().delayOpen = 0.1f;
  ui::AddParticles(page, "Sparkles", Sparkles(), ui::Icon("sparkle"))
      .gameObject()
      .AddComponent<ParticleOnWindowOpen>();
  return shelf;
}

/// A panel with a floor, a turning model and its zone underneath.
Ref<ui::Text> AddSlot(Widget shelf, const std::string& name, const Tone& tone, Transform*& pivot, Vec3 camera,
                      Vec3 target, float fov) {
  // Gives back the caption and sets pivot to the turntable. The callers reach the panel through
  // the caption's parent, so the caption must stay a direct child of the slot.
  const Widget slot = AddPanel(shelf, name, tone, 36).Size(kSlot);
  AddImage(slot.Part("Face"), "Floor", ui::Rounded(ui::kFullyRound), WithAlpha(kInk, 0.35f))
      .Size({220, 44})
      .At(ui::kBottom, {0, 78});
  auto& picture = AddBox(slot, "Picture").Fill({0, 64, 0, 6}).Add<ui::ModelView>();
  GameObject& stage = picture.CreateStage(camera, target, fov);
  // Only the turntable under the stage rotates, at 30 a step on the y axis, while the stage itself
  // stays put.
  pivot = &stage.AddChild("Turntable").AddComponent<Rotate>().transform();
  pivot->gameObject().GetComponent<Rotate>()->amount = {0, 30, 0};
  return AddText(slot, "Zone", "", kCaption).At(ui::kBottom, {0, 32});
}

}  // namespace

void AddTrophyShelf(Widget page) {
  const Widget shelf = AddShelf(page, "TROPHY_HINT");
  for (const Trophy& trophy : Trophies().trophies) {
    Transform* pivot = nullptr;
    const Ref<ui::Text> zone = AddSlot(shelf, trophy->name, kNavy, pivot, {0, 4, -12.5f}, {0, 3.2f, 0}, 30);
    // The view goes on the slot itself, so each slot carries its own config.
    auto& view = zone->transform().parent()->gameObject().AddComponent<TrophyView>();
    view._config = trophy;
    view._description = zone;
    view._spawnPivot = *pivot;
  }
}

// Differs from the trophies in its camera, which stands nearer and has a narrower field of view,
// 23 against 30, aimed close to the model's origin.
void AddChampionShelf(Widget page) {
  const Widget shelf = AddShelf(page, "COSMETIC_HINT");
  for (const Cosmetic& cosmetic : Cosmetics()) {
    Transform* pivot = nullptr;
    const Ref<ui::Text> zone =
        AddSlot(shelf, cosmetic->enemyCosmeticName, kPurple, pivot, {0, 1.5f, -11.5f}, {0, 0.15f, 0}, 23);
    auto& view = zone->transform().parent()->gameObject().AddComponent<ChampionView>();
    view._config = cosmetic;
    view._description = zone;
    view._spawnPivot = *pivot;
  }
}

}  // namespace toepoke
