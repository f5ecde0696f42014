/*
 * Sells ball and income levels for coins or a video, and turns ball levels into blades. A panel
 * only raises the level in the meta context; that change wakes the systems that store it and, for
 * the ball, create one request entity per newly reached list entry. The weapon systems each pick
 * the requests of their own upgrade type and change the single rotating weapon. A new ball gets
 * its entries replayed from the start, while a ball in play gets just those above its last applied
 * level.
 */
#include "progression/upgrades/meta_upgrades.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/core/saturating.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "framework/pools/object_pool.h"
#include "framework/remote_config/progression.h"
#include "framework/sound/sound_player.h"
#include "framework/storage/save_keys.h"
#include "framework/storage/storage.h"
#include "progression/coin_flows/income_level.h"
#include "progression/resources/resource_service.h"
#include "services/ads/marlet_ad_service.h"

namespace toepoke {
namespace {

bool IsOn() { return Remote<MetaUpgradesConfig>().isEnabled; }

// Caps both the configured base count and the later increases.
constexpr int kMostBlades = 24;

const std::vector<std::shared_ptr<BallMetaUpgrade>>& UpgradesOf(const MetaContext& meta) {
  // Static because the function returns a reference, which must outlive the call; callers loop
  // over the empty list and do nothing.
  static const std::vector<std::shared_ptr<BallMetaUpgrade>> kNone;
  return meta.hasBallMetaUpgradesConfig() && meta.ballMetaUpgradesConfig().value
             ? meta.ballMetaUpgradesConfig().value->upgrades
             : kNone;
}

void Request(GameContext& game, const std::shared_ptr<BallMetaUpgrade>& upgrade) {
  game.CreateEntity()->AddApplyBallUpgradeRequest(upgrade);
}

}  // namespace

// At level 1 the power is 1, so the price is base plus extra. With multiplier 2, base 100 and
// extra 50, level 3 costs 4 x 100 + 50 = 450. A fraction is cut off, not rounded.
int GetNextUpgradePrice(int level, float multiplier) {
  const MetaUpgradesConfig& config = Remote<MetaUpgradesConfig>();
  const float price =
      std::pow(multiplier, static_cast<float>(level) - 1) * static_cast<float>(config.baseUpgradeCost) +
      static_cast<float>(config.normalUpgradeAdditionalCost);
  // Past the largest int the price stays there rather than wrapping round to a gift.
  constexpr float kMost = 2147483520.f;  // the largest float below 2^31
  // Written as a negated comparison so that NaN, which fails every comparison, also lands here and
  // gives 0. Converting a float beyond the range of int would be undefined, so this test must come
  // before the cast.
  if (!(price < kMost)) return std::isnan(price) ? 0 : std::numeric_limits<int>::max();
  // Nor does a negative cost from afar pay the player for buying.
  return price <= 0 ? 0 : static_cast<int>(price);
}

MetaUpgradesSystem::MetaUpgradesSystem(Contexts& contexts) : InjectableFeature("MetaUpgradesSystem") {
  // The order matters: the list and the levels are set before the systems that read them, and
  // those that create requests come before those that answer them. Adding the weapon precedes the
  // increases, which are dropped while there is no weapon.
  Add<InitBallMetaUpgradeConfigSystem>(contexts);
  Add<InitBallUpgradeLevelSystem>(contexts);
  Add<InitIncomeUpgradeLevelSystem>(contexts);
  Add<ApplyBallUpgradesSystemOnBallSpawn>(contexts);
  Add<ApplyBallUpgradesOnUpgradeLevelIncreasedSystem>(contexts);
  Add<ApplyAddRotatingWeaponUpgradeSystem>(contexts);
  Add<ApplyIncreaseRotatingWeaponSpeedUpgradeSystem>(contexts);
  Add<ApplyIncreaseRotatingWeaponCountUpgradeSystem>(contexts);
  Add<ApplyIncreaseRotatingWeaponSizeUpgradeSystem>(contexts);
  Add<SaveBallUpgradeLevelSystem>(contexts);
  Add<SaveIncomeUpgradeLevelSystem>(contexts);
}

void InitBallUpgradeLevelSystem::Initialize() {
  // Reads the same key that SaveBallUpgradeLevelSystem writes, so a bought level comes back in the
  // next session.
  _contexts.meta.ReplaceBallUpgradeLevel(StoredUpgradeLevel(*_storage, SaveKeys::ballUpgradeLevel));
}

ApplyBallUpgradesSystemOnBallSpawn::ApplyBallUpgradesSystemOnBallSpawn(Contexts& contexts)
    : GameReactiveSystem(contexts, GameMatcher::Ball) {}

void ApplyBallUpgradesSystemOnBallSpawn::Execute(const Entities& entities) {
  if (!IsOn()) return;
  const MetaContext& meta = _contexts.meta;
  const int level = meta.hasBallUpgradeLevel() ? meta.ballUpgradeLevel().value : 0;
  const auto& upgrades = UpgradesOf(meta);
  for (const auto& ball : entities) {
    // Stops at the shorter of level and list: level 7 with 3 entries makes 3 requests. No
    // BallUpgradedInfo is created here, so a replay for a new ball is not announced.
    for (int i = 0; i < std::min(level, static_cast<int>(upgrades.size())); ++i) {
      Request(_contexts.game, upgrades[i]);
    }
    // Records the full level, even past the end of the list, so that the next purchase does not
    // request these entries again.
    ball->ReplaceBallLastAppliedUpgrade(level);
  }
}

ApplyBallUpgradesOnUpgradeLevelIncreasedSystem::ApplyBallUpgradesOnUpgradeLevelIncreasedSystem(
    Contexts& contexts)
    : MetaReactiveSystem(contexts, MetaMatcher::BallUpgradeLevel) {}

void ApplyBallUpgradesOnUpgradeLevelIncreasedSystem::Execute(const Entities&) {
  const Ref<GameEntity> ball = _contexts.game.ballEntity();
  // A level bought while no ball exists is not lost, since the spawn system works from the whole
  // level when the next ball appears.
  if (!IsOn() || !ball) return;
  const int level = _contexts.meta.ballUpgradeLevel().value;
  const auto& upgrades = UpgradesOf(_contexts.meta);
  // No record counts as 0, so a ball that spawned while the upgrades were switched off gets all
  // entries up to its level once they are on.
  const int applied = ball->hasBallLastAppliedUpgrade() ? ball->ballLastAppliedUpgrade().value : 0;
  // Going from applied level 2 to level 4 requests entries 2 and 3, the ones for levels 3 and 4.
  for (int i = std::max(applied, 0); i < level && i < static_cast<int>(upgrades.size()); ++i) {
    Request(_contexts.game, upgrades[i]);
    _contexts.meta.CreateEntity()->AddBallUpgradedInfo(upgrades[i]);
  }
  ball->ReplaceBallLastAppliedUpgrade(level);
}

ApplyAddRotatingWeaponUpgradeSystem::ApplyAddRotatingWeaponUpgradeSystem(Contexts& contexts)
    : GameReactiveSystem(contexts, GameMatcher::ApplyBallUpgradeRequest) {}

bool ApplyAddRotatingWeaponUpgradeSystem::Filter(const GameEntity& entity) {
  // The upgrade's dynamic type selects the system; a null upgrade casts to null and is passed
  // over.
  return entity.hasApplyBallUpgradeRequest() &&
         dynamic_cast<const AddRotatingWeaponUpgrade*>(entity.applyBallUpgradeRequest().upgrade.get());
}

void ApplyAddRotatingWeaponUpgradeSystem::Execute(const Entities& entities) {
  const MetaContext& meta = _contexts.meta;
  if (!meta.hasBallMetaUpgradesConfig() || !meta.ballMetaUpgradesConfig().value) return;
  const MetaUpgradesConfig& config = Remote<MetaUpgradesConfig>();
  for (size_t i = 0; i < entities.size(); ++i) {
    // A ball has one weapon: a second grant resets it rather than adding another.
    if (!_contexts.game.isRotatingWeapon())
      _pool->Create(meta.ballMetaUpgradesConfig().value->rotatingWeaponPrefab);
    // The weapon is looked up in the context rather than taken from the pool's result, so a new
    // one and an existing one follow the same path.
    const Ref<GameEntity> weapon = _contexts.game.rotatingWeaponEntity();
    if (!weapon) return;
    weapon->ReplaceRotatingSpeed(config.baseRotatingWeaponRotationSpeed);
    // Every blade is an object: a count from afar that runs into the millions must not take the memory.
    weapon->ReplaceCount(std::clamp(config.baseRotatingWeaponCount, 0, kMostBlades));
    weapon->ReplaceSize(config.baseRotatingWeaponSize);
  }
}

void ApplyIncreaseRotatingWeaponSpeedUpgradeSystem::ApplyUpgrade(
    const IncreaseRotatingWeaponSpeedUpgrade& upgrade, GameEntity& weapon) {
  if (weapon.hasRotatingSpeed()) {
    // Adds to the current speed, so upgrades stack: from 90, two upgrades of 30 give 150.
    weapon.ReplaceRotatingSpeed(weapon.rotatingSpeed().value + upgrade.degressPerSecondIncrease);
  }
}

void ApplyIncreaseRotatingWeaponCountUpgradeSystem::ApplyUpgrade(const IncreaseRotatingWeaponCountUpgrade&,
                                                                 GameEntity& weapon) {
  // At 24 blades a further upgrade leaves the count unchanged.
  if (weapon.hasCount()) weapon.ReplaceCount(std::min(weapon.count().value + 1, kMostBlades));
}

void ApplyIncreaseRotatingWeaponSizeUpgradeSystem::ApplyUpgrade(
    const IncreaseRotatingWeaponSizeUpgrade& upgrade, GameEntity& weapon) {
  // The growth is a sum, not a product: size 1 with two upgrades of 0.2 becomes 1.4, not 1.44.
  if (weapon.hasSize()) weapon.ReplaceSize(weapon.size().value + upgrade.sizeIncrease);
}

// The matcher chooses which change wakes the system and the flag chooses which level is stored, so
// the two arguments must name the same level. The value is read from the context, not from the
// entities, so the latest level is the one stored.
template <const auto& kMatcher, bool kBall>
void SaveUpgradeLevelSystem<kMatcher, kBall>::Execute(const Entities&) {
  const MetaContext& meta = _contexts.meta;
  if (kBall) {
    _storage->SetInt(SaveKeys::ballUpgradeLevel, meta.ballUpgradeLevel().value);
  } else {
    _storage->SetInt(SaveKeys::incomeUpgradeLevel, meta.incomeUpgradeLevel().value);
  }
  _contexts.meta.flagSaveRequest(true);
}

// The template's Execute is defined in this source file, so both versions must be instantiated
// here for other sources to link against them.
template class SaveUpgradeLevelSystem<MetaMatcher::BallUpgradeLevel, true>;
template class SaveUpgradeLevelSystem<MetaMatcher::IncomeUpgradeLevel, false>;

void MetaUpgradePanel::Inject(Contexts& contexts, ResourceService& resources, MarletAdService& ads) {
  _contexts = &contexts;
  _resources = &resources;
  _ads = &ads;
  const Ref<MetaEntity> listener = contexts.meta.CreateEntity(this);
  listener->AddAnyStoredResourcesListener(this);
  listener->AddAnyGameStateListener(this);
  AddUpgradeLevelListenerForLabelUpdate(*listener);
  wholePanelButton->onClick.Add(this, &MetaUpgradePanel::OnUpgradeButtonClick);
  // Needs the three pointers set above, since it reads the level, the coins and, on a shortage,
  // possibly the ads.
  RefreshButtons(false);
  _punch = PunchScale(wholePanelButton->transform(), Vec3(0.3f), 0.2f, 10, 1).Reusable();
  // Clears the sum that RefreshButtons has just cached, so the next notice with a non-zero coin
  // amount refreshes the panel again.
  _coins = 0;
}

int MetaUpgradePanel::GetNextUpgradePrice() const {
  // The qualifier is needed: the member of the same name hides the free function.
  return toepoke::GetNextUpgradePrice(GetUpgradeLevel(), GetUpgradeCostMultiplier());
}

bool MetaUpgradePanel::HasEnoughResources() const {
  return _resources->HasAmount(ResourceType::Coin, GetNextUpgradePrice());
}

// Ends in one of three states: an active coin button when the coins suffice, the video button when
// they don't and a video may be offered, or otherwise the coin button shown but disabled.
void MetaUpgradePanel::RefreshButtons(bool showRVIfNotEnoughResources) {
  _coins = _resources->GetAmount(ResourceType::Coin);
  // The tag lacks its closing quote, as it always has; the text reads it all the same.
  priceLabel->text(fmt::format("<sprite name=\"Coin> {0}", GetNextUpgradePrice()));
  levelLabel->text(std::to_string(GetUpgradeLevel()));
  RefreshAdditionalViews();
  if (HasEnoughResources()) {
    upgradeButton->interactable = true;
    upgradeButton->gameObject().SetActive(true);
    rvUpgradeButton->gameObject().SetActive(false);
    return;
  }
  upgradeButton->interactable = false;
  const bool offerVideo = showRVIfNotEnoughResources && _ads->IsRewardedAvailable();
  rvUpgradeButton->gameObject().SetActive(offerVideo);
  upgradeButton->gameObject().SetActive(!offerVideo);
}

void MetaUpgradePanel::OnUpgradeButtonClick() {
  if (HasEnoughResources()) {
    // Payment comes before the upgrade because the price follows from the current level; in the
    // other order the player would pay the price of the level after.
    _resources->Substract(ResourceType::Coin, GetNextUpgradePrice());
    Upgrade();
    // The one call that allows a video offer, so it appears only right after a purchase with
    // coins.
    RefreshButtons(true);
    Celebrate();
  } else if (rvUpgradeButton->gameObject().activeInHierarchy() && rvUpgradeButton->enabled()) {
    _ads->ShowRewardedOrUseSkipit(this, GetRvPlacementName(),
                                  [this](bool success) { OnRVCompleted(success); });
  }
}

void MetaUpgradePanel::OnRVCompleted(bool success) {
  // An unsuccessful video changes nothing. A successful one grants the level without taking coins,
  // and the refresh with false offers no further video.
  if (!success) return;
  Upgrade();
  RefreshButtons(false);
  Celebrate();
}

void MetaUpgradePanel::Celebrate() {
  _punch.Restart();
  if (upgradeSfx) upgradeSfx->Play();
}

void MetaUpgradePanel::OnAnyStoredResources(MetaEntity&, const ResourceAmounts& values) {
  // If a purchase leaves 20 coins, RefreshButtons(true) has cached 20, and a notice carrying 20 is
  // ignored. Without this test it would refresh with false and take back the video offer.
  if (values[ResourceType::Coin] != _coins) RefreshButtons(false);
}

void BallUpgradePanel::AddUpgradeLevelListenerForLabelUpdate(MetaEntity& listener) {
  listener.AddAnyBallUpgradeLevelListener(this);
}

void BallUpgradePanel::OnAnyBallUpgradeLevel(MetaEntity&, int value) {
  levelLabel->text(std::to_string(value));
}

int BallUpgradePanel::GetUpgradeLevel() const {
  return _contexts->meta.hasBallUpgradeLevel() ? _contexts->meta.ballUpgradeLevel().value : 1;
}

void BallUpgradePanel::Upgrade() {
  // At the largest int the level stays there instead of overflowing. Replacing the component is
  // what wakes the apply and save systems.
  _contexts->meta.ReplaceBallUpgradeLevel(SaturatedSum(GetUpgradeLevel(), 1));
}

float BallUpgradePanel::GetUpgradeCostMultiplier() const {
  return Remote<MetaUpgradesConfig>().normalUpgradesCostMultiplier;
}

void IncomeUpgradePanel::AddUpgradeLevelListenerForLabelUpdate(MetaEntity& listener) {
  listener.AddAnyIncomeUpgradeLevelListener(this);
}

void IncomeUpgradePanel::OnAnyIncomeUpgradeLevel(MetaEntity&, int value) {
  levelLabel->text(std::to_string(value));
}

int IncomeUpgradePanel::GetUpgradeLevel() const {
  // Before a level is set the panel counts from 1, where the cost multiplier has no effect yet.
  return _contexts->meta.hasIncomeUpgradeLevel() ? _contexts->meta.incomeUpgradeLevel().value : 1;
}

void IncomeUpgradePanel::Upgrade() {
  _contexts->meta.ReplaceIncomeUpgradeLevel(SaturatedSum(GetUpgradeLevel(), 1));
}

float IncomeUpgradePanel::GetUpgradeCostMultiplier() const {
  return Remote<MetaUpgradesConfig>().incomeUpgradeCostMultiplier;
}

void IncomeUpgradePanel::RefreshAdditionalViews() {
  // The bonus already counts at level 1: with 0.1 per level, level 1 shows x1.1 and level 9 shows
  // x1.9.
  const float multiplier = 1 + Remote<MetaUpgradesConfig>().incomeUpgradePerLevelIncomeIncrease *
                                   static_cast<float>(GetUpgradeLevel());
  // Seven significant digits, as a float prints: "x1.9", never "x1.9000001".
  if (incomeMultiplierLabel)
    incomeMultiplierLabel->text(fmt::format("x{}", fmt::format("{:.7g}", multiplier)));
}

void UpgradeDoneInfoLabelController::Inject(Contexts& contexts) {
  contexts.meta.CreateEntity(this)->AddAnyBallUpgradedInfoListener(this);
  Transform& shown = label->transform();
  // Built once and replayed for each announcement. With the default times the label shrinks from
  // triple size in 0.3 s while fading in over 0.21 s, stays 1.5 s and fades out in 0.6 s, 2.4 s in
  // all.
  _sequence = Sequence(*this)
                  .Append(ScaleTo(shown, 1, fadeInDuritation).From(3).Ease(Ease::OutBack))
                  .Join(label->FadeTo(1, 0.7f * fadeInDuritation).From(0))
                  .AppendInterval(displayDuration)
                  .Append(label->FadeTo(0, fadeOutDuration).Ease(Ease::InBack))
                  .Reusable();
  // Keeps the label invisible until the first announcement.
  label->color.a = 0;
}

void UpgradeDoneInfoLabelController::OnAnyBallUpgradedInfo(MetaEntity&,
                                                           const std::shared_ptr<BallMetaUpgrade>& upgrade) {
  label->text(upgrade->upgradeDoneInfo);
  // An announcement that arrives during another replaces its text and starts the sequence over;
  // nothing is queued.
  _sequence.Restart();
}

void ChangeTextOnMetaUpgradesABTest::Awake() {
  // The switch is read once, on waking, so a later change does not alter the label.
  if (IsOn()) GetComponent<ui::Text>()->text(text);
}

void RectHeightChangerInMetaUpgradesABTest::Awake() {
  if (!IsOn()) return;
  auto& rect = *GetComponent<ui::RectTransform>();
  // Keeps the current width and replaces only the height.
  rect.size({rect.size().x, targetHeight});
}

}  // namespace toepoke
