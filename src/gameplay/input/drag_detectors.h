#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/pointer.h"
#include "model/listeners.h"

namespace toepoke {

class Contexts;
struct InputConfig;

/// The virtual joystick. Its centre is where the finger came down and trails a finger that goes on, so that
/// turning round is always a short move. A level begins with the finger lifted: one held through a load
/// steers nothing until it comes down again.
class DirectionInputDetector : public Behaviour,
                               public ui::IPointerDownHandler,
                               public ui::IPointerUpHandler,
                               public ui::IDragHandler,
                               public IAnyLevelLoadingListener {
 public:
  void Init(Contexts& contexts, InputConfig& inputConfig);
  static constexpr auto kInjectionMethod = &DirectionInputDetector::Init;

  void OnPointerDown(ui::PointerEvent& event) override;
  void OnPotentialDrag(ui::PointerEvent& event) override { event.useDragThreshold = false; }
  void OnDrag(ui::PointerEvent& event) override;
  void OnPointerUp(ui::PointerEvent&) override;
  void OnAnyLevelLoading(MetaEntity&, const Task<>&) override { Lift(); }

 private:
  void Lift();

  Contexts* _contexts = nullptr;
  const InputConfig* _inputConfig = nullptr;
  Vec2 _referencePosition{0};
};

/// Reports how far the finger moves, which starts play and bends a ball in the air.
class DragInputDetector : public Behaviour, public ui::IDragHandler {
 public:
  void Init(Contexts& contexts) { _contexts = &contexts; }
  static constexpr auto kInjectionMethod = &DragInputDetector::Init;

  void OnDrag(ui::PointerEvent& event) override;

 private:
  Contexts* _contexts = nullptr;
};

}  // namespace toepoke
