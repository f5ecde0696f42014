#pragma once

#include "content/ui/widgets.h"
#include "engine/platform/screen.h"
#include "engine/scene/scene.h"
#include "framework/remote_config/remote.h"
#include "support/match_test.h"

namespace toepoke {

/// The running game, with room for a test's own widgets on top of it.
class UiTest : public MatchTest {
 protected:
  UiTest() {
    Boot();
    // The switch panel holds every switch at its state of the start, and these tests change remote values as
    // they go; without it, the switches follow them again.
    Destroy(FindObject("FeaturesDebugPanel"));
    RunSeconds(1);
  }

  /// Runs `build` on a new canvas, which is injected and woken afterwards.
  void Build(const std::function<void(Widget)>& build) {
    DontDestroyOnLoad(*Instantiate(Template("TestCanvas", [&](GameObject& root) {
      ui::RectOf(root).size(ui::kReferenceSize);
      root.AddComponent<ui::Canvas>().sortingOrder = 50;
      build(root);
    })));
  }
  static ButtonWidget AddPlainButton(Widget parent, std::string name) {
    return AddBox(parent, std::move(name)).Size(Vec2(200)).With<ui::Button>();
  }
};

}  // namespace toepoke
