/*
 * Ties the life of an entity to that of its game object, in both directions. The object's start,
 * or the pool's message, creates the entity and lets the processors beneath the object fill it;
 * destruction of either side reaches the other. Links hand components of child objects to the
 * entity of the actor above.
 */
#include "framework/actors/game_object_entity.h"

#include "engine/animation/animator.h"
#include "engine/render/renderer.h"
#include "framework/pools/object_pool.h"

namespace toepoke {

void GameObjectEntity::OnMessage(std::string_view message) {
  if (message == ObjectPool::START) CreateEntity();
  if (message == ObjectPool::BEFORE_DESTROY) DestroyPooled();
}

void GameObjectEntity::OnDestroy(GameEntity&) {
  // At once, or its behaviours would run for the rest of the frame without their entity.
  DestroyImmediate(gameObject());
}

void GameObjectEntity::CreateEntity() {
  // Both `Start` and the pool's message lead here; the later one finds the entity and does
  // nothing.
  if (_entity) return;
  _interfaces = GetComponentsInChildren<IGameObjectEntityProcessor>();
  _entity = _contexts->game.CreateEntity();
  for (const auto& processor : _interfaces) {
    if (processor) processor->OnEntityCreated(*_contexts, *_entity);
  }
  _entity->AddGameDestroyListener(this);
}

void GameObjectEntity::DestroyEntity() {
  // Emptying the list first tells each processor at most once, even if this runs again.
  for (const auto& processor : std::exchange(_interfaces, {})) {
    if (processor && _entity) processor->OnEntityDestroyed(*_contexts, *_entity);
  }
  if (_entity) _entity->Destroy();
}

void AddActorComponent::OnEntityCreated(Contexts&, GameEntity& entity) {
  entity.AddActor(GetComponent<IActor>());
  entity.AddPosition(transform().position());
}

void ActorLink::Start() {
  if (const auto entity = _contexts->game.GetEntityWithActor(_actor)) Link(*entity);
}

void AddAnimatorComponent::Link(GameEntity& entity) {
  // Replacing also works when the entity already has an animator: the last link wins.
  if (const auto animator = GetComponent<Animator>()) entity.ReplaceAnimator(animator);
}

void AddRendererComponent::Link(GameEntity& entity) {
  if (const auto renderer = GetComponent<Renderer>()) entity.ReplaceRenderer(renderer);
}

GameObjectEntity& MakeActor(GameObject& object) {
  object.AddComponent<ActorBehaviour>();
  auto& link = object.AddComponent<GameObjectEntity>();
  object.AddComponent<AddActorComponent>();
  return link;
}

}  // namespace toepoke
