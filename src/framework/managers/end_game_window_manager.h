#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "model/listeners.h"

namespace toepoke {

class Contexts;

/// After a won level, shows a chain of windows one after the other and then the success screen. Each window
/// hands on by raising the bus's window-close event once, at once if it has nothing to show. A feature adds
/// its window with one line to the list in the content's end-of-zone windows.
class EndGameWindowManager : public Behaviour, public IAnyGameStateListener {
 public:
  /// In chain order. An empty entry is passed over.
  std::vector<Ref<GameObject>> windows;
  int currentWindow = 0;
  Ref<GameObject> gameOverSuccesUI;

  void Inject(Contexts& contexts);
  void OnAnyGameState(MetaEntity& entity, GameState current, GameState previous) override;
  void OpenNewWindow(int index);

 private:
  void Start() override;
  void OnEnable() override;
  void HandleWindowClose();
  void HandleNewLevelStart() {
    currentWindow = 0;
    _isRunning = false;
  }

  bool IsInChain(int index) const { return index >= 0 && index < std::ssize(windows); }
  void ShowSuccessScreen(bool isShown);

  Contexts* _contexts = nullptr;
  /// From the won game over until the last window has had its turn.
  bool _isRunning = false;
  bool _hasShownWindow = false;
};

/// A turn in the chain that only a bonus level fills: there it opens `window`, which hands on when it closes;
/// after any other level it hands on at once. A window may so stand in the chain after one that a bonus level
/// passes over, and show where that one does not.
class BonusLevelChainTurn : public Behaviour {
 public:
  Ref<GameObject> window;

  void Inject(Contexts& contexts) { _contexts = &contexts; }

 private:
  void OnEnable() override;

  Contexts* _contexts = nullptr;
};

}  // namespace toepoke
