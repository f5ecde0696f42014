/*
 * Shows one gesture at a time in a fading overlay. Level objects and trigger volumes ask the
 * manager, which passes the request to the attached view, or drops it if there is none. The view
 * takes an alpha above 0 as the sign of being open, so a new gesture waits for the old one to fade
 * out and is then shown from that fade's callback. There is room for one callback, and a new fade
 * replaces it.
 */
#include "gameplay/tutorial/tutorial.h"

#include "engine/di/container.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "framework/remote_config/features.h"

namespace toepoke {
namespace {

constexpr float kFadeSeconds = 0.25f;

}  // namespace

void TutorialManager::AttachView(TutorialViewBehaviour& view) { _view = view; }

void TutorialManager::ShowTutorial(TutorialType type, const std::string& text) {
  if (_view) _view->ShowTutorial(type, text);
}

void TutorialManager::HideTutorial() {
  if (_view) _view->HideTutorial();
}

void TutorialManagerInstaller::InstallBindings(di::Container& container) const {
  container.Bind<TutorialManager>().NonLazy();
}

void TutorialAnimation::Hide() {
  // Particles already in the air are no part of the tween, so rewinding alone would leave them on
  // screen.
  for (const Ref<ParticleSystem>& particles : GetComponentsInChildren<ParticleSystem>()) particles->Clear();
  _animationPlayer.Rewind();
}

void TutorialViewBehaviour::Awake() {
  _text = GetComponentInChildren<ui::Text>();
  _tutorialAnimations = GetComponentsInChildren<TutorialAnimation>();
  _canvasGroup = GetComponent<ui::CanvasGroup>();
  _canvasGroup->alpha = 0;
}

bool TutorialViewBehaviour::IsOpen() const { return _canvasGroup->alpha > 0; }

void TutorialViewBehaviour::ShowTutorial(TutorialType type, const std::string& text, Callback callback) {
  // The lambda copies the text, since the caller's string may be gone when the fade ends. The
  // second call finds the alpha at 0 and goes on past this line.
  if (IsOpen()) return HideTutorial([=, this] { ShowTutorial(type, text, callback); });

  _text->text(text);
  for (const Ref<TutorialAnimation>& gesture : _tutorialAnimations) {
    gesture->type == type ? gesture->Show() : gesture->Hide();
  }
  FadeTo(1, std::move(callback));
}

void TutorialViewBehaviour::FadeTo(float alpha, Callback callback) {
  _tweenCallback = std::move(callback);
  _fadeTween.Kill();
  _fadeTween = _canvasGroup->FadeTo(alpha, kFadeSeconds).OnComplete([this] { OnFadeTweenComplete(); });
}

void TutorialViewBehaviour::OnFadeTweenComplete() {
  // Gestures are put away only after fading out, so they stay visible until then, and before the
  // callback, which may start one of them again.
  if (!IsOpen()) {
    for (const Ref<TutorialAnimation>& gesture : _tutorialAnimations) gesture->Hide();
  }
  // The member is emptied before the call, because the callback may begin a fade and store a
  // callback of its own there.
  if (const Callback callback = std::exchange(_tweenCallback, {})) callback();
}

void EnableTutorialUI::Inject(Contexts& contexts, TutorialManager& tutorialManager) {
  // With the feature off nothing is registered, so the handlers are not called while the manager
  // is still null.
  if (!FeatureManager::Config().Tutorial) return;
  _tutorialManager = &tutorialManager;
  _entity = contexts.meta.CreateEntity(*this);
  _entity->AddAnyGameStateListener(*this);
  _entity->AddAnyGameResultListener(*this);
}

void EnableTutorialUI::OnAnyGameState(MetaEntity&, GameState current, GameState) {
  // An object found inactive gives up its entity, and with it both listeners, so it shows nothing
  // later on.
  if (!gameObject().activeInHierarchy()) return _entity->Destroy();
  if (current == GameState::Dribble) _tutorialManager->ShowTutorial(type);
  if (current == GameState::GameOver) _tutorialManager->HideTutorial();
}

void TutorialTrigger::Cross(bool entering) {
  if (entering != isEnter || !FeatureManager::Config().Tutorial) return;
  enable ? _tutorialManager->ShowTutorial(tutorialType) : _tutorialManager->HideTutorial();
}

}  // namespace toepoke
