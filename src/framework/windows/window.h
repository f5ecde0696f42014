#pragma once

#include <functional>
#include <vector>

#include "engine/ui/canvas.h"
#include "framework/events/better_event.h"
#include "framework/events/update_manager.h"

namespace toepoke {

namespace CanvasExtensions {
inline bool IsVisible(const ui::CanvasGroup& canvasGroup) { return canvasGroup.alpha > 0; }
}  // namespace CanvasExtensions

namespace CanvasGroupExtensions {
/// Opaque and touchable, or neither.
void SetActive(ui::CanvasGroup& canvasGroup, bool isActive);
}  // namespace CanvasGroupExtensions

namespace GUI {

/// The unit in which the interface is shown and hidden. Its object stays active; the window is open exactly
/// while its canvas group's alpha is above 0. To build one closed, call `SetActive(false)`.
class Window final : public Behaviour, public IUpdateable {
 public:
  /// Joins the nearest window above it, or else the update manager, for the per-frame call.
  void Init(UpdateManager* updateManager);
  static constexpr auto kInjectionMethod = &Window::Init;

  /// Raises `Opened` even when it was open already.
  void Open();
  /// Runs `build` at the first `Open`, before the window shows and raises `Opened`, so that what it builds
  /// wakes closed and hears that opening as if it had been there all along. A screen that a player may never
  /// open costs nothing until then.
  void BuildOnFirstOpening(std::function<void()> build) { _build = std::move(build); }
  /// Runs what waits for the first opening now, if anything does, and says whether something did.
  bool BuildNow();
  /// Does nothing unless it is open.
  void Close();
  bool IsActive() const { return CanvasExtensions::IsVisible(canvasGroup()); }
  /// Shows or hides it without raising anything.
  Window& SetActive(bool isActive);

  BetterEvent<Window&>& Opened() { return _openedEvent; }
  BetterEvent<Window&>& Closed() { return _closedEvent; }

  /// That of its own object, added if it has none.
  ui::CanvasGroup& canvasGroup() const;

  void Subscribe(Ref<IUpdateable> updateListener) { _updateListeners.Subscribe(updateListener); }
  void Unsubscribe(Ref<IUpdateable> updateListener) { _updateListeners.UnSubscribe(updateListener); }
  /// Passes the call on to its listeners while it is open.
  void UpdateCallback() override;

 private:
  mutable Ref<ui::CanvasGroup> _canvasGroup;
  UpdateList _updateListeners;
  BetterEvent<Window&> _openedEvent;
  BetterEvent<Window&> _closedEvent;
  std::function<void()> _build;
  bool _initialized = false;
};

}  // namespace GUI

/// Keeps at most one window open among its additional ones and those of the children active when it wakes.
class SingleWindowGroup : public Behaviour {
 public:
  std::vector<Ref<GUI::Window>> additionalWindows;

 private:
  void Awake() override;
  void CloseAllBut(GUI::Window& opened);

  std::vector<Ref<GUI::Window>> _windows;
};

}  // namespace toepoke
