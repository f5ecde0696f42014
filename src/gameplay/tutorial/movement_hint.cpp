/*
 * Offers the drag gesture after a spell without input and takes it away again. One system measures
 * the idle time in play and shows the gesture; two others hide it, on new input or on a change of
 * the game state. They share a flag in the game context, which says that this hint has been shown
 * and not yet hidden.
 */
#include "gameplay/tutorial/movement_hint.h"

#include "framework/remote_config/controls.h"
#include "framework/remote_config/features.h"
#include "gameplay/flow/match_queries.h"
#include "gameplay/tutorial/tutorial.h"
#include "model/context_systems.h"

namespace toepoke {
namespace {

class ShowNoInputMovementHintSystem : public ContextSystem {
 public:
  using ContextSystem::ContextSystem;

  void Inject(TutorialManager& tutorialManager) { _tutorialManager = &tutorialManager; }

  void Execute() override {
    const MetaContext& meta = _contexts.meta;
    // Without the flag the gesture would be asked for again on every run, and an overlay that is
    // already open fades out at each request.
    if (!FeatureManager::Config().NoInputMovementHint || _contexts.game.isNoInputMovementHintShown()) return;
    if (!IsInPlay(meta) || IsTutorialLevel()) return;

    const std::optional<float> since = IdleSince();
    const float patience = Remote<NoInputMovementHintConfig>().showAfterSecondsInactive;
    // Both stored times must come from the real-time clock. With a patience of 5 s and the last
    // input at 20, the hint stays away at 24 and comes at 25.
    if (!since || Time::realtimeSinceStartup() - *since < patience) return;
    _tutorialManager->ShowTutorial(TutorialType::Drag8);
    _contexts.game.isNoInputMovementHintShown(true);
  }

 private:
  bool IsTutorialLevel() const {
    const MetaContext& meta = _contexts.meta;
    return meta.hasCurrentStage() && meta.currentStage().value == 0 && meta.hasCurrentLevel() &&
           meta.currentLevel().value == 0;
  }

  // The level's start counts only while no input is recorded. With neither there is nothing to
  // measure from, and no hint comes.
  std::optional<float> IdleSince() const {
    if (_contexts.input.hasLastInputTime()) return _contexts.input.lastInputTime().value;
    if (_contexts.meta.hasLevelStartedTime()) return _contexts.meta.levelStartedTime().value;
    return std::nullopt;
  }

  TutorialManager* _tutorialManager = nullptr;
};

template <class Reactive>
class HideHintSystem : public Reactive {
 public:
  void Inject(TutorialManager& tutorialManager) { _tutorialManager = &tutorialManager; }

 protected:
  using Reactive::Reactive;

 private:
  void Execute(const typename Reactive::Entities&) override {
    // The manager hides whatever gesture is showing, so without this check new input would close
    // gestures that other code had asked for.
    if (!this->_contexts.game.isNoInputMovementHintShown()) return;
    _tutorialManager->HideTutorial();
    this->_contexts.game.isNoInputMovementHintShown(false);
  }

  TutorialManager* _tutorialManager = nullptr;
};

class HideNoInputMovementHintOnInputSystem : public HideHintSystem<InputReactiveSystem> {
 public:
  explicit HideNoInputMovementHintOnInputSystem(Contexts& contexts)
      : HideHintSystem(contexts, InputMatcher::LastInputTime) {}
};

class HideNoInputMovementHintOnGameStateSystem : public HideHintSystem<MetaReactiveSystem> {
 public:
  explicit HideNoInputMovementHintOnGameStateSystem(Contexts& contexts)
      : HideHintSystem(contexts, MetaMatcher::GameState) {}
};

}  // namespace

NoInputMovementHint::NoInputMovementHint(Contexts& contexts) {
  Add<ShowNoInputMovementHintSystem>(contexts);
  Add<HideNoInputMovementHintOnInputSystem>(contexts);
  Add<HideNoInputMovementHintOnGameStateSystem>(contexts);
}

}  // namespace toepoke
