/*
 * Checks that pooled objects are reused, counted and cleared correctly, both in the ordinary pool
 * and in the one for world labels. Instances are compared by reference to prove reuse, and frames
 * are run after a real destruction because it takes effect later. Timed components must start
 * afresh whenever their instance is handed out again.
 */
#include "engine/di/container.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/canvas.h"
#include "framework/common/component_cache.h"
#include "framework/pools/pooled_effects.h"
#include "support/engine_test.h"

namespace toepoke {
namespace {

class PoolsTest : public EngineTest {
 protected:
  PoolsTest() {
    container().Install<ComponentCacheInstaller>();
    container().Install(ObjectPoolInstaller{CreateObject("Pools").transform()});
  }
  IObjectPoolService& pool() { return container().Resolve<IObjectPoolService>(); }
  ObjectPool& firstPool() { return *FindObjectOfType<ObjectPool>(); }

  const Template spark{"Spark", [](GameObject& object) { object.AddComponent<DespawnAfer>().delay = 2; }};
};

TEST_F(PoolsTest, AnInstanceReturnedTwiceIsHandedOutOnce) {
  const Ref<GameObject> first = pool().Create(spark);
  // Returning an instance twice must queue it once, or the two Create calls below would hand the
  // same object to two users.
  pool().Destroy(first);
  pool().Destroy(first);
  EXPECT_EQ(pool().Create(spark, {1, 2, 3}, kNoRotation), first);
  EXPECT_EQ(first->transform().position(), Vec3(1, 2, 3));
  EXPECT_NE(pool().Create(spark), first);

  // This copy was not made by the pool, so the pool destroys it instead of keeping it.
  const Ref<GameObject> stranger = Instantiate(spark);
  pool().Destroy(stranger);
  RunFrames();
  EXPECT_FALSE(stranger);
}

TEST_F(PoolsTest, AReusedInstanceGetsItsWholeDelay) {
  const Ref<GameObject> instance = pool().Create(spark);
  RunSeconds(1.5);
  pool().Destroy(instance);
  pool().Create(spark);
  // The instance has now been used for 3 seconds in all, beyond its delay of 2, but only 1.5 since
  // its reuse. Another 0.6 brings that to 2.1 and ends it.
  RunSeconds(1.5);
  EXPECT_TRUE(instance->activeSelf());
  RunSeconds(0.6);
  EXPECT_FALSE(instance->activeSelf());
}

TEST_F(PoolsTest, PrewarmingSetsTheNumberOfIdleInstances) {
  // The later number replaces the earlier one instead of adding up to 8.
  pool().Prewarm(PrewarmConfig{{{spark, 5}, {spark, 3}}});
  EXPECT_EQ(firstPool().Count(), 3);
  for (int i = 0; i < 3; ++i) pool().Create(spark);
  pool().Prewarm(spark, 5);
  // Three instances are in use and five idle ones were made on top, hence 8. Clear then removes
  // only the idle ones.
  EXPECT_EQ(firstPool().HighWaterMark(), 8);
  pool().Clear();
  RunFrames();
  EXPECT_EQ(firstPool().transform().childCount(), 3);
}

TEST_F(PoolsTest, WorldLabelsShareOneQueueAndAreHiddenByAlpha) {
  IObjectPoolService& labels =
      di::Parameter<di::Named<IObjectPoolService, "WorldUI">>::Resolve(container(), {}).value;
  const Ref<GameObject> label =
      labels.Create({"Label", [](GameObject& o) { o.AddComponent<ui::CanvasGroup>(); }});
  labels.Destroy(label);
  EXPECT_EQ(label->GetComponent<ui::CanvasGroup>()->alpha, 0);
  // A different template still receives the idle label, because this pool does not sort its
  // instances by template.
  EXPECT_EQ(labels.Create(spark), label);
  EXPECT_EQ(label->GetComponent<ui::CanvasGroup>()->alpha, 1);

  const Transform& root = *label->transform().parent();
  labels.Prewarm(spark, 2);
  EXPECT_EQ(root.childCount(), 3);
  labels.Clear();
  RunFrames();
  EXPECT_EQ(root.childCount(), 1) << "the label in use stays";
}

TEST_F(PoolsTest, AnEffectFadesOutAndReturnsToThePool) {
  const Ref<GameObject> effect = pool().Create(
      {"Smoke", [](GameObject& object) {
         // A lifetime of 9 seconds outlasts the test, so the particles can still be read and the
         // return to the pool comes from the 2 seconds given to Play.
         object.AddComponent<ParticleSystem>(ParticleSettings{.bursts = {{0, 3}}, .lifetime = 9});
         object.AddComponent<FadeParticles>();
         object.AddComponent<ParticleSystemPooled>();
       }});
  const auto alpha = [&] { return effect->GetComponent<ParticleSystem>()->particles().at(0).startColor.a; };
  effect->GetComponent<ParticleSystemPooled>()->Play(2);
  RunFrames();
  effect->GetComponent<FadeParticles>()->FadeOut();
  // The fade takes one second, so half the alpha is left here and none after 1.1 seconds.
  RunSeconds(0.5);
  EXPECT_NEAR(alpha(), 0.5f, 0.05f);
  RunSeconds(0.6);
  EXPECT_EQ(alpha(), 0);
  RunSeconds(1);
  EXPECT_EQ(firstPool().Count(), 1);
}

}  // namespace
}  // namespace toepoke
