/*
 * Sends reward icons out from a spot in a burst and then on to a destination, reusing icons that
 * have landed. A request collects pooled or new icons and starts Burst, which picks a landing
 * point for each, starts their Appear routines, waits, and hands over to Grouping, which starts
 * their Group routines. Icons report through shared events, and the animator counts the reports in
 * the burst's compt to learn when a phase ends. Landed icons wait, switched off, in readyItems.
 */
#include "ui/rewards/generic_reward_animator.h"

#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/tween/ease.h"
#include "engine/ui/canvas.h"

namespace toepoke {
namespace Rewards {
namespace {

// The type is written toepoke::Ease because the function Rewards::Ease hides the plain name; in
// Ease::InQuad the name stands before ::, where functions are ignored.
constexpr toepoke::Ease kTable[] = {
    Ease::InQuad,  Ease::OutQuad,  Ease::InOutQuad,  Ease::InCubic, Ease::OutCubic, Ease::InOutCubic,
    Ease::InQuart, Ease::OutQuart, Ease::InOutQuart, Ease::InQuint, Ease::OutQuint, Ease::InOutQuint,
    Ease::InSine,  Ease::OutSine,  Ease::InOutSine,  Ease::InExpo,  Ease::OutExpo,  Ease::InOutExpo,
    Ease::InCirc,  Ease::OutCirc,  Ease::InOutCirc,  Ease::Linear,
};
// The 22 entries above take indexes 0 to 21, so this must stay equal to the size of kTable: a
// longer table would take over the spring's index.
constexpr int kSpring = 22;
constexpr toepoke::Ease kAfterSpring[] = {Ease::InBounce,  Ease::OutBounce,  Ease::InOutBounce,
                                          Ease::InBack,    Ease::OutBack,    Ease::InOutBack,
                                          Ease::InElastic, Ease::OutElastic, Ease::InOutElastic};

// Runs from 0 to 1 but passes the goal on the way: at 0.5 it already gives about 1.05. The clamp
// also keeps 1 - value from going negative, for which std::pow with exponent 2.2 gives NaN.
float Spring(float value) {
  value = std::clamp(value, 0.f, 1.f);
  return (std::sin(value * kPi * (0.2f + 2.5f * value * value * value)) * std::pow(1 - value, 2.2f) + value) *
         (1 + 1.2f * (1 - value));
}

}  // namespace

float Ease(int index, float start, float end, float value) {
  float eased = value;
  if (index >= 0 && index < std::ssize(kTable)) {
    eased = Eased(kTable[index], value);
  } else if (index == kSpring) {
    eased = Spring(value);
  } else if (index > kSpring && index - kSpring - 1 < std::ssize(kAfterSpring)) {
    // Index 25 becomes 25 - 22 - 1 = 2, which is InOutBounce.
    eased = Eased(kAfterSpring[index - kSpring - 1], value);
  }
  return start + (end - start) * eased;
}

Vec3 Interpolate(const Curve& curve, Vec3 a, Vec3 b, float progress) {
  if (curve.reversed) std::swap(a, b);
  Vec3 result;
  for (int axis = 0; axis < 3; ++axis) {
    // The curve's value is clamped, so the result stays between the ends; an easing's is not, so a
    // spring may overshoot. From 10 to 20 at progress 0.5, curveTypeIndex 23 (the spring, index
    // 22) gives about 20.5.
    result[axis] = curve.curveTypeIndex == 0
                       ? a[axis] + (b[axis] - a[axis]) * std::clamp(curve.curve.Evaluate(progress), 0.f, 1.f)
                       : Ease(curve.curveTypeIndex - 1, a[axis], b[axis], progress);
  }
  return result;
}

}  // namespace Rewards

namespace {

// The item events are raised by each icon as it ends a phase; the other two by the animator, once
// per phase of a burst, with the icon that finished last as argument.
struct RewardEvents {
  Event<ItemToAnimate&> itemAppearingCompleted, onAppearingCompleted, itemGroupedCompleted,
      onGroupedCompleted;
};

RewardEvents& Events() { return Module<RewardEvents>(); }

float Distance(const Rewards::Disc& disc) {
  return Random::Range(disc.radiusMin * 100, disc.radiusMax * 100);
}

}  // namespace

void ItemToAnimate::SetUp() {
  rectTransform = transform();
  reward = genericReward->reward;
  animationData = reward->rewardAnimation;
}

void ItemToAnimate::StartAppearing() { StartRoutine(Appear()); }

void ItemToAnimate::StartGrouping(Vec3 destination) {
  toPosition = destination;
  StartRoutine(Group());
}

Routine ItemToAnimate::Appear() {
  const Rewards::RewardAnimationScriptable& data = *animationData;
  fromPosition = transform().position();
  transform().localScale(data.StartScaleAppearing);
  // Progress stays below 1 inside the loop, so the end values are set after it. A time of 0 skips
  // the loop, and with it the division, and goes straight to the end.
  for (float t = 0; t < data.timeAppearing;) {
    const float progress = t / data.timeAppearing;
    if (data.speedAppearing.useCurve) {
      transform().position(Rewards::Interpolate(data.speedAppearing, fromPosition, toPosition, progress));
    }
    if (data.scaleAppearing.useCurve) {
      transform().localScale(Rewards::Interpolate(data.scaleAppearing, data.StartScaleAppearing,
                                                  data.EndScaleAppearing, progress));
    }
    t += Time::deltaTime();
    co_await NextFrame();
  }
  if (data.speedAppearing.useCurve) {
    transform().position(toPosition);
    fromPosition = toPosition;
  }
  if (data.scaleAppearing.useCurve) transform().localScale(data.EndScaleAppearing);
  Events().itemAppearingCompleted.Invoke(*this);
}

Routine ItemToAnimate::Group() {
  const Rewards::RewardAnimationScriptable& data = *animationData;
  fromPosition = transform().position();
  const Vec3 startScale = data.EndScaleAppearing;
  transform().localScale(startScale);
  for (float t = 0; t < data.timeGrouping;) {
    const float progress = t / data.timeGrouping;
    if (data.speedGrouping.useCurve) {
      transform().position(Rewards::Interpolate(data.speedGrouping, fromPosition, toPosition, progress));
    }
    if (data.scaleGrouping.useCurve) {
      transform().localScale(
          Rewards::Interpolate(data.scaleGrouping, startScale, data.EndScaleGrouping, progress));
    }
    t += Time::deltaTime();
    co_await NextFrame();
  }
  if (data.speedGrouping.useCurve) {
    transform().position(toPosition);
    fromPosition = toPosition;
  }
  if (data.scaleGrouping.useCurve) transform().localScale(data.EndScaleGrouping);
  Events().itemGroupedCompleted.Invoke(*this);
}

Ref<GenericRewardAnimator> GenericRewardAnimator::Instance() {
  return FindObjectOfType<GenericRewardAnimator>();
}
Event<ItemToAnimate&>& GenericRewardAnimator::ItemAppearingCompleted() {
  return Events().itemAppearingCompleted;
}
Event<ItemToAnimate&>& GenericRewardAnimator::OnAppearingCompleted() { return Events().onAppearingCompleted; }
Event<ItemToAnimate&>& GenericRewardAnimator::ItemGroupedCompleted() { return Events().itemGroupedCompleted; }
Event<ItemToAnimate&>& GenericRewardAnimator::OnGroupedCompleted() { return Events().onGroupedCompleted; }

void GenericRewardAnimator::OnEnable() {
  ItemAppearingCompleted().Add(this, &GenericRewardAnimator::AppearingCompleted);
  ItemGroupedCompleted().Add(this, &GenericRewardAnimator::GroupedCompleted);
  OnAppearingCompleted().Add(this, [](ItemToAnimate&) {});
}

// Bursts cut short here never raise OnGroupedCompleted, and the pool goes too, so the first burst
// after enabling creates its icons anew.
void GenericRewardAnimator::OnDisable() {
  Clear();
  ItemAppearingCompleted().Remove(this);
  ItemGroupedCompleted().Remove(this);
  OnAppearingCompleted().Remove(this);
}

void GenericRewardAnimator::NewGenericRewardAnimation(const std::shared_ptr<Rewards::Reward>& reward,
                                                      int quantity, Vec3 from, Vec3 to) {
  if (quantity < 1 || !reward) return;
  auto animation = std::make_shared<GenericReward>(GenericReward{reward, quantity, to, quantity});
  std::vector<Ref<ItemToAnimate>> items;
  // Walking backwards lets the erase below leave the entries still to be visited in place. With 3
  // matching icons in the pool and a quantity of 5, those 3 are taken here and the next loop
  // creates 2.
  for (int i = std::ssize(readyItems) - 1; i >= 0 && std::ssize(items) < quantity; --i) {
    const Ref<ItemToAnimate> item = readyItems[i];
    if (!item || item->reward->name != reward->name) continue;
    item->transform().localPosition(from).localScale(Vec3(0));
    item->gameObject().SetActive(true);
    item->genericReward = animation;
    item->SetUp();
    readyItems.erase(readyItems.begin() + i);
    items.push_back(item);
  }
  while (std::ssize(items) < quantity) {
    // Icons must be children of the animator: GroupedCompleted ignores others, and Clear finds
    // them through the hierarchy.
    const Ref<GameObject> icon = Instantiate(reward->reward, transform());
    auto& item = icon->AddComponent<ItemToAnimate>();
    item.genericReward = animation;
    item.SetUp();
    icon->transform().localPosition(from).localScale(Vec3(0));
    items.emplace_back(item);
  }
  genericRewards.push_back(animation);
  StartRoutine(Burst(animation, items));
}

void GenericRewardAnimator::NewGenericRewardAnimation(int index, int quantity, Vec3 from, Vec3 to) {
  if (index < 0 || index >= std::ssize(rewards)) return;
  NewGenericRewardAnimation(rewards[index], quantity, from, to);
}

void GenericRewardAnimator::NewGenericRewardAnimation(const std::string& name, int quantity, Vec3 from,
                                                      Vec3 to) {
  if (name.empty()) return;
  const auto found = std::ranges::find(rewards, name, [](const auto& reward) { return reward->name; });
  if (found != rewards.end()) NewGenericRewardAnimation(*found, quantity, from, to);
}

// The parameters are taken by value because the routine outlives the call that started it;
// animation keeps alive the settings that data refers to.
Routine GenericRewardAnimator::Burst(std::shared_ptr<GenericReward> animation,
                                     std::vector<Ref<ItemToAnimate>> items) {
  co_await NextFrame();
  const Rewards::RewardAnimationScriptable& data = *animation->reward->rewardAnimation;
  Vec3 first{0};
  for (size_t i = 0; i < items.size(); ++i) {
    if (!items[i]) continue;
    const Vec3 origin = items[i]->transform().position();
    if (i == 0) {
      const Vec2 u = Random::insideUnitCircle();
      const float r = Distance(data.disc);
      first = origin + Vec3(u.x * r, u.y * r, 0);
      items[i]->SetAppearingToPosition(first);
    } else {
      items[i]->SetAppearingToPosition(SpreadPoint(origin, first, static_cast<int>(items.size()), data));
    }
    items[i]->StartAppearing();
  }
  co_await Seconds(data.timeAppearing);
  StartRoutine(Grouping(animation, items));
}

Vec3 GenericRewardAnimator::SpreadPoint(Vec3 origin, Vec3 first, int count,
                                        const Rewards::RewardAnimationScriptable& data) {
  if (!target) {
    const Ref<ui::Canvas> canvas = GetComponentInParent<ui::Canvas>();
    Transform& parent = canvas ? canvas->rootCanvas().transform() : transform();
    target = parent.gameObject().AddChild("Target").transform();
  }
  // Each turn is measured from the first icon, not from the one before: with 5 icons and a
  // dispersion of 0.5 it lies between 72 and 252 degrees.
  const float degrees = 360.f / static_cast<float>(count) + Random::Range(0.f, data.dispersion * 360);
  const Vec3 turned = origin + AngleAxis(degrees, {0, 0, -1}) * (first - origin);
  target->position(turned);
  target->localRotation(kNoRotation);
  const Vec3 away = turned - origin;
  // If the first icon landed on the origin there is no direction; the zero vector avoids a
  // division by zero and leaves this icon at the origin as well.
  const Vec3 direction = Length(away) <= 0.00001f ? Vec3(0) : away / Length(away);
  return origin + direction * Distance(data.disc);
}

Routine GenericRewardAnimator::Grouping(std::shared_ptr<GenericReward> animation,
                                        std::vector<Ref<ItemToAnimate>> items) {
  const Rewards::RewardAnimationScriptable& data = *animation->reward->rewardAnimation;
  co_await Seconds(data.delayAfterAppear);
  for (const Ref<ItemToAnimate>& item : items) {
    // The wait comes before the first icon too: with delayAfterAppear 0.5 and delayBetweenRewards
    // 0.1, three icons leave after about 0.6, 0.7 and 0.8 seconds. A destroyed icon still costs
    // its wait.
    if (!data.allTogether) co_await Seconds(data.delayBetweenRewards);
    if (item) item->StartGrouping(animation->destination);
  }
}

void GenericRewardAnimator::AppearingCompleted(ItemToAnimate& item) {
  GenericReward& animation = *item.genericReward;
  if (--animation.compt > 0) return;
  // Refilled for the grouping phase: a burst of 3 counts down to 0 while appearing, then again
  // from 3 as its icons land.
  animation.compt = animation.quantity;
  OnAppearingCompleted().Invoke(item);
}

void GenericRewardAnimator::GroupedCompleted(ItemToAnimate& item) {
  // A copy, since BecomeReady offers the icon for reuse before the event below: a listener that
  // starts a new burst may give it another genericReward, and the erase must still find this one.
  const std::shared_ptr<GenericReward> animation = item.genericReward;
  if (!item.transform().IsChildOf(transform())) return;
  BecomeReady(item);
  if (--animation->compt > 0) return;
  OnGroupedCompleted().Invoke(item);
  std::erase(genericRewards, animation);
}

void GenericRewardAnimator::BecomeReady(ItemToAnimate& item) {
  item.transform().localScale(Vec3(1));
  item.gameObject().SetActive(false);
  readyItems.emplace_back(item);
}

void GenericRewardAnimator::Clear() {
  // The routines hold the icons, so they stop before the icons go.
  StopAllRoutines();
  // Burst and Grouping run on the animator, Appear and Group on the icons, so both must be
  // stopped. Pooled icons are inactive, hence Include.
  for (const Ref<ItemToAnimate>& item : GetComponentsInChildren<ItemToAnimate>(Inactive::Include)) {
    item->StopAllRoutines();
  }
  transform().DestroyChildren();
  target = {};
  readyItems.clear();
  genericRewards.clear();
}

void Control::AddCoins() {
  animator->NewGenericRewardAnimation(coinReward, coins, origin->localPosition(), destination->position());
}

void Control::AddGems() {
  animator->NewGenericRewardAnimation(gemReward, gems, origin->localPosition(), destination->position());
}

void Control::AddBoth() {
  AddCoins();
  AddGems();
}

void Control::Clear() { animator->Clear(); }

}  // namespace toepoke
