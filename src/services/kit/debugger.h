#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/pointer.h"

namespace toepoke {

namespace ui {
class Button;
class CanvasGroup;
class Image;
class Text;
class Toggle;
}  // namespace ui

enum class AppUpdateStatus { SAME_VERSION, TEST_MODE, NEED_UPDATE, UNKNOWN };

/// A remote item with which the publisher lets testers into the debugger.
struct MarletDebuggerConfig {
  bool isAuthorized = false;
  FIELDS(isAuthorized);
};

/// One line of a debugger page. A template fills in the parts that it has.
class DebugWidget : public Behaviour {
 public:
  Ref<ui::Text> label;
  Ref<ui::Text> value;
  Ref<ui::Button> button;
  Ref<ui::Toggle> toggle;
  /// A foldout's body, which takes the widgets after it.
  Ref<GameObject> body;

  /// Reads its value again, if it has a function for it.
  void Refresh();

  std::function<std::string()> valueFunction;
  std::function<bool()> toggleRefresh;
};

/// What the debugger's pages are made of, set by the scene.
struct DebuggerTemplates {
  Template label;
  Template copyToClipboard;
  Template button;
  Template toggle;
  Template foldout;
  Template rowLabel;
};

namespace debugger {

/// One page of the debugger, with the builders that fill it.
class Screen {
 public:
  Screen(std::string title, int orderIndex, Ref<GameObject> parent, const DebuggerTemplates& templates);

  void Label(const std::string& text);
  void Label(const std::string& text, const std::string& value);
  void Label(const std::string& text, std::function<std::string()> value, bool warning = false);
  void CopyToClipboard(const std::string& label, std::function<std::string()> value,
                       std::function<std::optional<std::string>()> textToCopy = {}, bool warning = false);
  void Button(const std::string& label, std::function<void()> action);
  void Toggle(const std::string& label, bool initialValue, std::function<void(bool)> callback,
              std::function<bool()> refresh = {});
  void OpenFoldout(const std::string& title, bool opened = true);
  void CloseFoldout();
  void RowLabel(const std::string& name, const std::vector<std::string>& values);

  void RefreshAll();
  const std::string& title() const { return _title; }
  int orderIndex() const { return _orderIndex; }

  /// The page's picture in its tab, and its colour.
  std::string image;
  Color imageColor{1};
  /// Where the page's widgets go when no foldout is open.
  Ref<GameObject> mainSubScreen;
  const std::vector<Ref<DebugWidget>>& widgets() const { return _widgets; }

 private:
  DebugWidget& Add(const Template& recipe, const std::string& label);

  std::string _title;
  int _orderIndex = 0;
  Ref<GameObject> _parent;
  Ref<GameObject> _currentFoldout;
  const DebuggerTemplates& _templates;
  std::vector<Ref<DebugWidget>> _widgets;
  std::vector<Ref<DebugWidget>> _refreshables;
};

}  // namespace debugger

/// A page that the game adds to the kit's debugger.
class CustomDebugger {
 public:
  virtual ~CustomDebugger() = default;
  /// Whether it is built again each time that it is shown.
  virtual bool ReSetupScreenOnShown() const { return false; }
  virtual std::string GetTitle() const = 0;
  virtual int GetOrderIndex() const = 0;
  virtual void SetupScreen(debugger::Screen& screen) = 0;
};

/// The ad network's page: its state, its two developer switches and its debug information.
class QivDebuggerScreen : public CustomDebugger {
 public:
  static bool IsSdkInitialized();
  static std::optional<std::string> GetExtraParameters();

  bool ReSetupScreenOnShown() const override { return true; }
  std::string GetTitle() const override { return "QIV Debugger"; }
  int GetOrderIndex() const override { return 0; }
  void SetupScreen(debugger::Screen& screen) override;

 private:
  bool _isTestAdsEnabled = false;
  bool _isDebugModeEnabled = false;
};

/// The kit's own page of ads: the formats' states, and what can be tried by hand.
class AdsDebuggerScreen : public CustomDebugger {
 public:
  std::string GetTitle() const override { return "Ads"; }
  int GetOrderIndex() const override { return 1; }
  bool ReSetupScreenOnShown() const override { return true; }
  void SetupScreen(debugger::Screen& screen) override;
};

/// The debugger's window: a tab for each page, and the page that is shown.
class DebuggerCanvas : public Behaviour {
 public:
  DebuggerTemplates templates;
  Ref<GameObject> tabs;
  Ref<GameObject> content;
  Ref<ui::Text> title;
  Ref<ui::Button> closeButton;
  Template tabTemplate;
  /// Shown once the debugger has been open, to open it again.
  Ref<GameObject> accessButton;

  void Open();
  void Close();
  void ShowScreen(size_t index);
  bool isOpen() const { return gameObject().activeSelf(); }
  const debugger::Screen* current() const { return _current.get(); }

 private:
  void Awake() override;
  void Update() override;

  std::vector<std::unique_ptr<CustomDebugger>> _screens;
  std::unique_ptr<debugger::Screen> _current;
  size_t _shown = 0;
  bool _built = false;
};

/// Tells the tester why the debugger stays shut.
class DebuggerRefusalPopup : public Behaviour {
 public:
  Ref<ui::Text> message;
  Ref<ui::Button> closeButton;

  void Show(const std::string& text);

 private:
  void Awake() override;
};

/// Opens the debugger for testers and the publisher's own builds; others see why not.
class Debugger {
 public:
  static constexpr char kNoInternet[] =
      "An error occurred, cannot retrieve data.\nPlease Verify you have access to the internet.";
  static constexpr char kNotInStore[] =
      "The game isn't found in the store, your ID must be added to MarletTune test devices.";
  static constexpr char kVersionTooLow[] =
      "The game version must be higher than the store version or your ID must be added to MarletTune test "
      "devices.";

  static void TryOpen();
  static void OnStatus(AppUpdateStatus status);
  static AppUpdateStatus status();
};

/// The draggable round button that opens the debugger. Dragged, it stays inside its parent.
class BubbleButton : public Behaviour, public ui::IPointerClickHandler, public ui::IDragHandler {
 public:
  static constexpr float MAXSize = 1.5f;
  static constexpr float DistanceHide = -1200;
  static constexpr float DurationLerp = 0.1f;

  bool forceUpsideDown = false;
  Ref<ui::CanvasGroup> canvasGroup;

  void GroupVisibility(bool show);
  void Resize();
  void KeepInsideScreen();
  void EndOfDragBehavior();

  void OnPointerClick(ui::PointerEvent& event) override;
  void OnBeginDrag(ui::PointerEvent& event) override;
  void OnDrag(ui::PointerEvent& event) override;
  void OnEndDrag(ui::PointerEvent& event) override;

 private:
  Routine EndDrag();

  bool _isDragged = false;
  bool _isUsable = true;
  bool _isXRestrict = false, _isYRestrict = false;
};

/// Counts the kit's logged warnings and errors in a badge.
class DebugIssueNumberBadge : public Behaviour {
 public:
  Ref<ui::Text> text;
  Ref<GameObject> badge;
  int counter() const { return _counter; }

 private:
  void Awake() override;
  int _counter = 0;
};

/// Coloured by the rewarded video's state.
class DebugRewardedVideoBadge : public Behaviour {
 public:
  Ref<ui::Image> image;

 private:
  void Update() override;
};

class DebugSpinner : public Behaviour {
 public:
  float speed = 360;

 private:
  void Update() override;
};

/// Keeps its rectangle inside the device's safe area.
class SafeAreaRectTransform : public Behaviour {
 public:
  bool ignoreNotch = false;

 private:
  void Start() override;
};

}  // namespace toepoke
