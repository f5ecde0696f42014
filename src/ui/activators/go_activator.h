#pragma once

#include <vector>

#include "engine/scene/behaviour.h"

namespace toepoke {

class Contexts;
class GOActivator;

/// Keeps its object active exactly while every activator on it agrees.
class GOActivatorsController : public Behaviour {
 public:
  void Inject() { _activators = GetComponents<GOActivator>(); }
  /// Also for whoever has changed a fact that an activator reads.
  void UpdateVisibility();

 private:
  std::vector<Ref<GOActivator>> _activators;
};

/// One condition for showing an object. It is checked when the activator starts, and whenever it says so.
class GOActivator : public Behaviour {
 public:
  /// The value that its switch must have, so that one class serves both variants.
  bool activate = true;

  virtual void Inject(Contexts& contexts);
  virtual bool ShouldEnable() const = 0;
  /// Does nothing without a controller on the same object.
  void UpdateVisibility();

 protected:
  void Start() override { UpdateVisibility(); }

  Contexts* _contexts = nullptr;

 private:
  Ref<GOActivatorsController> _controller;
};

/// For an object being built: shows it only while `Activator` agrees. Calls add up.
template <class Activator>
GameObject& ShowWhen(GameObject& object, bool activate = true) {
  object.GetOrAddComponent<GOActivatorsController>();
  object.AddComponent<Activator>().activate = activate;
  return object;
}

}  // namespace toepoke
