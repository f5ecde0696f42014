/*
 * Exercises the dependency container from binding to disposal. Machine asks for its parts through
 * the parameter types of one method, and the numbers it stores show which binding answered each
 * request. Service writes a diary of the calls it receives, which shows their order. Bindings come
 * first, and FinishInstalling then injects what was queued.
 */
#include "engine/di/container.h"

#include "support/engine_test.h"

namespace toepoke {
namespace {

using testing::ElementsAre;
using ContainerTest = EngineTest;
using Diary = std::vector<std::string>;

struct IPart {
  virtual ~IPart() = default;
  virtual int number() const = 0;
};
template <int N>
struct Gear : Object, IPart {
  int number() const override { return N; }
};

struct Machine {
  // The parameter types are the requests: a vector gathers the unnamed bindings, Named picks one
  // by its id, and a pointer is optional and stays null when nothing fits.
  void Init(std::vector<IPart*> all, di::Named<IPart, "spare"> spare, int* secret, Diary* missing) {
    for (IPart* part : all) numbers.push_back(part->number());
    numbers.insert(numbers.end(), {spare.value.number(), secret ? *secret : -1, missing ? 1 : 0});
  }
  static constexpr auto kInjectionMethod = &Machine::Init;
  std::vector<int> numbers;
};

struct Service : di::IInitializable, di::ITickable, di::IDisposable {
  explicit Service(Diary& diary) : diary(diary) {}
  // The service asks for itself, so the container must be able to hand out an instance that it is
  // still injecting.
  void Inject(Service&) { diary.push_back("inject"); }
  void Initialize() override { diary.push_back("initialize"); }
  void Tick() override { diary.push_back("tick"); }
  void Dispose() override { diary.push_back("dispose"); }
  Diary& diary;
};

TEST_F(ContainerTest, ParametersResolveByInterfaceIdAndConsumerThroughTheParent) {
  di::Container parent;
  int secret = 9;
  parent.Bind<Gear<3>>().As<IPart>();
  parent.Bind<Gear<4>>().As<IPart>().WithId("spare");
  parent.BindInstance(secret).WhenInjectedInto<Machine>();
  di::Container child(&parent);
  child.Bind<Gear<1>>().As<IPart>();
  child.Bind<Gear<2>>().AlsoAs<IPart>();
  child.Bind<Machine>().Transient();

  Machine queued;
  child.QueueForInject(queued);
  EXPECT_THAT(queued.numbers, ElementsAre());
  child.FinishInstalling();
  // The child's parts 1 and 2 come before the parent's 3. Part 4 has an id, so it arrives as the
  // spare and not in the vector. Then follow the secret 9 and a 0 for the absent diary.
  EXPECT_THAT(queued.numbers, ElementsAre(1, 2, 3, 4, 9, 0));
  EXPECT_NE(&child.Resolve<Machine>(), &child.Resolve<Machine>());
  // Two child bindings offer IPart, and the later one answers. AlsoAs keeps the concrete type
  // resolvable, whereas As alone hides it, so Gear<1> throws below.
  EXPECT_EQ(&child.Resolve<Gear<2>>(), &child.Resolve<IPart>());
  // The integer was bound for Machine alone, so a direct request finds nothing.
  EXPECT_FALSE(child.TryResolve<int>());
  EXPECT_THROW(child.Resolve<Gear<1>>(), std::logic_error);
}

TEST_F(ContainerTest, AServiceIsInitialisedTickedAndDisposed) {
  Diary diary;
  {
    di::Container services;
    services.BindInstance(diary);
    services.Bind<Service>();
    services.FinishInstalling();
    RunFrames();
  }
  // This frame runs after the container is gone and must not add a second tick.
  RunFrames();
  EXPECT_THAT(diary, ElementsAre("inject", "initialize", "tick", "dispose"));
}

}  // namespace
}  // namespace toepoke
