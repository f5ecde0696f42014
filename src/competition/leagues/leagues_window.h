#pragma once

#include <vector>

#include "competition/leagues/leagues_data.h"
#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"
#include "model/contexts.h"

namespace toepoke {

class LeaguesProgressView;
class LeaguesRankView;
class LeaguesService;
class MarletAdService;
class ParticleSystem;
class ResourceService;
namespace GUI {
class Window;
}
namespace ui {
class Button;
class Image;
class ScrollRect;
}  // namespace ui

/// Celebrates a new rank, and holds the window's sequence until the player taps.
class LeagueUpOverlayPopup : public Behaviour {
 public:
  Ref<LeaguesRankView> rankView;
  Ref<ui::Image> rays;
  Ref<ParticleSystem> topConfetti;
  Ref<ParticleSystem> bottomConfetti;
  Ref<GameObject> leagueIcon;
  Ref<GameObject> title;
  Ref<GameObject> description;
  Ref<ui::Button> continueButton;
  Ref<ui::Button> backgroundButton;

  void SetLeague(const LeaguesRankStepData& rankStep);
  /// Opens with its entrance from the start. The flag changes nothing.
  void Open(bool useTransition = true);
  void Close();
  bool IsOpened() const;

 private:
  void Awake() override;
  void Start() override { Close(); }
  /// Shows the part at nothing and springs it to its size.
  Tween AppendPop(Ref<GameObject> part, float seconds);

  Ref<GUI::Window> _window;
  Tween _sequence;
};

/// The ladder in a scroll view. Opened with steps waiting, it plays them in order: the fill climbs to each, a
/// reward marks itself claimed and pays, and a rank opens the rank-up overlay.
class LeaguesWindow : public Behaviour {
 public:
  Ref<ui::Button> backButton;
  Ref<ui::ScrollRect> scrollView;
  Ref<LeaguesProgressView> progressView;
  Ref<LeagueUpOverlayPopup> overlay;

  void Inject(Contexts& contexts, LeaguesService& leagues, ResourceService& resources, MarletAdService& ads);

  void CloseLeagueWindow();
  void StartStepCompletionSequence();
  /// Scrolls to the top of the fill, unless a scroll is already under way.
  void RefocusCamera(bool instant);
  bool IsPlayingSteps() const { return !_completion.IsCompleted(); }

 private:
  void Awake() override;
  void Opened();
  Routine CompleteSteps();
  Routine AnimateProgress(float from, float to, int label);
  Routine RankUp(LeaguesStep step);
  Routine Reward(LeaguesStep step);

  Contexts* _contexts = nullptr;
  LeaguesService* _leagues = nullptr;
  ResourceService* _resources = nullptr;
  MarletAdService* _ads = nullptr;
  LeaguesSteps _buffer;
  Ref<GUI::Window> _window;
  Task<> _completion;
  bool isFocusing = false;
};

/// Opens the window of its object whenever the league window is asked for.
class ShowWindowOnShowLeagueRequest : public Behaviour, public IAnyShowLeagueWindowRequestListener {
 public:
  void Init(Contexts& contexts);
  static constexpr auto kInjectionMethod = &ShowWindowOnShowLeagueRequest::Init;
  void OnAnyShowLeagueWindowRequest(MetaEntity& entity) override;

 private:
  Ref<GUI::Window> _window;
};

/// Asks for the league window. Hidden while the leagues are off.
class ShowLeagueWindowButton : public Behaviour {
 public:
  void Inject(Contexts& contexts);
};

}  // namespace toepoke
