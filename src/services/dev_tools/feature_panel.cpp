/*
 * Lets features be switched on the device: each gets a row whose stored preference answers in
 * place of the feature's own predicate. Once the remote configuration is ready, Build makes the
 * rows and Init hooks each one into its feature; OnDestroy puts the old predicate back. The panel
 * opens by console command or by a finger held in one corner, and its checkboxes go through
 * OnToggle, which saves the choice at once.
 */
#include "services/dev_tools/feature_panel.h"

#include <cctype>

#include "engine/input/input.h"
#include "engine/platform/console.h"
#include "engine/platform/debug_panels.h"
#include "engine/platform/prefs.h"
#include "engine/platform/screen.h"
#include "framework/remote_config/features.h"
#include "framework/remote_config/remote_configs_loader.h"

namespace toepoke {

// A space goes in only where a capital follows something that is not a capital: "FreeKick" becomes
// "Free Kick", while "MQDebugger" stays whole.
std::string FeatureDebugView::AddSpaces(const std::string& input) {
  const auto isUpper = [](char c) { return std::isupper(static_cast<unsigned char>(c)) != 0; };
  std::string output;
  output.reserve(input.size() * 2);
  for (size_t i = 0; i < input.size(); ++i) {
    if (i > 0 && isUpper(input[i]) && !isUpper(input[i - 1])) output += ' ';
    output += input[i];
  }
  return output;
}

void FeatureDebugView::Init(Feature& feature, std::string featureName) {
  _feature = &feature;
  _featureName = std::move(featureName);
  // Read before the predicate is replaced; afterwards the feature would answer through this row.
  _defaultState = static_cast<bool>(feature);
  // Holds a checked reference and its own copy of the default, so a call made after the row is
  // gone reads none of its members.
  _isEnabledFunc = [self = Ref<FeatureDebugView>(this), fallback = _defaultState] {
    return self ? self->IsEnabled() : fallback;
  };
  _label = AddSpaces(_featureName);
  if (CheckMark) CheckMark->SetActive(IsEnabled());
  _originalFunc = feature.ReplacePredicate(_isEnabledFunc);
}

// With nothing stored, the answer the feature gave at Init counts; a stored number other than 1
// means off.
bool FeatureDebugView::IsEnabled() const {
  return Prefs::GetInt(Key(_featureName), _defaultState ? 1 : 0) == 1;
}

void FeatureDebugView::IsEnabled(bool value) {
  Prefs::SetInt(Key(_featureName), value ? 1 : 0);
  Prefs::Save();
}

void FeatureDebugView::OnToggle() {
  IsEnabled(!IsEnabled());
  if (CheckMark) CheckMark->SetActive(IsEnabled());
}

void FeatureDebugView::OnDestroy() {
  // The switch must not go on asking a row that is gone.
  if (_feature && _originalFunc) _feature->ReplacePredicate(std::move(_originalFunc));
}

void FeaturesDebugPanelView::Awake() {
  HidePanel();
  Console::Register(this, "ShowFeaturesPanel", "Lists the feature switches, to turn them on and off",
                    [this] { ShowPanel(); });
  // Made before the remote configuration has arrived, every row would keep the switch at its default.
  RemoteConfigsLoader::Instance()->SubscribeOnInitFinishedEvent(this, [this] { Build(); });
}

void FeaturesDebugPanelView::Build() {
  if (!Container || !ViewPrefab) return;
  for (const FeatureConfiguration::NamedFeature& named : FeatureManager::Config().Switches()) {
    const Ref<GameObject> row = Instantiate(ViewPrefab, Container->transform());
    row->GetComponent<FeatureDebugView>()->Init(*named.feature, std::string(named.name));
  }
}

std::vector<Ref<FeatureDebugView>> FeaturesDebugPanelView::rows() const {
  return Container ? Container->GetComponentsInChildren<FeatureDebugView>(Inactive::Include)
                   : std::vector<Ref<FeatureDebugView>>{};
}

void FeaturesDebugPanelView::ShowPanel() {
  _isShown = true;
  DebugPanels::Show(this, [this] { Draw(); });
}

void FeaturesDebugPanelView::HidePanel() {
  _isShown = false;
  DebugPanels::Hide(this);
}

bool FeaturesDebugPanelView::isShown() const { return _isShown; }

void FeaturesDebugPanelView::Update() {
  if (_isShown) return;
  const Vec2 corner = Screen::size() * 0.8f;
  const std::vector<Touch>& touches = Input::touches();
  const bool held = !touches.empty() && touches.front().isDown() && touches.front().position.x >= corner.x &&
                    touches.front().position.y >= corner.y;
  if (!held) {
    // The clock restarts on each frame without the touch, so the hold must be unbroken. On a 1000
    // by 2000 screen the corner begins at x 800 and y 1600.
    _time = Time::time();
  } else if (Time::time() - _time >= ShowDelay) {
    ShowPanel();
  }
}

void FeaturesDebugPanelView::Draw() {
  bool open = true;
  if (DebugPanels::Begin("Feature switches", {0.02f, 0.05f}, {0.96f, 0.8f}, &open)) {
    gui::Note("Kept on this device.");
    gui::BeginScroll("Switches", 1);
    for (const Ref<FeatureDebugView>& row : rows()) {
      bool on = row->IsEnabled();
      // The checkbox works on a local copy; OnToggle flips the stored value, which the next draw
      // reads.
      if (gui::Checkbox(row->Label().c_str(), on)) row->OnToggle();
    }
    gui::EndScroll();
    if (gui::WideButton("Close")) open = false;
  }
  DebugPanels::End();
  // Hidden only after End, so the window is finished before its draw callback is withdrawn.
  if (!open) HidePanel();
}

}  // namespace toepoke
