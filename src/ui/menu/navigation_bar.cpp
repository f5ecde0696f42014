/*
 * Runs the main menu's row of tabs. A tap, or OpenTab, ends in OnToggleValueChanged, which marks
 * the tab and then replaces the menu state. That change comes back through the state listener,
 * which finds the tab already active and stops there. A state set elsewhere enters by the listener
 * and only marks its tab, with no second request for a panel. Inject must run before any tab is
 * opened, because the contexts and ads pointers are null until then.
 */
#include "ui/menu/navigation_bar.h"

#include "engine/tween/transform_tweens.h"
#include "framework/localization/localize_label.h"
#include "framework/windows/window.h"
#include "services/kit/marlet_pennon.h"
#include "ui/menu/menu_panels.h"

namespace toepoke {

void NavigationTab::Awake() {
  toggle().onValueChanged.Add(this, &NavigationTab::SetTabActive);
  SetTabActive(false);
}

void NavigationTab::Initialize(const std::string& tabName, bool isUnlocked) {
  title->text(tabName);
  // A localised label takes the name as its code, and this comes second so that it replaces the
  // plain text.
  if (const auto localized = title->GetComponent<LocalizeLabel>()) localized->SetLocalizedText(tabName);
  SetUnlockedState(isUnlocked);
}

void NavigationTab::SetUnlockedState(bool isUnlocked) {
  // The flag starts out false, so a first call with false returns here and leaves the toggle and
  // both objects as the scene has them.
  if (std::exchange(_isUnlocked, isUnlocked) == isUnlocked) return;
  toggle().interactable = isUnlocked;
  unlockedState->SetActive(isUnlocked);
  lockedState->SetActive(!isUnlocked);
}

void NavigationTab::SetTabActive(bool active) {
  // Mark calls this on every tab, and the tab's own toggle calls it too. The early return lets
  // only tabs that really change animate.
  if (std::exchange(_isActive, active) == active) return;
  Transform& icon = image->transform();
  _sequence.Kill();
  // The shrinking tween is not kept in `_sequence`, so it has to be killed through the icon, or it
  // would pull against a new swell.
  KillTweens(icon);
  if (active) {
    // The icon dips to 0.9 and then grows to 1.25, 0.4 seconds in all.
    _sequence = Sequence(*this)
                    .Append(ScaleTo(icon, 0.9f, 0.15f).Ease(Ease::OutSine))
                    .Append(ScaleTo(icon, 1.25f, 0.25f).Ease(Ease::OutBack));
  } else {
    ScaleTo(icon, 1, 0.15f);
  }
  if (activeState) activeState->SetActive(active);
}

void NavigationBarSelection::Animate(Ref<Transform> targetTransform, bool leftArrowEnabled,
                                     bool rightArrowEnabled) {
  StartRoutine(Slide(targetTransform, leftArrowEnabled, rightArrowEnabled));
}

// The arguments are taken by value because the routine resumes after its caller has returned.
Routine NavigationBarSelection::Slide(Ref<Transform> target, bool leftArrowEnabled, bool rightArrowEnabled) {
  co_await NextFrame();
  // Calls made in the same frame each get here, and killing the earlier move leaves a single tween
  // on the marker.
  KillTweens(transform());
  MoveXTo(transform(), target->position().x, Duration).Ease(Ease);
  LeftArrow->SetActive(leftArrowEnabled);
  RightArrow->SetActive(rightArrowEnabled);
}

void NavigationBar::Inject(Contexts& contexts, MarletAdService& ads) {
  _contexts = &contexts;
  _marletAds = &ads;
  contexts.meta.CreateEntity(this)->AddAnyMainMenuV2StateListener(this);
}

void NavigationBar::Awake() {
  for (const NavigationSet& set : navigationSets) {
    ui::Toggle& toggle = set.tab->toggle();
    if (!toggle.group) toggle.group = GetComponent<ui::ToggleGroup>();
    // The tab is captured by value, as the loop's `set` is gone by the time of a tap.
    toggle.onValueChanged.Add(this, [this, tab = set.tab](bool value) { OnToggleValueChanged(tab, value); });
    set.tab->Initialize(set.Name, true);
  }
}

void NavigationBar::Start() {
  const auto first = std::find_if(navigationSets.begin(), navigationSets.end(),
                                  [](const NavigationSet& set) { return set.ActivateOnStart; });
  // The first set marked to start is opened; with none marked, no tab is opened here.
  if (first != navigationSets.end()) OpenTab(static_cast<int>(first - navigationSets.begin()));
}

bool NavigationBar::CheckIndex(int index) const {
  const bool inRange = index >= 0 && index < std::ssize(navigationSets);
  if (!inRange) Log::Error("Tab index {0} is out of range", index);
  return inRange;
}

void NavigationBar::OpenTab(int index) {
  if (!CheckIndex(index)) return;
  Show();
  // Goes the way of a tap, so opening the active tab shows the bar but requests no panel.
  OnToggleValueChanged(navigationSets[index].tab, true);
}

void NavigationBar::OnToggleValueChanged(Ref<NavigationTab> tab, bool value) {
  // Only a toggle that turns on chooses a tab; the one that turns off in exchange is ignored.
  if (!value || tab == _activeTab) return;
  // Mark comes first: it sets `_activeTab`, by which the state listener knows that this change is
  // its own.
  if (const NavigationSet* set = Mark(tab)) ShowMainMenuPanel(*_contexts, *_marletAds, set->mainMenuState);
}

void NavigationBar::OnAnyMainMenuV2State(MetaEntity&, MainMenuV2State value) {
  // The first set with this state is taken, so the sets need states that differ.
  const auto set = std::ranges::find(navigationSets, value, &NavigationSet::mainMenuState);
  const Ref<NavigationTab> tab = set == navigationSets.end() ? nullptr : set->tab;
  // Otherwise the tab that was active would stay lit, and ignore its next tap.
  if (tab != _activeTab) Mark(tab);
}

const NavigationSet* NavigationBar::Mark(Ref<NavigationTab> tab) {
  // With no new tab to take over, the old toggle is switched off by hand, and the loop below dims
  // its tab.
  if (_activeTab && !tab) _activeTab->toggle().SetIsOnWithoutNotify(false);
  _activeTab = tab;
  // A tab opened from code must be on too, or the toggle of the one before would ignore its next tap.
  if (tab) tab->toggle().SetIsOnWithoutNotify(true);
  const NavigationSet* marked = nullptr;
  for (size_t i = 0; i < navigationSets.size(); ++i) {
    const NavigationSet& set = navigationSets[i];
    set.tab->SetTabActive(set.tab == tab);
    if (set.tab != tab) continue;
    // The arrows tell whether there is a neighbour: of three tabs, the first gets only the right
    // arrow, the middle one both, the last only the left.
    selection->Animate(tab->transform(), i > 0, i + 1 < navigationSets.size());
    marked = &set;
  }
  return marked;
}

void NavigationBar::SetInteractable(bool active) {
  for (const NavigationSet& set : navigationSets) {
    if (set.tab->isUnlocked()) set.tab->toggle().interactable = active;
  }
}

void NavigationBar::SetUnlockedState(int index, bool isUnlocked) {
  if (CheckIndex(index)) navigationSets[index].tab->SetUnlockedState(isUnlocked);
}

void NavigationBar::Show() { SetVisible(true); }

void NavigationBar::Hide(bool clean) {
  if (clean) _activeTab = nullptr;
  SetVisible(false);
}

void NavigationBar::SetVisible(bool visible) {
  SetInteractable(visible);
  GetComponent<ui::Canvas>()->enabled(visible);
  CanvasGroupExtensions::SetActive(*GetComponent<ui::CanvasGroup>(), visible);
  gameObject().SetActive(visible);
}

void NavigationBarHeightAdjuster::Start() {
  // Adds to the height saved in Awake, not to the current one: from 20, a banner gives 20 + 170 =
  // 190.
  rectTransform().SetAnchoredY(_defaultAnchoredPositionY +
                               (MarletPennon::IsBannerAvailable() ? bannerHeight : 0));
}

}  // namespace toepoke
