#pragma once

#include <vector>

#include "engine/scene/behaviour.h"

namespace toepoke {

/// The currency bar. It rides above the zone-reward window, and vanishes during penalties and free kicks.
class TopBar : public Behaviour {
 public:
  std::vector<Ref<GameObject>> coinsLabel;
  /// Its place when it started.
  Ref<Transform> firstParent;
  int childIndex = 0;

  void ShowCoinsLabel();
  /// Moves the bar on top of the zone-reward window.
  void ReorderHierarchy();
  /// Moves it back to where it started.
  void Hide();
  void HandlePenalty(bool start);
  void HandleFreekick(bool start);

 private:
  void OnEnable() override;
  void Start() override;
};

/// Marks a main-menu button that hides by deactivating its first child instead of itself, as the buttons of
/// the trophy, achievement and cosmetics rooms do.
class IRoomButton {
 public:
  virtual ~IRoomButton() = default;
};

/// Stacks its visible children from the top down, once, a frame after it starts.
class MainMenuButtonPositioner : public Behaviour {
 public:
  float gapBetweenButtons = 0;
  float startHeight = 0;

 private:
  void Start() override { StartRoutine(PlaceButtons()); }
  Routine PlaceButtons();
};

class RetryButton : public Behaviour {
 public:
  /// The click handler of a retry control.
  void OnLevelRetry();
};

/// Stores the device's country, from which the leaderboards pick the player's flag.
class PlayerCountryGetter : public Behaviour {
 private:
  void Awake() override;
};

}  // namespace toepoke
