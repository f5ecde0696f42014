/*
 * Checks whom the event bus calls, in what order, and when a subscription ends. Each handler is
 * added under an owner and leaves by removal or with that owner, or, for behaviours, while they
 * are disabled. The handlers write to a string or a sum, so one comparison shows both who was
 * called and how often.
 */
#include "framework/bus/bus_system.h"
#include "support/engine_test.h"

namespace toepoke {
namespace {

class Fan : public Behaviour {
 public:
  int coins = 0;

 private:
  // No matching removal is needed, because AddWhileEnabled drops the subscription when the
  // behaviour is disabled.
  void OnEnable() override { BusSystem::OnAddGold().AddWhileEnabled(this, &Fan::Count); }
  void Count(int amount) { coins += amount; }
};

using BusTest = EngineTest;

TEST_F(BusTest, ARaiseCallsTheListAsItStoodExceptForTheDestroyed) {
  Object first, removed;
  auto destroyed = std::make_unique<Object>();
  std::string heard;
  BusSystem::OnLevelFailed().Add(first, [&] {
    // This handler changes the list during the raise: it removes itself and b, adds z and destroys
    // the owner of c.
    heard += "a";
    BusSystem::OnLevelFailed().Remove(first);
    BusSystem::OnLevelFailed().Remove(removed);
    BusSystem::OnLevelFailed().Add(first, [&] { heard += "z"; });
    destroyed.reset();
    BusSystem::CallOnLevelRetry();
  });
  BusSystem::OnLevelFailed().Add(removed, [&] { heard += "b"; });
  BusSystem::OnLevelFailed().Add(*destroyed, [&] { heard += "c"; });
  BusSystem::OnLevelRetry().Add(first, [&] { heard += "(nested)"; });

  BusSystem::CallLevelFailed();
  // b is still called because the raise keeps to the list it started with, while c is skipped
  // since its owner is dead. z waits for the next raise, where it is the only one left.
  EXPECT_EQ(heard, "a(nested)b");
  BusSystem::CallLevelFailed();
  EXPECT_EQ(heard, "a(nested)bz");
}

TEST_F(BusTest, ARemovalTakesTheLatestSubscriptionOfTheHandlerAndTheOwnersEndTakesAllOfThem) {
  struct Counter : Object {
    std::string heard;
    void Gold(int amount) { heard += std::to_string(amount); }
    void Other() { heard += "o"; }
  } counter;
  const auto raise = [&] { return counter.heard.clear(), BusSystem::CallOnAddGold(1), counter.heard; };
  BusSystem::OnAddGold().Add(&counter, &Counter::Gold);
  BusSystem::OnAddGold().Add(&counter, &Counter::Other);
  BusSystem::OnAddGold().Add(&counter, &Counter::Gold);
  EXPECT_EQ(raise(), "1o1");

  BusSystem::OnAddGold().Remove(&counter, &Counter::Gold);
  // Taking the latest of the two leaves "1o"; taking the earliest would have left "o1".
  EXPECT_EQ(raise(), "1o");
  BusSystem::OnAddGold().Remove(&counter, &Counter::Gold);
  BusSystem::OnAddGold().Remove(&counter, &Counter::Gold);  // none is left: nothing happens
  EXPECT_EQ(raise(), "o");

  BusSystem::OnAddGold().Add(&counter, &Counter::Gold);
  BusSystem::OnAddGold().Remove(counter);
  EXPECT_EQ(raise(), "");
}

TEST_F(BusTest, AnErrorEndsTheRaiseAndReachesTheRaiser) {
  Object owner;
  BusSystem::OnZoneCompleted().Add(owner, [] { throw std::runtime_error("offside"); });
  BusSystem::OnZoneCompleted().Add(owner, [] { ADD_FAILURE(); });
  // The exception leaves through the raise, so the second handler is not reached.
  EXPECT_THROW(BusSystem::CallZoneCompleted(), std::runtime_error);
}

TEST_F(BusTest, ABehaviourHearsOnceWhileEnabledHoweverOftenItIsSwitched) {
  Fan& fan = Spawn<Fan>();
  fan.gameObject().SetActive(false).SetActive(true);
  BusSystem::CallOnAddGold(1);
  fan.enabled(false);
  BusSystem::CallOnAddGold(10);
  fan.enabled(true);
  BusSystem::CallOnAddGold(100);
  // 1 + 100: the 10 was raised while disabled. A doubled subscription after the switching would
  // have given more.
  EXPECT_EQ(fan.coins, 101);
}

}  // namespace
}  // namespace toepoke
