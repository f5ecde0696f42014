/*
 * Shows the stars and turns their collection into input. The star on a defender and the star in
 * the level share one kind of leap, and the state of that tween tells whether the star has been
 * taken; rewinding makes it ready again. The other views follow the meta context and the remote
 * configuration: markers for the current level, the stars of the game-over window, and two
 * adjustments to its surroundings.
 */
#include "gameplay/stars/star_views.h"

#include "engine/audio/audio.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/graphic.h"
#include "framework/remote_config/levels.h"
#include "framework/windows/window.h"
#include "gameplay/stars/level_stars.h"

namespace toepoke {
namespace {

/// A paused leap with two turns, at whose end the star has shrunk away.
Tween Leap(Behaviour& star, float height, float overshoot, float seconds, float shrinkSeconds) {
  Transform& transform = star.transform();
  // The shrinking is placed so that it ends with the leap: with 0.75 s and 0.25 s it starts at 0.5
  // s.
  return Sequence(star)
      .Append(LocalMoveYTo(transform, height, seconds).Ease(Ease::OutBack, overshoot))
      .Join(LocalRotateTo(transform, {0, 720, 0}, seconds).Relative())
      .Insert(seconds - shrinkSeconds, ScaleTo(transform, 0, shrinkSeconds))
      .Reusable();
}

// A rewound tween is neither playing nor complete, while one that has run out still counts as
// begun, so a star can't be taken twice without a rewind in between.
bool HasBegun(const Tween& sequence) { return sequence.IsPlaying() || sequence.IsComplete(); }

}  // namespace

void DefenederLevelStarView::Inject(Contexts& contexts) {
  _contexts = &contexts;
  _audioSource = GetComponent<AudioSource>();
  _sequence = Leap(*this, 5, 10, 0.75f, 0.25f).InsertCallback(0.5f, [this] { _audioSource->Play(); });
}

void DefenederLevelStarView::OnEntityCreated(Contexts&, GameEntity& entity) {
  _gameEntity = entity;
  gameObject().SetActive(false);
  entity.AddStarredListener(this);
  // The star may have been given before this view began to listen, so the present state is checked
  // too.
  if (entity.isStarred()) OnStarred(entity);
}

void DefenederLevelStarView::OnEntityDestroyed(Contexts&, GameEntity& entity) {
  if (entity.hasStarredListener()) entity.RemoveStarredListener(this);
  // The dead listener is added only once the defender is starred, so it may not be there.
  if (entity.hasDeadListener()) entity.RemoveDeadListener(this);
}

void DefenederLevelStarView::OnStarred(GameEntity& entity) {
  gameObject().SetActive(true);
  entity.AddDeadListener(this);
}

void DefenederLevelStarView::OnDead(GameEntity&) {
  // A defender who gets up can fall again, but he has only the one star.
  if (HasBegun(_sequence)) return;
  _sequence.Play();
  // Sends the star type of trigger input, marked as an entry, because the system that counts stars
  // lets nothing else through.
  _contexts->input.CreateEntity()->AddTrigger(true, nullptr, _contexts->game.ballEntity(),
                                              TriggerType::LevelStar);
}

void DefenederLevelStarView::RestorePosition() {
  _sequence.Rewind();
  gameObject().SetActive(_gameEntity && _gameEntity->isStarred());
}

void LevelStarTriggerBehaviour::Awake() {
  TriggerDetectorBehaviour::Awake();
  _sequence = Leap(*this, 7, 7, 0.5f, 0.1f).AppendCallback([this] { gameObject().SetActive(false); });
}

void LevelStarTriggerBehaviour::OnTriggerEnter(Collider& other) {
  // A second contact during the leap is dropped before the base class hears of it.
  if (HasBegun(_sequence)) return;
  TriggerDetectorBehaviour::OnTriggerEnter(other);
  _sequence.Play();
}

void LevelStarsEnabled::Inject(Contexts& contexts) {
  _contexts = &contexts;
  contexts.meta.CreateEntity(*this)->AddAnyCurrentLevelListener(*this);
  if (contexts.meta.hasCurrentLevel()) Refresh();
}

void LevelStarsEnabled::Refresh() {
  const MetaContext& meta = _contexts->meta;
  const bool hasStars = ZoneHasStars(meta);
  leftStar->SetActive(hasStars && meta.currentLevel().value == kLeftStarLevel);
  rightStar->SetActive(hasStars && meta.currentLevel().value == kRightStarLevel);
}

void GameOverLevelStarsAnimator::Awake() {
  _gameOverWindow = GetComponentInParent<GUI::Window>();
  _audioSource = GetComponent<AudioSource>();
  for (const Ref<Transform>& star : stars) {
    star->localScale(0);
    const auto ring = [this] {
      if (_gameOverWindow->IsActive()) _audioSource->Play();
    };
    // Until this tween is pushed, the size is the number of stars before it: with a delay of 0.3 s
    // they start at 0, 0.3 and 0.6 s.
    _cachedStarTweens.push_back(Sequence(this)
                                    .AppendCallback(ring)
                                    .Append(ScaleTo(*star, 1, 0.5f).Ease(Ease::OutBack))
                                    .Delay(sequenceDelay * static_cast<float>(_cachedStarTweens.size()))
                                    .Reusable());
  }
}

void GameOverLevelStarsAnimator::OnEnable() {
  const MetaContext& meta = _contexts->meta;
  if (!Remote<LevelStarsConfig>().isEnabled || !meta.hasStarsCollected() || !_gameOverWindow->IsActive())
    return;
  starSlotsContainer->SetActive(ZoneHasStars(meta));
  if (!ZoneHasStars(meta)) return;
  for (int i = 0; i < std::ssize(stars); ++i) {
    // Rewinding comes first for every slot, so a star from an earlier opening is gone if it isn't
    // earned now. With 1 collected, indexes 0 and 1 pop in.
    _cachedStarTweens[i].Rewind();
    if (i <= meta.starsCollected().value) _cachedStarTweens[i].Restart();
  }
}

void ChangeImageAlphaOnLevelStarsABTest::Awake() {
  const auto& config = Remote<LevelStarsConfig>();
  // The colour takes its alpha from 0 to 1, so 102 becomes 0.4.
  if (config.isEnabled && config.increaseGameoverBGAlpha) GetComponent<ui::Image>()->color.a = alpha / 255;
}

void ChangeYPosOnLevelStarsABTest::Awake() {
  if (Remote<LevelStarsConfig>().isEnabled) ui::RectOf(*this).SetAnchoredY(yPos);
}

}  // namespace toepoke
