/*
 * Opens and closes windows through their canvas groups and passes the per-frame call down from
 * window to window. Each window subscribes to the nearest one above it, so closing an outer window
 * also stops the updates of those inside. SingleWindowGroup hears Opened and closes the others.
 */
#include "framework/windows/window.h"

#include <utility>

namespace toepoke {

void CanvasGroupExtensions::SetActive(ui::CanvasGroup& canvasGroup, bool isActive) {
  canvasGroup.alpha = isActive ? 1 : 0;
  canvasGroup.interactable = isActive;
  canvasGroup.blocksRaycasts = isActive;
}

namespace GUI {

void Window::Init(UpdateManager* updateManager) {
  // A second Init must not subscribe the window again.
  if (std::exchange(_initialized, true)) return;
  canvasGroup();
  // Searching from the parent keeps the window from finding itself.
  const Ref<Transform> parent = transform().parent();
  if (const Ref<Window> above = parent ? parent->gameObject().GetComponentInParent<Window>() : nullptr) {
    above->Subscribe(this);
  } else if (updateManager) {
    updateManager->Subscribe(this);
  }
}

void Window::Open() {
  BuildNow();
  SetActive(true);
  _openedEvent.Invoke(*this);
}

bool Window::BuildNow() {
  // Emptied before it runs, so that an Open made from within the build does not start it again.
  const std::function<void()> build = std::exchange(_build, {});
  if (build) BuildInPlace(build);
  return static_cast<bool>(build);
}

void Window::Close() {
  // Without this check, CloseAllBut would raise Closed for windows that were shut already.
  if (!IsActive()) return;
  SetActive(false);
  _closedEvent.Invoke(*this);
}

Window& Window::SetActive(bool isActive) {
  CanvasGroupExtensions::SetActive(canvasGroup(), isActive);
  if (const auto raycaster = GetComponent<ui::GraphicRaycaster>()) raycaster->enabled(isActive);
  return *this;
}

ui::CanvasGroup& Window::canvasGroup() const {
  if (!_canvasGroup) _canvasGroup = gameObject().GetOrAddComponent<ui::CanvasGroup>();
  return *_canvasGroup;
}

void Window::UpdateCallback() {
  if (IsActive()) _updateListeners.CallOldestFirst();
}

}  // namespace GUI

void SingleWindowGroup::Awake() {
  for (Transform* child : transform().children()) {
    const auto window = child->gameObject().GetComponent<GUI::Window>();
    if (window && child->gameObject().activeSelf()) _windows.push_back(window);
  }
  _windows.insert(_windows.end(), additionalWindows.begin(), additionalWindows.end());
  for (const Ref<GUI::Window>& window : _windows) {
    if (window) window->Opened().Add(this, &SingleWindowGroup::CloseAllBut);
  }
}

void SingleWindowGroup::CloseAllBut(GUI::Window& opened) {
  for (const Ref<GUI::Window>& window : _windows) {
    if (window && window.get() != &opened) window->Close();
  }
}

}  // namespace toepoke
