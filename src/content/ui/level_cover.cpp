#include "content/ui/level_cover.h"

#include "content/ui/game_ui.h"
#include "engine/scene/scene.h"
#include "gameplay/levels/loading_window.h"
#include "ui/windows/scene_behaviours.h"
#include "ui/windows/transition_effect_view.h"

namespace toepoke {
namespace {

using namespace theme;

constexpr float kHoleSize = 620;
constexpr float kClosingSeconds = 0.3f;
/// Enough to reach the corners of the tallest screen at any angle.
constexpr float kCurtainSize = 3200;

/// A restart unloads its level at once. This stands in for it behind the iris until that has closed.
class Backdrop : public Behaviour, public IAnyLevelLoadingListener {
 public:
  void Inject(Contexts& contexts) {
    contexts.meta.CreateEntity(*this)->AddAnyLevelLoadingListener(*this);
    Scenes::OnUnloaded().Add(this, [this] { gameObject().SetActive(_isClosing); });
  }

 private:
  void OnAnyLevelLoading(MetaEntity&, const Task<>&) override {
    _isClosing = true;
    After(this, RealSeconds(kClosingSeconds), [this] {
      _isClosing = false;
      gameObject().SetActive(false);
    });
  }

  bool _isClosing = false;
};

/// A curtain with a star-shaped hole.
Widget AddIris(Widget parent, Color color) {
  const Widget iris = AddBox(parent, "Iris").Size(Vec2(kCurtainSize));
  const float reach = (kCurtainSize - kHoleSize) / 2 + 4;
  AddIcon(iris, "star_hole", kHoleSize, color);
  for (const Vec2& side : {ui::kTop, ui::kBottom}) AddImage(iris, "Curtain", {}, color).Dock(side, reach);
  for (const Vec2& side : {ui::kLeft, ui::kRight}) {
    AddImage(iris, "Curtain", {}, color).Dock(side, reach, ui::Insets::Sides(0, reach - 4));
  }
  return iris;
}

void AddWipe(Widget layer) {
  const Widget wipe = AddGroup(layer, "Wipe");
  auto& view = wipe.Add<TransitionEffectView>();
  view.globalCanvas = wipe;
  AddImage(wipe, "Backdrop", {}, kBlue.light).Fill().Hidden().With<Backdrop>();
  view.globalRectTransform = AddIris(wipe, kBlue.base);
  view.image = AddIcon(wipe, "badge", kHoleSize * 1.1f);
  view.disableResetOnStart = true;
  // All is covered within the quarter of a second for which a finished level lingers.
  view.fadeInShapeAnimDuration = kClosingSeconds;
  view.fadeInScaleEase = view.fadeInRotationEase = Ease::OutCubic;
  view.fadeInAlphaDuration = 0.04f;
  view.fadeInArtOffset = 0.14f;
  view.fadeInArtDuration = 0.12f;
  // Enough that a quick swap does not flicker, and little enough that the menu is seen as soon as it takes a
  // tap.
  view.minimumShowTime = 0.15f;
}

/// It is this, not the wipe, that stops touches, so a finger can start to play as soon as the level is there.
void AddLoadingWindow(Widget layer) {
  const Widget window = AddWindow(layer, "LoadingWindow").With<LoadingWindow>().With<BlankControl>();
  AddLabel(window, "MENU_LOADING", kHeading).At(ui::kCenter, {0, -kHoleSize * 0.75f}).With<FadeIn>(0.6f);
}

}  // namespace

void AddLevelCover(GameUi& ui) {
  AddWipe(ui.cover);
  AddLoadingWindow(ui.cover);
}

}  // namespace toepoke
