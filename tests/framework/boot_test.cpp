/*
 * Checks the start-up path: boot operations, injection into nested systems, the installers'
 * binding shorthands, component lookup and the step limit of the frame timer. Tuned writes down
 * every value it is injected with, so the length of its list shows how often injection ran and its
 * content shows which binding was used. Bindings go in first, then the container is finished, and
 * objects are resolved or injected after that.
 */
#include "app/boot_strapper.h"
#include "content/scenes/scenes.h"
#include "framework/boot/context_extensions.h"
#include "framework/boot/frame_timer.h"
#include "framework/boot/game_configuration.h"
#include "framework/boot/injectable_feature.h"
#include "framework/boot/project_installer.h"
#include "framework/remote_config/features.h"
#include "framework/remote_config/remote_configs_loader.h"
#include "model/contexts.h"
#include "services/kit/marlet_pennon.h"
#include "support/engine_test.h"

namespace toepoke {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using BootTest = EngineTest;

struct FailingOperation : IBootOperation {
  Task<> Invoke() override {
    // Waiting a frame first makes the error come out of a resumed task, not straight out of the
    // call to Invoke.
    co_await NextFrame();
    throw std::runtime_error("no first level");
  }
};

TEST_F(BootTest, AFailingOperationIsLoggedAndStopsTheBoot) {
  Scenes::Register(kCoreScene, [](Scene&) {});
  container().Bind<FailingOperation>().As<IBootOperation>();
  BootStrapper::BootDone().Add(*engine, [] { FAIL() << "the boot went on"; });
  Scenes::Load(kBootScene, [](Scene& scene) {
    scene.Add("MarletPennon").AddComponent<MarletPennonBehaviour>();
    scene.Add("FeatureManager").AddComponent<FeatureManager>();
    scene.Add("RemoteConfigsLoader").AddComponent<RemoteConfigsLoader>();
    scene.Add("BootStrapper").AddComponent<BootStrapper>().coreScene = kCoreScene;
  });
  RunSeconds(1);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("no first level")));
  EXPECT_TRUE(FindObjectOfType<BootStrapper>());
  // The failure leaves things where they stood: the core scene is already active and the boot
  // strapper still exists, but BootDone is never raised.
  EXPECT_EQ(Scenes::active().name(), kCoreScene);
}

struct Tuning {
  int speed = 0;
};

// The base is a parameter so that the same recorder can serve as a system, a behaviour or a plain
// object.
template <class Base>
struct Tuned : Base {
  void Inject(Tuning& tuning) { speeds.push_back(tuning.speed); }
  std::vector<int> speeds;
};

TEST_F(BootTest, NestedSystemsAreInjectedOnceAfterInstallation) {
  GameConfiguration configuration;
  configuration.SetConfig(Tuning{1});
  // A second config of the same type replaces the first, so 2 is the value injected and read back
  // below.
  configuration.SetConfig(Tuning{2});
  InjectableFeature root;
  const auto& system = root.Add<InjectableFeature>("inner").Add<Tuned<ecs::System>>();
  di::Container services;
  // The container is still empty here, so nothing is delivered. This early call must not mark the
  // systems as done, or the later one would skip them; the single 2 in the list shows one
  // delivery.
  root.IncjectSelfAndChildren(services);
  services.Install(configuration);
  services.FinishInstalling();
  root.IncjectSelfAndChildren(services);
  EXPECT_THAT(system.speeds, ElementsAre(2));
  EXPECT_EQ(services.Resolve<GameConfiguration>().GetConfig<Tuning>()->speed, 2);
}

TEST_F(BootTest, AnInstallerCanBindThePartsOfATemplate) {
  using Panel = Tuned<Behaviour>;
  struct Installer : NuvaneMonoInstaller {
    Tuning& tuning;
    Template panel;
    Installer(Tuning& tuning, Template panel) : tuning(tuning), panel(panel) {}
    void AddBindings() override {
      BindFromInstance(tuning);
      BindComponentsInChildrenFromPrefab<Panel>(panel);
    }
  };
  // Static because the installer keeps a reference to it, which stays valid even after the test
  // body returns.
  static Tuning tuning{3};
  const Template panel("Panel", [](GameObject& object) { object.AddComponent<Panel>(); });
  container().Install<ProjectInstaller>();
  container().Install(Installer(tuning, panel));
  EXPECT_THAT(container().Resolve<Panel>().speeds, ElementsAre(3));
  // This makes a further panel from the template, and its single entry shows that it too was
  // injected once.
  EXPECT_THAT(container().Resolve<IDependencyProvider>().Instantiate<Panel>(panel, {})->speeds,
              ElementsAre(3));
  Tuned<Object> plain;
  // An object the container did not create can still be injected by hand.
  container().Resolve<IDependencyProvider>().Inject(plain);
  EXPECT_THAT(plain.speeds, ElementsAre(3));
}

TEST_F(BootTest, TheShorthandsBindUnderTheInterfaceAndOnlyWhenAskedUnderTheClass) {
  // Separate types let the class bindings be told apart. Their Invoke is not called here.
  struct Second : FailingOperation {};
  struct Third : FailingOperation {};
  struct Installer : NuvaneMonoInstaller {
    void AddBindings() override {
      static FailingOperation first;
      static Third third;
      BindInterfacesFromInstance<FailingOperation, IBootOperation>(first);
      BindInterfacesAndSelfTo<Second, IBootOperation>();
      BindInterfacesAndSelfFromInstance<Third, IBootOperation>(third);
    }
  };
  container().Install<Installer>();
  // The first instance is bound under the interface alone, so asking for its class finds nothing.
  EXPECT_FALSE(container().TryResolve<FailingOperation>());
  // The order is that of the bindings. Comparing addresses shows that the class and the interface
  // lead to the same object; the first one has no class binding to compare with, hence NotNull.
  EXPECT_THAT(container().ResolveAll<IBootOperation>(),
              ElementsAre(testing::NotNull(), &container().Resolve<Second>(), &container().Resolve<Third>()));
}

TEST_F(BootTest, AComponentTypeIsFoundOnlyInItsOwnContext) {
  const Contexts& contexts = Contexts::sharedInstance();
  EXPECT_EQ(IContextExtensions::IndexOfComponentType<BallComponent>(contexts.game),
            GameComponentsLookup::Ball);
  // A type from another context gives -1, so callers must check before using the result as an
  // index.
  EXPECT_EQ(IContextExtensions::IndexOfComponentType<BallComponent>(contexts.meta), -1);
}

TEST_F(BootTest, TheFrameTimerAllowsThreeStepsAFrame) {
  FrameTimer timer;
  clock.Advance(5);
  timer.StartFrame();
  while (timer.IsTimeLeftForSimulation()) timer.TickSimulation();
  // Five seconds hold far more than three steps, but the loop ends at the limit. BlendFactor then
  // reads 3, so code using it cannot count on a value between 0 and 1 after a long frame.
  EXPECT_EQ(timer.StepsCount, 3);
  EXPECT_NEAR(timer.BlendFactor, 3, 1e-3f);
}

}  // namespace
}  // namespace toepoke
