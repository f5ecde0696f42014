/*
 * Plays the visible side of a goal: flashing gate and net, a fading glow and board, and an effect
 * at the ball. Three of the views listen for the match result through a meta entity and react to
 * wins, while the board subscribes to the game state events and fades on a plain `Scored` alone.
 * The remote goal size is applied once, in `Awake`.
 */
#include "gameplay/goal/goal_views.h"

#include "engine/render/renderer.h"
#include "framework/remote_config/features.h"
#include "framework/remote_config/levels.h"
#include "gameplay/flow/game_state_service.h"
#include "gameplay/flow/match_queries.h"
#include "model/actor.h"

namespace toepoke {

void GoalAnimation::Init(Contexts& contexts, GFXConfig& config) {
  _config = &config;
  _material = GetComponent<MeshRenderer>()->material();
  contexts.meta.CreateEntity(*this)->AddAnyGameResultListener(*this);
  // Has to come before the painting and the tween below, which use the gradient and the duration
  // that it copies.
  PropagateConfig();

  const auto paint = [this](float progress) { _material->color = animationGradient.Evaluate(progress); };
  paint(0);
  _tweener = TweenProgress(this, duration, paint).Ease(Ease::Linear).Reusable().OnStepComplete([this] {
    // With `maxLoops` at 4, the end of the first loop reads the curve at 0.25; the clamp holds
    // later loops at 1.
    _tweener.TimeScale(
        durationCurve.Evaluate(float(Clamp(_tweener.CompletedLoops(), 0, maxLoops)) / maxLoops));
  });
}

void GoalAnimation::PropagateConfig() {
  const GoalAnimationConfig& source = elementType == GoalAnimationElement::Net ? _config->Net : _config->Gate;
  animationGradient = source.colors;
  durationCurve = source.durationCurve;
  duration = source.duration;
  // At least 1, because the count of finished loops is divided by it.
  maxLoops = std::max(source.maxLoops, 1);
}

void GoalAnimation::OnAnyGameResult(MetaEntity&, GameResult result) {
  if (IsWin(result)) _tweener.Restart();
}

void FadeGoalVolumeAnimation::Inject(Contexts& contexts, GFXConfig& config) {
  _contexts = &contexts;
  _config = &config;
}

void FadeGoalVolumeAnimation::Start() {
  _material = GetComponent<Renderer>()->material();
  _contexts->meta.CreateEntity(*this)->AddAnyGameResultListener(*this);
}

void FadeGoalVolumeAnimation::OnAnyGameResult(MetaEntity&, GameResult result) {
  if (IsWin(result) && _config->animateVolume) TweenField(this, _material->color.a, 0, duration);
}

void GoalSizeAbTest::Awake() {
  if (FeatureManager::Config().BiggerGoal) transform().localScale(Remote<GoalConfig>().size);
}

void ChestBoardBehaviour::Awake() {
  _material = GetComponent<Renderer>()->material();
  _baseAlpha = _currentAlpha = _material->color.a;

  GameStateService::OnGameEnded().Add(this, [this](GameResult result) {
    if (result != GameResult::Scored) return;
    _fadeTween.Kill();
    // Starts from the alpha on show, so a board caught half faded does not jump.
    _fadeTween = TweenValue(this, _currentAlpha, 0, 0.3f, [this](float alpha) { SetAlpha(alpha); });
  });
  GameStateService::OnGameStateChanged().Add(this, [this](GameState, GameState state) {
    if (state != GameState::Dribble) return;
    // A fade still running would go on writing its own alpha over the restored one.
    _fadeTween.Kill();
    SetAlpha(_baseAlpha);
  });
}

void ChestBoardBehaviour::SetAlpha(float alpha) {
  _currentAlpha = alpha;
  _material->color = WithAlpha(kWhite, alpha);
}

void ScoreParticleView::Start() {
  _contexts->meta.CreateEntity(*this)->AddAnyGameResultListener(*this);
  Hide();
}

void ScoreParticleView::OnAnyGameResult(MetaEntity&, GameResult result) {
  const Ref<Transform> ball = TransformOf(_contexts->game.ballEntity());
  if (!IsWin(result) || !ball) return;
  // Moved while still hidden, so that it appears at the ball and not at its former spot.
  transform().position(ball->position());
  gameObject().SetActive(true);
  Invoke(duration, [this] { Hide(); });
}

}  // namespace toepoke
