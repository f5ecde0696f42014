#pragma once

#include <map>

#include "content/ui/widgets.h"
#include "model/game_state.h"

namespace toepoke {

class Scene;

/// The game's one canvas while its scene is being built. The layers are listed bottom first. Those not said
/// to cover the screen keep inside the safe area and above the ad banner.
class GameUi {
 public:
  explicit GameUi(Scene& scene);

  /// The window that is open in exactly this state, made on first use and shared by all who add to it.
  WindowWidget screen(GameState state);

  Widget canvas;
  /// The whole screen: where the finger plays the ball.
  Widget touch;
  /// The whole screen: flashes and vignettes.
  Widget underlay;
  /// The parent of every state's window.
  Widget screens;
  /// Shown in every state: hints and flying words.
  Widget overlay;
  /// For windows that are not states.
  Widget popups;
  /// The currencies, along the top. They make way during play.
  Widget topBar;
  /// Coins and keys on their way to the top bar.
  Widget flights;
  /// The whole screen: what hides a level load.
  Widget cover;

  Counter coins;
  Counter gems;
  KeySlots keys;

 private:
  std::map<GameState, WindowWidget> _windows;
};

}  // namespace toepoke
