#pragma once

#include "engine/scene/behaviour.h"
#include "model/contexts.h"

namespace toepoke {

/// Holds the window of its object open while a level loads.
class LoadingWindow : public Behaviour, public IAnyLevelLoadingListener {
 public:
  void Init(Contexts& contexts);
  static constexpr auto kInjectionMethod = &LoadingWindow::Init;
  void OnAnyLevelLoading(MetaEntity&, const Task<>& task) override;

 private:
  Task<> ShowUntilLoaded();

  Contexts* _contexts = nullptr;
  Task<> _showing;
};

}  // namespace toepoke
