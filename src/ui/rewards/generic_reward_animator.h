#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/curve.h"
#include "engine/core/event.h"
#include "engine/scene/behaviour.h"

// Icons that burst out of a spot and fly, one after another or all together, to a counter.
namespace toepoke {

namespace Rewards {

/// Where a burst may throw an icon: between the two radii, in hundreds of units.
struct Disc {
  Vec3 center{0};
  Vec3 normal{0, 0, -1};
  float radiusMin = 1;
  float radiusMax = 1.2f;
  float range = 360;
};

/// How one property moves from its start to its end value.
struct Curve {
  /// When false the property is left alone.
  bool useCurve = true;
  toepoke::Curve curve{{0, 0}, {1, 1}};
  /// 0 uses `curve`; n uses easing number n - 1 of the easing table.
  int curveTypeIndex = 0;
  bool reversed = false;
};

struct RewardAnimationScriptable {
  float timeAppearing = 1;
  Disc disc;
  /// A random extra turn between icons, as a share of a full turn.
  float dispersion = 1;
  Curve scaleAppearing;
  Vec3 StartScaleAppearing{0};
  Vec3 EndScaleAppearing{0};
  Curve speedAppearing;
  float delayAfterAppear = 0;
  float timeGrouping = 1;
  bool allTogether = false;
  float delayBetweenRewards = 0;
  Curve scaleGrouping;
  Vec3 EndScaleGrouping{0};
  Curve speedGrouping;
  bool waveMovement = false;
  Vec3 waveAxis{0};
};

/// A kind of reward, known by its name.
struct Reward {
  std::string name;
  Template reward;
  std::shared_ptr<RewardAnimationScriptable> rewardAnimation;
};

/// The easing table that assets name by number; out of range is linear.
float Ease(int index, float start, float end, float value);
/// Between `a` and `b` at `progress`, axis by axis.
Vec3 Interpolate(const Curve& curve, Vec3 a, Vec3 b, float progress);

}  // namespace Rewards

/// One running animation: `compt` counts down the icons still to finish a phase.
struct GenericReward {
  std::shared_ptr<Rewards::Reward> reward;
  int quantity = 0;
  Vec3 destination{0};
  int compt = 0;
};

/// On each icon.
class ItemToAnimate : public Behaviour {
 public:
  std::shared_ptr<GenericReward> genericReward;
  std::shared_ptr<Rewards::Reward> reward;
  std::shared_ptr<Rewards::RewardAnimationScriptable> animationData;
  Ref<Transform> rectTransform;
  Vec3 fromPosition{0};
  Vec3 toPosition{0};

  void SetUp();
  void StartAppearing();
  void StartGrouping(Vec3 destination);
  void SetAppearingToPosition(Vec3 position) { toPosition = position; }
  Vec3 GetToPosition() const { return toPosition; }

 private:
  Routine Appear();
  Routine Group();
};

/// The scene's one animator; it keeps the icons beneath it and reuses them by reward name.
class GenericRewardAnimator : public Behaviour {
 public:
  std::vector<std::shared_ptr<Rewards::Reward>> rewards;
  std::vector<Ref<ItemToAnimate>> readyItems;
  Ref<Transform> target;
  std::vector<std::shared_ptr<GenericReward>> genericRewards;

  static Ref<GenericRewardAnimator> Instance();
  static Event<ItemToAnimate&>& ItemAppearingCompleted();
  static Event<ItemToAnimate&>& OnAppearingCompleted();
  static Event<ItemToAnimate&>& ItemGroupedCompleted();
  static Event<ItemToAnimate&>& OnGroupedCompleted();

  /// `from` is in the animator's own space, `to` in the world.
  void NewGenericRewardAnimation(const std::shared_ptr<Rewards::Reward>& reward, int quantity, Vec3 from,
                                 Vec3 to);
  void NewGenericRewardAnimation(int index, int quantity, Vec3 from, Vec3 to);
  void NewGenericRewardAnimation(const std::string& name, int quantity, Vec3 from, Vec3 to);
  /// Stops every flight and destroys every icon.
  void Clear();
  void BecomeReady(ItemToAnimate& item);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void AppearingCompleted(ItemToAnimate& item);
  void GroupedCompleted(ItemToAnimate& item);
  Routine Burst(std::shared_ptr<GenericReward> animation, std::vector<Ref<ItemToAnimate>> items);
  Routine Grouping(std::shared_ptr<GenericReward> animation, std::vector<Ref<ItemToAnimate>> items);
  Vec3 SpreadPoint(Vec3 origin, Vec3 first, int count, const Rewards::RewardAnimationScriptable& data);
};

/// A test panel: coins, gems, both, and clear.
class Control : public Behaviour {
 public:
  Ref<GenericRewardAnimator> animator;
  Ref<Transform> origin;
  Ref<Transform> destination;
  std::string coinReward = "Coin";
  std::string gemReward = "Gem";
  int coins = 5;
  int gems = 3;

  void AddCoins();
  void AddGems();
  void AddBoth();
  void Clear();
};

}  // namespace toepoke
