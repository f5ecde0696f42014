#pragma once

#include "framework/pools/pooled_effects.h"
#include "model/contexts.h"

namespace toepoke {

namespace GUI {
class Window;
}

/// Keeps the label of its object at the round's score.
class IngameScoreLabel : public Behaviour, public IAnyRoundScoreListener {
 public:
  void Inject(Contexts& contexts);
  void OnAnyRoundScore(MetaEntity&, int value) override;
};

/// Shows each gain of points as a pop-up beneath its object.
class ScoreChangeLabel : public Behaviour, public IAnyScoreChangedListener {
 public:
  /// Has a label on it or beneath it, and returns itself to the pool.
  Template prefab;

  void Init(Contexts& contexts, IObjectPoolService& poolService);
  static constexpr auto kInjectionMethod = &ScoreChangeLabel::Init;
  void OnAnyScoreChanged(MetaEntity&, int amount, ScoreChangeReason) override;

 private:
  IObjectPoolService* _poolService = nullptr;
};

/// A pop-up's short life: its label springs up, drifts upwards and fades, and then it goes back to the pool.
class ScorePopUp : public SelfDespawning {
 public:
  void OnEnable() override;
};

/// Writes the round's score into the label of its object when the window around it opens, and hides the label
/// after an out or a time-out.
class ScoreLabel : public Behaviour {
 public:
  bool usePrefix = true;

  void Init(Contexts& contexts);
  static constexpr auto kInjectionMethod = &ScoreLabel::Init;
  void WindowOpned(GUI::Window& window);

 private:
  Contexts* _contexts = nullptr;
};

/// Marks one of two rival goal effects, of which remote configuration keeps one.
class ScoreVFXABTestDestroyer : public Behaviour {
 public:
  bool isV2 = false;

  void Awake() override;
};

}  // namespace toepoke
