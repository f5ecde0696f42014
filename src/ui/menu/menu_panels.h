#pragma once

#include "engine/scene/behaviour.h"
#include "model/context_systems.h"

namespace toepoke {

class MarletAdService;

class InitMainMenuV2StateSystem final : public ContextSystem {
 public:
  using ContextSystem::ContextSystem;
  void Initialize() override { _contexts.meta.ReplaceMainMenuV2State(MainMenuV2State::Stadium); }
};

/// Shows a panel of the main menu, and asks for the interstitial that may go with that.
void ShowMainMenuPanel(Contexts& contexts, MarletAdService& ads, MainMenuV2State panel);

/// Keeps the window of its object open exactly while the main menu shows its panel.
class MainMenuV2StateWindow : public Behaviour, public IAnyMainMenuV2StateListener {
 public:
  MainMenuV2State state = MainMenuV2State::Stadium;

  void Init(Contexts& contexts);
  static constexpr auto kInjectionMethod = &MainMenuV2StateWindow::Init;

  void OnAnyMainMenuV2State(MetaEntity&, MainMenuV2State value) override;
};

class ChangeMainMenuV2StateButton : public Behaviour {
 public:
  MainMenuV2State state = MainMenuV2State::Stadium;

  void Inject(Contexts& contexts, MarletAdService& ads);
  void OnClick() { ShowMainMenuPanel(*_contexts, *_marletAds, state); }

 private:
  void Awake() override;

  Contexts* _contexts = nullptr;
  MarletAdService* _marletAds = nullptr;
};

}  // namespace toepoke
