/*
 * Runs entities and scene objects side by side and checks that they begin, move and end together.
 * The fixture fills the container, injects the systems and runs them in each Update phase, so a
 * test changes an entity or an object, runs frames and then looks at the other side. The entities
 * live in the shared contexts, and what the tests count there includes whatever any object has
 * added.
 */
#include "engine/di/container.h"
#include "engine/render/renderer.h"
#include "framework/actors/actor_systems.h"
#include "framework/actors/game_object_entity.h"
#include "framework/boot/frame_timer.h"
#include "framework/common/component_cache.h"
#include "framework/pools/object_pool.h"
#include "model/systems.h"
#include "support/engine_test.h"

namespace toepoke {
namespace {

// Leaves a visible trace of both callbacks: the obstacle flag on creation, and the fixture's
// counter on destruction, which outlives the component.
struct Marker : Behaviour, IGameObjectEntityProcessor {
  explicit Marker(int& farewells) : _farewells(farewells) {}
  void OnEntityCreated(Contexts&, GameEntity& entity) override { entity.isObstacle(true); }
  void OnEntityDestroyed(Contexts&, GameEntity&) override { ++_farewells; }
  int& _farewells;
};

class ActorsTest : public EngineTest {
 protected:
  void SetUp() override {
    container().BindInstance(contexts);
    container().BindInstance(timer);
    container().Install<ComponentCacheInstaller>();
    container().Install(ObjectPoolInstaller{CreateObject("Pools").transform()});
    container().FinishInstalling();
    systems.Add<ActorFixedStepSystems>(contexts);
    systems.Add<ActorVariableStepSystems>(contexts);
    systems.Add<RenderPositionSystem>(contexts);
    systems.Add<RenderRotationSystem>(contexts);
    systems.Add<GameEventSystems>(contexts);
    systems.Add<GameCleanupSystems>(contexts);
    // Injection has to wait until the container is finished and the last system has been added,
    // otherwise a system would miss its bindings.
    systems.IncjectSelfAndChildren(container());
    OnPhase(Phase::Update).Add(systems, [this] {
      systems.Execute();
      systems.Cleanup();
    });
  }
  void TearDown() override { DestroyImmediate(FindObject("Pools")); }

  Contexts& contexts = Contexts::sharedInstance();
  GameContext& game = contexts.game;
  FrameTimer timer;
  InjectableFeature systems;
  int farewells = 0;
  Template prop{"Prop", [this](GameObject& object) {
                  MakeActor(object);
                  // The processor and the renderer sit on a child, so the actor has to look below
                  // its own object to find them.
                  GameObject& part = object.AddChild("Part");
                  part.AddComponent<Marker>(farewells);
                  part.AddComponent<MeshRenderer>();
                  part.AddComponent<AddRendererComponent>();
                }};
  Template bareActor{"Bare", [](GameObject& object) { object.AddComponent<ActorBehaviour>(); }};
};

TEST_F(ActorsTest, AnObjectAndItsEntityEndTogether) {
  const auto first = Instantiate(prop, Vec3(1, 2, 3), kNoRotation), second = Instantiate(prop);
  RunFrames();
  const auto entity = game.GetEntityWithActor(first->GetComponent<IActor>());
  EXPECT_EQ(entity->position().value, Vec3(1, 2, 3));
  EXPECT_TRUE(entity->isObstacle() && entity->hasRenderer());

  // The pair is ended from both sides: the first through its entity, the second through its
  // object. One frame must settle both, with one farewell each.
  entity->flagDestroy(true);
  Destroy(second);
  RunFrames();
  EXPECT_FALSE(first);
  EXPECT_EQ(game.count(), 0);
  EXPECT_EQ(farewells, 2);

  const auto third = Instantiate(prop);
  RunFrames();
  // Here the entity dies before its object, so the marker gets no call and the count stays at 2.
  game.Reset();
  DestroyImmediate(third);
  EXPECT_EQ(farewells, 2) << "processors are never shown a destroyed entity";
}

TEST_F(ActorsTest, APooledObjectHasOneEntityInUseAndNoneWhenIdle) {
  auto& pool = container().Resolve<IObjectPoolService>();
  pool.Prewarm(prop, 2);
  RunFrames();
  EXPECT_EQ(game.count(), 0);
  for (int round = 0; round < 3; ++round) {
    const auto object = pool.Create(prop);
    RunFrames();
    EXPECT_EQ(game.count(), 1);
    pool.Destroy(object);
    // No frame runs between the return to the pool and this check, so the entity must end within
    // the Destroy call itself. An entity left over from an earlier round would make the count
    // above 2.
    EXPECT_EQ(game.count(), 0);
  }
}

TEST_F(ActorsTest, AnEntityBorrowsItsActorFromThePoolAndMovesIt) {
  const auto entity = game.CreateEntity(), actorless = game.CreateEntity();
  entity->AddPrefab(bareActor);
  entity->AddPosition(Vec3(4, 0, 0));
  entity->AddRotation(Euler(0, 90, 0));
  // This template has no actor on it. The entity must then lose its prefab as well, not just stay
  // without an actor.
  actorless->AddPrefab(Template("Empty", [](GameObject&) {}));
  RunFrames();
  EXPECT_FALSE(actorless->hasPrefab() || actorless->hasActor());
  const Ref<Transform> transform = entity->actor().instance->GetTransform();
  EXPECT_EQ(transform->position(), Vec3(4, 0, 0));
  // A quarter turn about y points the forward axis along x.
  EXPECT_NEAR(transform->forward().x, 1, 1e-5f);

  entity->isDestroyedAutomatically(true);
  entity->flagDestroy(true);
  RunFrames();
  // The transform can still be read after the entity has ended because the borrowed object is
  // switched off, not destroyed.
  EXPECT_FALSE(transform->gameObject().activeSelf());
}

TEST_F(ActorsTest, AMovingEntityIsShownBetweenItsLastTwoPositions) {
  const auto entity = game.CreateEntity();
  // The shown value is last + (current - last) * BlendFactor. The first position has nothing
  // before it and is shown as is. Moving to 2 with the timer's initial factor shows the last
  // position, 1; moving on to 6 with 0.25 shows 2 + 4 * 0.25 = 3.
  const auto shownAfterMovingTo = [&](float z) {
    entity->ReplacePosition(Vec3(0, 0, z));
    RunFrames();
    return entity->interpolatedPosition().value.z;
  };
  entity->AddVelocity(kForward);
  EXPECT_EQ(shownAfterMovingTo(1), 1);
  EXPECT_EQ(shownAfterMovingTo(2), 1);
  timer.BlendFactor = 0.25f;
  EXPECT_EQ(shownAfterMovingTo(6), 3);
  entity->ReplaceVelocity(Vec3(0));
  EXPECT_EQ(shownAfterMovingTo(9), 9) << "at rest nothing lags";
  entity->RemoveVelocity();
  shownAfterMovingTo(10);
  // Without a velocity the entity must also drop the stored earlier position, or a later blend
  // could start from a stale one.
  EXPECT_FALSE(entity->hasPositionSnapshot());
}

}  // namespace
}  // namespace toepoke
