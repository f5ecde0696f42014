/*
 * Packs the kit into one template: its behaviour first, then a canvas sorted at 1000 that takes
 * the screens.
 */
#include "content/kit/kit_object.h"

#include "services/kit/marlet_pennon.h"

namespace toepoke {
namespace {

constexpr int kAboveTheGame = 1000;

}  // namespace

Template MarletPennonTemplate() {
  return Template("MarletPennon", [](GameObject& kit) {
    kit.AddComponent<MarletPennonBehaviour>();
    const Widget canvas = ui::AddRect(kit, "KitCanvas").size(ui::kReferenceSize).gameObject();
    canvas.Add<ui::Canvas>().sortingOrder = kAboveTheGame;
    // Later screens stand above earlier ones, so the debugger can cover even an ad.
    AddPlaceholderAds(canvas);
    AddRewardedInterstitialPopup(canvas);
    AddPrivacyScreen(canvas);
    AddDebugger(canvas);
  });
}

}  // namespace toepoke
