#include "gameplay/levels/loading_window.h"

#include "framework/windows/window.h"

namespace toepoke {

void LoadingWindow::Init(Contexts& contexts) {
  _contexts = &contexts;
  contexts.meta.CreateEntity(this)->AddAnyLevelLoadingListener(this);
  GetComponent<GUI::Window>()->Close();
}

void LoadingWindow::OnAnyLevelLoading(MetaEntity&, const Task<>&) {
  if (_showing.IsCompleted()) _showing = ShowUntilLoaded();
}

Task<> LoadingWindow::ShowUntilLoaded() {
  GetComponent<GUI::Window>()->Open();
  // A load can hand over to another, as a failed one does, so this follows the marker rather than one task.
  co_await Until([this] { return !_contexts->meta.hasLevelLoading(); });
  GetComponent<GUI::Window>()->Close();
}

}  // namespace toepoke
