#pragma once

#include <string>
#include <vector>

#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "model/context_systems.h"
#include "model/game_state.h"

namespace toepoke {

class Contexts;
class MarletAdService;

/// One tab of the navigation bar, on an object with a toggle.
class NavigationTab : public ui::Element {
 public:
  /// Swells while the tab is active.
  Ref<ui::Image> image;
  Ref<ui::Text> title;
  Ref<GameObject> unlockedState;
  Ref<GameObject> lockedState;
  /// Optional.
  Ref<GameObject> activeState;

  bool isActive() const { return _isActive; }
  bool isUnlocked() const { return _isUnlocked; }
  ui::Toggle& toggle() const { return *GetComponent<ui::Toggle>(); }

  /// A title that is localised takes `tabName` for its code.
  void Initialize(const std::string& tabName, bool isUnlocked);
  void SetUnlockedState(bool isUnlocked);
  void SetTabActive(bool active);

 private:
  void Awake() override;

  Tween _sequence;
  bool _isActive = false;
  bool _isUnlocked = false;
};

/// The marker that slides under the active tab.
class NavigationBarSelection : public Behaviour {
 public:
  float Duration = 0.25f;
  toepoke::Ease Ease = Ease::OutCubic;
  Ref<GameObject> LeftArrow;
  Ref<GameObject> RightArrow;

  /// Sets off a frame later, when the tabs have been laid out.
  void Animate(Ref<Transform> targetTransform, bool leftArrowEnabled, bool rightArrowEnabled);

 private:
  Routine Slide(Ref<Transform> target, bool leftArrowEnabled, bool rightArrowEnabled);
};

struct NavigationSet {
  std::string Name;
  bool ActivateOnStart = false;
  Ref<NavigationTab> tab;
  MainMenuV2State mainMenuState = MainMenuV2State::Stadium;
};

/// Chooses the main menu's panel. Its object carries a canvas, a canvas group and a toggle group. A panel
/// chosen elsewhere (the chest room, its way out, a panel button) becomes its active tab too, or none.
class NavigationBar : public Behaviour, public IAnyMainMenuV2StateListener {
 public:
  /// From left to right.
  std::vector<NavigationSet> navigationSets;
  Ref<NavigationBarSelection> selection;
  /// Holds the tabs, over the marker.
  Ref<Transform> showAboveSelectionContainer;

  void Inject(Contexts& contexts, MarletAdService& ads);

  Ref<NavigationTab> activeTab() const { return _activeTab; }
  void OpenTab(int index);
  /// Locked tabs stay as they are.
  void SetInteractable(bool active);
  void SetUnlockedState(int index, bool isUnlocked);
  void Show();
  /// With `clean` it forgets the active tab, so that opening that one again counts as a change.
  void Hide(bool clean);

  void OnAnyMainMenuV2State(MetaEntity&, MainMenuV2State value) override;

 private:
  void Awake() override;
  void Start() override;
  void OnToggleValueChanged(Ref<NavigationTab> tab, bool value);
  /// Makes that tab, or none, the active one, and moves the marker under it; returns its set.
  const NavigationSet* Mark(Ref<NavigationTab> tab);
  void SetVisible(bool visible);
  bool CheckIndex(int index) const;

  Ref<NavigationTab> _activeTab;
  Contexts* _contexts = nullptr;
  MarletAdService* _marletAds = nullptr;
};

/// Lifts the bar above the ad banner, if there can be one.
class NavigationBarHeightAdjuster : public ui::Element {
 public:
  static constexpr float bannerHeight = 170;

 private:
  void Awake() override { _defaultAnchoredPositionY = rectTransform().anchoredPosition().y; }
  void Start() override;

  float _defaultAnchoredPositionY = 0;
};

}  // namespace toepoke
