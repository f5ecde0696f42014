/*
 * Puts the rotating weapon's objects into the entity world and carries changes back to them. Its
 * components mark the weapon entity, fan out the blades by count, report hits and offer the
 * pickup. Hits and pickups are only recorded as components; the systems in booster_systems.cpp act
 * on them.
 */
#include "gameplay/boosters/rotating_weapon.h"

#include "engine/physics/physics.h"
#include "framework/pools/object_pool.h"
#include "framework/remote_config/modes.h"
#include "model/layers.h"

namespace toepoke {
namespace {

void MakeWeapon(GameEntity& entity, Vec3 position) {
  entity.isRotatingWeapon(true);
  // Both positions start equal, so a reader of the interpolated one finds the weapon where it was
  // spawned.
  entity.ReplacePosition(position);
  entity.ReplaceInterpolatedPosition(position);
}

}  // namespace

void AddRotatingWeaponComponent::OnEntityCreated(Contexts&, GameEntity& entity) {
  MakeWeapon(entity, transform().position());
}

void AddRotatingWeaponEntity::Awake() {
  _entity = _contexts->game.CreateEntity();
  MakeWeapon(*_entity, transform().position());
  _entity->AddCollider(GetComponent<Collider>());
}

void AddRotatingWeaponEntity::OnDestroy() {
  // This component created the entity itself, so it also has to end it.
  if (_entity) _entity->Destroy();
}

void RotatingWeaponCountListener::OnEntityCreated(Contexts&, GameEntity& entity) {
  entity.AddCountListener(this);
  _weaponDuplicates.reserve(3);
  _weaponDuplicates = {weaponObject};
  // A count set before the listener was added would not be reported, so it is applied by hand.
  if (entity.hasCount()) OnCount(entity, entity.count().value);
}

void RotatingWeaponCountListener::OnCount(GameEntity&, int value) {
  // Blades are only ever added: going from 1 to 3 creates two, and a lower count leaves the ring
  // as it is.
  while (std::ssize(_weaponDuplicates) < value) {
    const Ref<GameObject> blade = _weaponDuplicates.emplace_back(_objectPool->Create(weaponObject->source()));
    blade->transform().SetParent(transform());
    blade->transform().localPosition(Vec3(0)).localScale(1);
  }
  RefreshWeaponsRotations();
}

void RotatingWeaponCountListener::RefreshWeaponsRotations() {
  for (size_t i = 0; i < _weaponDuplicates.size(); ++i) {
    // Three blades stand at 0, 120 and 240 degrees. All are placed again after a count change,
    // because the spacing depends on the total.
    _weaponDuplicates[i]->transform().localEulerAngles({0, 360.f / _weaponDuplicates.size() * i, 0});
  }
}

void SizeListener::OnEntityCreated(Contexts&, GameEntity& entity) {
  entity.AddSizeListener(this);
  if (entity.hasSize()) OnSize(entity, entity.size().value);
}

void RotatingWeaponCollisionDetector::OnTriggerEnter(Collider& other) {
  if (other.gameObject().layer() != Layers::kRagdolls) return;
  const auto link = other.GetComponentInParent<GameObjectEntity>();
  // Each contact gets an entity of its own, so several hits in one step are all kept for the
  // collision system.
  if (link && link->entity()) _contexts->game.CreateEntity()->AddRotatingWeaponCollision(link->entity());
}

void RotatingWeaponCollisionDetector::OnCollisionEnter(const Collision& collision) {
  // Solid contacts take the same path as trigger contacts, so the blades' collider may be of
  // either kind.
  OnTriggerEnter(collision.collider);
}

void RotatingWeaponPickupTrigger::Start() {
  SetLevelStartVisibility();
  _contexts->game.CreateEntity(*this)->AddAnyRestoreGameplayRequestListener(*this);
}

void RotatingWeaponPickupTrigger::SetLevelStartVisibility() {
  gameObject().SetActive(Remote<RotatingWeaponConfig>().isPickupEnabled && ShowOnCurrentLevel());
}

bool RotatingWeaponPickupTrigger::ShowOnCurrentLevel() const {
  const std::vector<int>& levels = Remote<RotatingWeaponConfig>().showPickupOnZoneLevels;
  // The stored level counts from zero and the list from one: a stored 4 matches an entry of 5. An
  // empty list never shows the pickup.
  return _contexts->meta.hasCurrentLevel() &&
         std::ranges::count(levels, _contexts->meta.currentLevel().value + 1) > 0;
}

void RotatingWeaponPickupTrigger::OnTriggerEnter(Collider&) {
  // The flag on the ball is what makes the spawn system create the weapon.
  if (const Ref<GameEntity> ball = _contexts->game.ballEntity()) ball->isRotatingWeaponPickupActive(true);
  gameObject().SetActive(false);
}

}  // namespace toepoke
