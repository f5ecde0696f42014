#pragma once

#include "engine/scene/behaviour.h"

// Each of these sits on an object with a button, and answers its click.
namespace toepoke {

class Contexts;
class GameStateService;
class MarletAdService;
class ResourceService;

/// Goes back to the main menu or, once the level is decided, on to the next level.
class MainMenuButton : public Behaviour {
 public:
  bool openStadium = false;

  void Inject(Contexts& contexts, GameStateService& gameStateService);
  void Awake() override;
  void Click();

 private:
  Contexts* _contexts = nullptr;
  GameStateService* _gameStateService = nullptr;
};

/// Gives the zone up and shows its first level's menu.
class GoToMainMenuButton : public Behaviour {
 public:
  void Inject(Contexts& contexts, MarletAdService& adService);
  void Awake() override;
  void OnClick();

 private:
  Contexts* _contexts = nullptr;
  MarletAdService* _marletAdService = nullptr;
};

/// With its remote switch on, leads past the second success screen: to the chests, or to the next zone.
class GameOverSkipSecondSuccessScreenButton : public Behaviour {
 public:
  void Inject(Contexts& contexts, GameStateService& gameStateService, MarletAdService& adService,
              ResourceService& resourceService);
  void Awake() override;
  void OnClick();

 private:
  Contexts* _contexts = nullptr;
  GameStateService* _gameStateService = nullptr;
  MarletAdService* _marletAdService = nullptr;
  ResourceService* _resourceService = nullptr;
};

/// With its remote switch on, adds an interstitial to whatever else the button does.
class BonusLevelContinueButtonFSTrigger : public Behaviour {
 public:
  void Inject(MarletAdService& adService) { _marletAds = &adService; }
  void Awake() override;
  void Click();

 private:
  MarletAdService* _marletAds = nullptr;
};

}  // namespace toepoke
