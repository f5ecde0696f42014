#pragma once

#include <string>

#include "engine/scene/behaviour.h"
#include "framework/managers/window_manager.h"
#include "model/contexts.h"

// The popups and buttons that sell the magnet and the reinforced ball for a video or a skip ticket.
namespace toepoke {

class GOActivatorsController;
class IStorageService;
class MarletAdService;
namespace GUI {
class Window;
}

/// Closing it switches the magnet off, whoever switched it on.
class MagnetUI : public Kestwin::Window {
 public:
  /// Shown on bonus levels only.
  Ref<GameObject> magnetButton;
  std::string placement;

  void Inject(MarletAdService& adService) { _adService = &adService; }
  void OnGetMagnetClick();
  void PurchaseMade(bool success);
  void CloseWindow() override;

 private:
  void Start() override;

  MarletAdService* _adService = nullptr;
};

/// The game manager opens it after a retry.
class ReinforcedBallUI : public Kestwin::Window {
 public:
  Ref<GameObject> reinforcedBallButton;
  std::string placement;

  void Inject(MarletAdService& adService, Contexts& contexts);
  void OnGetReinforcedBallClick();
  void PurchaseMade(bool success);

 private:
  void Start() override;

  MarletAdService* _adService = nullptr;
  Contexts* _contexts = nullptr;
};

/// An offer that is one button, on its object or beneath it.
class BoosterButton : public Behaviour {
 public:
  void Inject(MarletAdService& adService, Contexts& contexts);
  virtual void OnClick();
  virtual void OnRVComplete(bool success) = 0;

 protected:
  explicit BoosterButton(const char* placement) : _placement(placement) {}
  void Awake() override;

  Contexts* _contexts = nullptr;

 private:
  MarletAdService* _marletAdService = nullptr;
  const char* _placement;
};

/// Opens the window of its object from the start of a bonus level until the first input.
class BonusLevelGameplayMagnetButton : public BoosterButton,
                                       public IAnyGameResultListener,
                                       public IAnyLastInputTimeListener {
 public:
  BonusLevelGameplayMagnetButton() : BoosterButton("GameplayMagnetButton") {}

  void OnRVComplete(bool success) override;
  void OnAnyGameResult(MetaEntity&, GameResult value) override;
  void OnAnyLastInputTime(InputEntity&, float) override;

 private:
  void Awake() override;

  Ref<GUI::Window> _window;
};

/// Opens the window of its object for a few seconds when play resumes after a failure.
class ReinforcedBallGameplayButton : public BoosterButton,
                                     public IAnyGameResultListener,
                                     public IAnyGameStateListener {
 public:
  /// Hidden while the offer is free.
  Ref<GOActivatorsController> rvIcon;
  Ref<GOActivatorsController> skipitIcon;

  ReinforcedBallGameplayButton() : BoosterButton("ReinforcedBallGameplay") {}
  void Inject(MarletAdService& adService, Contexts& contexts, IStorageService& storageService);

  void OnClick() override;
  void OnRVComplete(bool success) override;
  void OnAnyGameResult(MetaEntity&, GameResult value) override;
  void OnAnyGameState(MetaEntity&, GameState current, GameState) override;

 private:
  void Awake() override;
  void FixedUpdate() override;

  IStorageService* _storageService = nullptr;
  Ref<GUI::Window> _window;
  double _shownTime = 0;
  bool _shouldDisplayStrenghtBallButton = false;
  bool _isFree = false;
};

/// Shows in the main menu after a failure, until it is used or a goal is scored.
class StrengthBallButton : public BoosterButton, public IAnyGameResultListener, public IAnyGameStateListener {
 public:
  StrengthBallButton() : BoosterButton("reinforcedBall") {}

  void PurchaseMade(bool success);
  void OnAnyGameResult(MetaEntity&, GameResult value) override;
  void OnAnyGameState(MetaEntity&, GameState current, GameState) override;

 private:
  void Awake() override;
  void OnRVComplete(bool success) override { PurchaseMade(success); }

  bool shouldDisplayStrenghtBallButton = false;
};

/// Writes the remote name of the reinforced ball into the text of its object.
class SetReinforcedBallButtonText : public Behaviour {
  void Start() override;
};

}  // namespace toepoke
