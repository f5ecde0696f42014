/*
 * Pins down the rules of the entity model: how kinds are numbered, how unique components, groups
 * and collectors behave, and how listeners are told. A test changes entities through the fixture's
 * contexts and, where reactions matter, calls EndFrame to run the list of systems. Recorders and
 * listeners hear nothing before that call, so changes made between two calls are judged together,
 * by the state they leave behind. The expected numbers are creation indices, which count from 0 in
 * a context, so the order in which a test creates its entities matters.
 */
#include "model/actor.h"
#include "model/contexts.h"
#include "model/listener_components.h"
#include "model/systems.h"
#include "support/engine_test.h"

namespace toepoke {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StrEq;
using testing::ThrowsMessage;

class ModelTest : public EngineTest {
 protected:
  // Cleanup comes second, so the systems still see the requests that it removes.
  void EndFrame() {
    frame.Execute();
    frame.Cleanup();
  }
  void SetUp() override {
    // Steps run in the order they are added, so a system that a test adds later runs after these.
    frame.Add<GameEventSystems>(contexts);
    frame.Add<MetaEventSystems>(contexts);
    frame.Add<GameCleanupSystems>(contexts);
    frame.Add<MetaCleanupSystems>(contexts);
  }

  Contexts contexts;
  // These references, and the systems in frame, depend on contexts. It has to be declared first,
  // so that it is built before them and destroyed after them.
  GameContext& game = contexts.game;
  MetaContext& meta = contexts.meta;
  ecs::Feature frame;
};

/// Notes the creation index of each entity that it is run with.
struct Recorder : ecs::ReactiveSystem<GameEntity> {
  using ReactiveSystem::ReactiveSystem;
  void Execute(const Entities& entities) override {
    for (GameEntity* entity : entities) seen.push_back(entity->creationIndex());
  }
  std::vector<int> seen;
};

TEST_F(ModelTest, AFailingSystemStopsOnlyItself) {
  struct Faulty : ecs::System {
    void Execute() override { throw std::runtime_error("boom"); }
  };
  // Added before the recorder, which is therefore reached only if the exception is caught around
  // the single system.
  frame.Add<Faulty>();
  const Recorder& later = frame.Add<Recorder>(game, GameMatcher::Dead);
  game.CreateEntity()->isDead(true);
  EndFrame();
  EXPECT_THAT(later.seen, ElementsAre(0));
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("boom")));
}

struct Listener : Object, IAnyRoundScoreListener, IGroundedRemovedListener, IAnyGroundedRemovedListener {
  void OnAnyRoundScore(MetaEntity&, int value) override {
    heard.push_back(std::to_string(value));
    // Runs in the middle of a delivery, which lets a test change the model while listeners are
    // still being told.
    if (onScore) onScore();
  }
  void OnGroundedRemoved(GameEntity&) override { heard.push_back("self"); }
  void OnAnyGroundedRemoved(GameEntity&) override { heard.push_back("any"); }

  std::function<void()> onScore;
  std::vector<std::string> heard;
};

struct FakeActor : Object, IActor {
  void SetPosition(Vec3) override {}
  void SetRotation(Quat) override {}
  // The actor index needs only the identity of an actor, so a call for the transform would be a
  // mistake in the test.
  Transform& GetTransform() override { throw std::logic_error("not in a scene"); }
};

TEST_F(ModelTest, KindsAreNumberedByTheirQualifiedNames) {
  EXPECT_EQ(GameComponentsLookup::TotalComponents, 92);
  EXPECT_EQ(InputComponentsLookup::TotalComponents, 21);
  EXPECT_EQ(MetaComponentsLookup::TotalComponents, 114);
  EXPECT_STREQ(MetaComponentsLookup::componentNames[0], "ActiveDioramaConfig");
  EXPECT_EQ(GameComponentsLookup::Actor, 20);
  // Count and Dead are game kinds too and would lie between these two if plain names decided the
  // order.
  EXPECT_EQ(GameComponentsLookup::RotatingWeapon, GameComponentsLookup::Completed + 1);
  EXPECT_EQ(*MetaComponentsLookup::componentTypes[MetaComponentsLookup::Offer], typeid(OfferComponent));
}

TEST_F(ModelTest, MisuseThrowsAndChangesNothing) {
  const auto entity = game.CreateEntity();
  entity->AddCount(1);
  EXPECT_THROW(entity->AddCount(2), ecs::ModelError);
  EXPECT_THROW(entity->RemoveSize(), ecs::ModelError);
  // The message names the context, the creation index and the kinds the entity has, which here is
  // only Count.
  EXPECT_THAT([&] { entity->size(); }, ThrowsMessage<ecs::ModelError>(HasSubstr("Game entity 0 (Count)")));
  EXPECT_EQ(entity->count().value, 1);

  EXPECT_THROW(meta.gameState(), ecs::ModelError);
  meta.SetGameState(GameState::MainMenu, GameState::None);
  EXPECT_THAT([&] { meta.SetGameState(GameState::Dribble, GameState::None); },
              ThrowsMessage<ecs::ModelError>(StrEq(
                  "Could not set GameState!\nMeta already has an entity with Ostrid.GameStateComponent!\n"
                  "You should check if the context already has a gameStateEntity before setting it or "
                  "use context.ReplaceGameState().")));
  // The refused call must not leave a second entity behind.
  EXPECT_EQ(meta.count(), 1);
}

TEST_F(ModelTest, AUniqueKindLivesAndDiesWithOneEntity) {
  meta.ReplaceCurrentStage(1, nullptr);
  const auto stage = meta.currentStageEntity();
  stage->isCompleted(true);
  // Replacing keeps the entity and changes only the value, which is why the reference taken before
  // sees 2.
  meta.ReplaceCurrentStage(2, nullptr);
  EXPECT_EQ(stage->currentStage().value, 2);
  // Removing the unique component destroys its whole entity, although that also carries Completed.
  meta.RemoveCurrentStage();
  EXPECT_FALSE(stage);

  // The first true creates the entity and the first false destroys it; the repeats change nothing.
  meta.isFever(true);
  meta.isFever(true);
  EXPECT_EQ(meta.count(), 1);
  meta.isFever(false);
  meta.isFever(false);
  EXPECT_EQ(meta.count(), 0);
  EXPECT_FALSE(stage) << "the recycled entity is not the old one";
}

TEST_F(ModelTest, CollectorsKeepFirstSeenOrderAndFilterWhenTheyRun) {
  auto& counts = frame.Add<Recorder>(game, GameMatcher::Count);
  auto& deaths = frame.Add<Recorder>(game, GameMatcher::Dead.AddedOrRemoved());
  const auto a = game.CreateEntity(), b = game.CreateEntity(), c = game.CreateEntity();
  // The first sightings are b, c, a, that is 1, 2, 0. The second b adds nothing, and c is
  // destroyed before the run, which leaves 1, 0.
  for (const auto& entity : {b, c, a, b}) entity->ReplaceCount(7);
  a->isDead(true);
  c->Destroy();
  // Has no Count, so it must not be recorded, even if it takes over the recycled entity of c.
  game.CreateEntity()->AddSize(1);
  EndFrame();
  EXPECT_THAT(counts.seen, ElementsAre(1, 0));

  a->ReplaceCount(7);
  a->isDead(true);
  EndFrame();
  EXPECT_THAT(counts.seen, ElementsAre(1, 0, 0)) << "an equal value notifies";
  EXPECT_THAT(deaths.seen, ElementsAre(0)) << "a flag that is already set does not";

  game.Reset();
  game.CreateEntity();
  game.CreateEntity();
  EndFrame();
  EXPECT_THAT(deaths.seen, ElementsAre(0, 0)) << "destruction is a removal";
}

TEST_F(ModelTest, ALoopOverAGroupSurvivesChangesToIt) {
  std::vector<Ref<GameEntity>> all;
  for (int i = 0; i < 5; ++i) all.emplace_back(game.CreateEntity())->isDefender(true);
  all[1]->isGoalie(true);
  auto& field = game.GetGroup(GameMatcher::Defender.NoneOf(GameMatcher::Goalie));

  std::vector<int> visited;
  // The group starts as 0, 2, 3, 4. The visit to 0 destroys 0 and 3 and lets 1 in, yet the loop
  // goes on to 2 and 4: members that are gone are skipped, and a newcomer waits for the next loop,
  // where it comes last.
  for (GameEntity* entity : field) {
    visited.push_back(entity->creationIndex());
    if (entity != all[0].get()) continue;
    entity->Destroy();
    all[3]->Destroy();
    all[1]->isGoalie(false);
  }
  for (GameEntity* entity : field) visited.push_back(entity->creationIndex());
  EXPECT_THAT(visited, ElementsAre(0, 2, 4, 2, 4, 1));
}

TEST_F(ModelTest, TheActorIndexFollowsReplacementAndDestruction) {
  FakeActor first, second;
  const auto entity = game.CreateEntity();
  entity->AddActor(first);
  EXPECT_EQ(game.GetEntityWithActor(first), entity);
  entity->ReplaceActor(second);
  EXPECT_FALSE(game.GetEntityWithActor(first));
  EXPECT_EQ(game.GetEntityWithActor(second), entity);
  entity->Destroy();
  // An entity may have a null actor, but a lookup by null must not find it.
  game.CreateEntity()->AddActor(nullptr);
  EXPECT_FALSE(game.GetEntityWithActor(second));
  EXPECT_FALSE(game.GetEntityWithActor(nullptr));
}

TEST_F(ModelTest, EveryListenerGetsTheSameValuesAndDestroyedOnesAreSkipped) {
  Listener first, last;
  auto doomed = std::make_unique<Listener>();
  const auto shared = meta.CreateEntity();
  shared->AddAnyRoundScoreListener(first);
  shared->AddAnyRoundScoreListener(*doomed);
  // Passing the listener to CreateEntity ties the entity's life to it.
  meta.CreateEntity(*doomed)->AddAnyRoundScoreListener(*doomed);
  meta.CreateEntity(last)->AddAnyRoundScoreListener(last);
  first.onScore = [&] {
    // Once doomed is gone nothing more is raised; without this check each delivery would cause
    // another in the next frame.
    if (doomed) meta.ReplaceRoundScore(99);
    doomed.reset();
  };

  meta.ReplaceRoundScore(1);
  meta.ReplaceRoundScore(2);
  EndFrame();
  // Two replacements before the run give one delivery, of the latest value. The 99 set during it
  // does not change what the remaining listeners are told; it arrives a frame later.
  EXPECT_THAT(last.heard, ElementsAre("2"));
  EndFrame();
  EXPECT_THAT(last.heard, ElementsAre("2", "99"));
  EXPECT_EQ(shared->anyRoundScoreListener().value.size(), 1u);
  // What remains is the shared entity, the one owned by last, and the round score itself.
  EXPECT_EQ(meta.count(), 3) << "the entity owned by the destroyed listener is gone";

  // Taking out the last listener removes the component too.
  shared->RemoveAnyRoundScoreListener(first);
  EXPECT_FALSE(shared->hasAnyRoundScoreListener());
}

TEST_F(ModelTest, DestructionReachesAnyListenersButNotSelfListeners) {
  Listener listener;
  game.CreateEntity(listener)->AddAnyGroundedRemovedListener(listener);
  const auto ball = game.CreateEntity();
  ball->AddGroundedRemovedListener(listener);
  ball->isGrounded(true);
  ball->isGrounded(false);
  EndFrame();
  ball->isGrounded(true);
  ball->isGrounded(false);
  // He ends the frame grounded, so the removal in between is not reported to anyone.
  ball->isGrounded(true);
  EndFrame();
  // The ball's own listener component goes with the ball, so only the listener on the other entity
  // hears of this.
  ball->Destroy();
  EndFrame();
  EXPECT_THAT(listener.heard, ElementsAre("self", "any", "any"));
}

TEST_F(ModelTest, AThrowingListenerEndsItsSystemsRunAndTheStepListLogsItAndGoesOn) {
  struct Hearer : Object, IAnyDeadListener, IAnyGoalieListener {
    void OnAnyDead(GameEntity& entity) override {
      heard.push_back("dead " + std::to_string(entity.creationIndex()));
      if (broken) throw std::runtime_error("broken");
    }
    void OnAnyGoalie(GameEntity&) override { heard.push_back("goalie"); }
    bool broken = false;
    std::vector<std::string> heard;
  } first, second;
  first.broken = true;
  game.CreateEntity(first)->AddAnyDeadListener(first);
  const auto listening = game.CreateEntity(second);
  listening->AddAnyDeadListener(second);
  listening->AddAnyGoalieListener(second);
  // The listening entities took 0 and 1, so these are 2 and 3.
  const auto one = game.CreateEntity(), two = game.CreateEntity();
  one->isDead(true);
  two->isDead(true);
  two->isGoalie(true);
  // The first listener throws at entity 2. That ends the run of the dead system before the second
  // listener or entity 3 gets a turn, while the goalie system still runs.
  EndFrame();
  EXPECT_THAT(first.heard, ElementsAre("dead 2"));
  EXPECT_THAT(second.heard, ElementsAre("goalie")) << "the later systems of the list still run";
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("broken")));

  first.broken = false;
  EndFrame();
  EXPECT_THAT(second.heard, ElementsAre("goalie")) << "what the run did not reach is not delivered later";
  two->isDead(false);
  two->isDead(true);
  EndFrame();
  EXPECT_THAT(first.heard, ElementsAre("dead 2", "dead 3"));
  EXPECT_THAT(second.heard, ElementsAre("goalie", "dead 3"));
}

TEST_F(ModelTest, CleanupDestroysRequestsAndLetsGoOfWhatTheyHeld) {
  const auto token = std::make_shared<int>();
  const auto request = game.CreateEntity();
  // Shares ownership with token but points to nothing, so the use count shows whether the
  // component has let go.
  request->AddApplyBallUpgradeRequest(std::shared_ptr<BallMetaUpgrade>(token, nullptr));
  request->flagDestroy(true);
  game.CreateEntity()->AddShoot({}, {});
  EndFrame();
  EXPECT_FALSE(request);
  EXPECT_EQ(game.count(), 1);
  EXPECT_EQ(token.use_count(), 1);
}

TEST_F(ModelTest, AReplacementIsSharedForAsLongAsItLives) {
  Contexts& original = Contexts::sharedInstance();
  {
    // The end of this block destroys the replacement, and the original must then be the shared
    // instance again.
    Contexts replacement;
    Contexts::sharedInstance(replacement);
    replacement.meta.isFever(true);
    EXPECT_TRUE(Contexts::sharedInstance().meta.isFever());
    Contexts::sharedInstance().Reset();
    EXPECT_FALSE(replacement.meta.isFever());
  }
  EXPECT_EQ(&Contexts::sharedInstance(), &original);
}

}  // namespace
}  // namespace toepoke
