#pragma once

#include <utility>

#include "engine/core/event.h"
#include "engine/scene/behaviour.h"
#include "model/listeners.h"

namespace toepoke {

class Contexts;
class LevelService;
class MarletAdService;
class ResourceService;
namespace ui {
class Image;
class RectTransform;
class Text;
}  // namespace ui

namespace Trevant::RandomRewardBubble {

/// A bubble of coins that drifts inside `bounds`, wobbles, and bursts once a video has been watched for it.
class FloatingRewardBubble : public Behaviour {
 public:
  float minMovingDuration = 1.5f;
  float maxMovingDuration = 3.5f;
  float wobbleInterval = 2.5f;
  Ref<ui::Text> valueText;
  /// Has a `CoinAnimScript`; its copy bursts under the bubble's parent.
  Template coinPrefab;
  Ref<ui::RectTransform> bounds;
  Ref<GameObject> rvIcon;
  Event<> Popped;

  int addValue = 0;
  bool isMoving = false;
  Vec2 direction{0};
  Vec2 lastDirection{0};
  float movingDuration = 0;
  float movingStartTime = 0;

  void Inject(MarletAdService& adService) { _adService = &adService; }
  void Show(int value);
  void Hide();
  void TriggerRV();
  void Completed(bool isWatched);
  void Pop();
  void MoveRandomly();
  void Move(Vec2 newDirection);
  bool IsInBounds(const ui::RectTransform& rect, float radiusToKeep) const;
  Vec2 GetRandomPointInBounds(const ui::RectTransform& rect, float radiusToKeep) const;

 private:
  void Awake() override;
  void Update() override;
  Routine Wobble();
  Routine Burst();
  /// The middle and half the size of `rect`, in the space of the bubble's parent, where it moves: `rect` may
  /// hang from another parent and be anchored otherwise.
  std::pair<Vec2, Vec2> MiddleAndHalf(const ui::RectTransform& rect) const;

  MarletAdService* _adService = nullptr;
  Ref<ui::RectTransform> _rectTransform;
  float _radius = 0;
  bool _isPopping = false;
  Task<> _wobble;
};

/// Decides when the bubble shows in the main menu, and pays its coins as the first of them heads home.
class RandomRewardBubbleController : public Behaviour, public IAnyGameStateListener {
 public:
  static constexpr char kIsActiveKey[] = "RandomRewardBubbleIsActive";
  static constexpr char kLastAppearLevelKey[] = "RandomRewardBubbleLastAppearLevel";

  Ref<ui::Image> timerFillImage;
  Ref<ui::Image> timerFillBackground;
  Ref<FloatingRewardBubble> floatingRewardBubble;
  int FirstTimeAppearLevel = 3;
  int AppearLevelInterval = 1;
  /// Armed by a pop, and spent by the first coin of its burst.
  bool isCoinCountingEnbaled = false;
  bool isHiddenByTournament = false;

  void Inject(Contexts& contexts, LevelService& levelService, ResourceService& resourceService,
              MarletAdService& adService);
  void Initialize(int firstTimeAppearLevel, int appearLevelInterval);
  void TryShow(int level);
  bool CanShow(int level);
  int GetValue() const;
  bool IsRewardedVideoAvailable() const;
  void Hide();
  /// The next showing is skipped.
  void HideBubble() { _isSkippingNext = true; }
  void Save();
  void OnAnyGameState(MetaEntity& entity, GameState current, GameState previous) override;
  void OnBubblePopped();

 private:
  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;
  void OnCoinMoved();
  Routine ShowInMenu();
  Routine CountDown();
  Routine Credit(int amount);

  Contexts* _contexts = nullptr;
  LevelService* _levelService = nullptr;
  ResourceService* _resourceService = nullptr;
  MarletAdService* _adService = nullptr;
  Ref<MetaEntity> _listener;
  bool _isSkippingNext = false;
  Task<> _countdown;
};

}  // namespace Trevant::RandomRewardBubble
}  // namespace toepoke
