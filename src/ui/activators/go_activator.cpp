/*
 * Shows an object only while its activators agree; an activator reports a change to their shared
 * controller, which asks the whole list again.
 */
#include "ui/activators/go_activator.h"

namespace toepoke {

void GOActivatorsController::UpdateVisibility() {
  // An empty list agrees, and an empty reference has no say.
  const bool show = std::all_of(_activators.begin(), _activators.end(),
                                [](const Ref<GOActivator>& one) { return !one || one->ShouldEnable(); });
  if (show != gameObject().activeSelf()) gameObject().SetActive(show);
}

void GOActivator::Inject(Contexts& contexts) {
  _controller = GetComponent<GOActivatorsController>();
  _contexts = &contexts;
}

void GOActivator::UpdateVisibility() {
  if (_controller) _controller->UpdateVisibility();
}

}  // namespace toepoke
