/*
 * Follows the ticket currency from the way its numbers are written to the way it is stored, given
 * and spent. The tickets live in a data file of their own, so tests write that file before a start
 * and compare its exact text afterwards. The last tests pay for the present's popup with a ticket
 * and check that the balance is looked at when the button is tapped, not only when it is shown.
 */
#include "progression/skip_tickets/skip_tickets.h"
#include "engine/core/json.h"
#include "engine/platform/files.h"
#include "engine/platform/prefs.h"
#include "gameplay/flow/game_state_service.h"
#include "play/wallet_fixture.h"
#include "progression/skin_offers/skin_offers.h"
#include "services/currencies/currencies.h"

namespace toepoke {
namespace {

TEST(CurrencyUnitsTest, ThreeDigitsAreKeptAndTheRestCut) {
  // Three digits stay whatever the unit: 12345 gives 12.3k and 123456 gives 123k. 999999.6 comes
  // out as 1.00m, not 999k, and 1e300 * 1e10 overflows a double to infinity.
  const std::pair<double, const char*> cases[] = {
      {0.5, "0"},         {999, "999"},        {1234, "1.23k"}, {12345, "12.3k"},     {123456, "123k"},
      {1234567, "1.23m"}, {999999.6, "1.00m"}, {1e9, "1.00b"},  {1e300 * 1e10, "Inf"}};
  for (const auto& [value, text] : cases)
    EXPECT_EQ(ExtensionMethodsDouble::ToShortString(value), text) << value;
  EXPECT_EQ(ExtensionMethodsDouble::StringUnits[29], "n");
  EXPECT_EQ(ExtensionMethodsDouble::GetNewIndex(27), "bb");
  // 2e126 is 2 times 1000 to the power of 42, where the units have gone on to two letters.
  EXPECT_THAT(ExtensionMethodsDouble::ToShortString(2e126), testing::EndsWith("ab"));
}

/// The game with its currency package, whose tickets are kept in their own file.
class SkipTicketsTest : public WalletFixture {
 protected:
  SkipItCurrencyManager& tickets() const { return Resolve<SkipItCurrencyManager>(); }
  static std::string File() { return ReadDataFile(CurrencyManager::kFileName).value_or(""); }
  // The text of a file that holds only the tickets. Files are compared as strings, so the
  // indentation of four counts as well as the value.
  static std::string Record(double value) {
    return Json::Object()
        .Set("array", Json::Array().Add(Json::Object().Set("id", "1049991937").Set("value", value)))
        .Dump(4);
  }
  void Launch() {
    Boot();
    RunSeconds(1.5);
  }
};

TEST_F(SkipTicketsTest, OnlyWholeTicketsComeAndGoAndAFailedRemovalChangesNothing) {
  Launch();
  Currency& currency = *tickets().GetCurrency();
  int changes = 0, failures = 0;
  currency.OnCurrencyChanged.Add(engine(), [&](Currency&) { ++changes; });
  currency.OnCurrencyRemovedFailed.Add(engine(), [&](Currency&) { ++failures; });
  // Only 2 of the 2.7 are added, with the first event. The silent 5 makes 7, and -3 brings it to 4
  // with the second event although none was asked for.
  currency.Add(2.7, true);
  EXPECT_EQ(currency.value, 2);
  currency.Add(5, false);
  currency.Add(-3, false);  // a removal, with its events whatever was asked
  EXPECT_EQ(currency.value, 4);
  EXPECT_EQ(changes, 2);
  // SetValue takes a fraction as it is. Removing 5 from 4.5 must then fail and leave all 4.5 in
  // place.
  currency.SetValue(4.5);
  EXPECT_FALSE(tickets().RemoveCurrency(5));
  EXPECT_EQ(currency.value, 4.5);
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(File(), Record(4));  // saved by the last change with events
}

TEST_F(SkipTicketsTest, TheFileKeepsTicketsAcrossARestartAndADamagedOneIsLeftUntilAGoodWrite) {
  // The tickets come second here, so they have to be found by id and not by position.
  WriteDataFile(CurrencyManager::kFileName,
                R"({"array": [{"id": "other", "value": 9}, {"id": "1049991937", "value": 7}]})");
  Launch();
  EXPECT_EQ(tickets().GetDisplayedValue(), "7");
  tickets().AddCurrency(3);
  Restart();
  RunSeconds(1.5);
  EXPECT_EQ(tickets().GetDisplayedValue(), "10");

  // An empty file, one cut off in the middle, and valid JSON whose top level is an array instead
  // of an object.
  for (const char* damaged : {"", "{\"array\": [{\"id\": ", "[1, 2]"}) {
    WriteDataFile(CurrencyManager::kFileName, damaged);
    Restart();
    RunSeconds(1.5);
    EXPECT_EQ(tickets().GetDisplayedValue(), "0");
    // The failed read counts as 0 tickets but must not write that 0 over the file.
    EXPECT_EQ(File(), damaged);
    EXPECT_FALSE(log.TakeWarnings().empty());
  }
  tickets().AddCurrency(1);
  EXPECT_EQ(File(), Record(1));
}

TEST_F(SkipTicketsTest, WithoutTheTicketCurrencyThereIsNothingToSpend) {
  Launch();
  SkipItCurrencyManager lost;
  // With the id changed, the lookup finds no ticket currency, so even an amount of 0 is
  // unavailable.
  FindObject("CurrencyManager")->GetComponent<CurrencyManager>()->currencies.front()->id = "another";
  EXPECT_FALSE(lost.IsAmountAvailable(0));
  EXPECT_FALSE(lost.RemoveCurrency(1));
  EXPECT_EQ(lost.GetDisplayedValue(), "0");
}

TEST_F(SkipTicketsTest, TheGiftWaitsForTheMainMenuAfterItsTimeAndIsGivenOnce) {
  SetRemoteConfig(R"({"FreeSkipitConfig": {"isEnabled": true, "giveAfterSeconds": 20}})");
  Launch();
  EXPECT_FALSE(CanTap("FreeSkipitClaim"));
  StartPlay();
  // The gift's twenty seconds are over, but it must not appear in the middle of play.
  RunSeconds(20);
  EXPECT_FALSE(CanTap("FreeSkipitClaim"));
  Resolve<GameStateService>().ChangeGameState(GameState::MainMenu);
  RunSeconds(1);
  Tap("FreeSkipitClaim");
  RunSeconds(1);
  EXPECT_EQ(wallet().GetAmount(ResourceType::SkipIt), 1);
  EXPECT_FALSE(CanTap("FreeSkipitClaim"));

  Restart();
  // Waits past the twenty seconds again, so only the memory of the first gift can hold back a
  // second one.
  RunSeconds(21);
  StartPlay();
  Resolve<GameStateService>().ChangeGameState(GameState::MainMenu);
  RunSeconds(1);
  EXPECT_FALSE(CanTap("FreeSkipitClaim"));
  EXPECT_EQ(Prefs::GetInt("vq.currency.SkipIt"), 1);
}

/// The present's popup, whose video may be paid with a ticket of the package.
class TicketButtonTest : public SkipTicketsTest {
 protected:
  SkinPopupWindow& popup() const {
    return *FindObject("SkinPopup", Inactive::Include)->GetComponent<SkinPopupWindow>();
  }
  bool Opened() const { return popup().ballUnlocked->activeSelf(); }
  // The file and the config are written before the start that reads them. Pass false for first
  // once the game has been booted, so that it is restarted instead.
  void OpenPopup(double held, bool switchedOn, bool first = true) {
    WriteDataFile(CurrencyManager::kFileName, Record(held));
    SetRemoteConfig(switchedOn ? R"({"SkipItsConfig": {"isEnabled": true}})" : "{}");
    first ? Boot() : Restart();
    RunSeconds(1.5);
    popup().ActivateWindow(nullptr, "SkinPickup");
    RunSeconds(1);
  }
};

TEST_F(TicketButtonTest, ATicketShowsOnlyWhenSwitchedOnAndWhole) {
  // Half a ticket buys nothing, so the video is offered instead; just one of the two buttons can
  // be tapped in each case.
  const struct {
    double held;
    bool switchedOn, ticket;
  } cases[] = {{5, false, false}, {0.5, true, false}, {1, true, true}};
  bool first = true;
  for (const auto& [held, switchedOn, ticket] : cases) {
    OpenPopup(held, switchedOn, std::exchange(first, false));
    EXPECT_EQ(CanTap("SkinPopupTicket"), ticket) << held;
    EXPECT_EQ(CanTap("SkinPopupWatch"), !ticket) << held;
  }
}

TEST_F(TicketButtonTest, ATakenTicketOpensThePresentAndOneThatIsGoneOpensNothing) {
  OpenPopup(1, true);
  Tap("SkinPopupTicket");
  RunFrames(2);
  EXPECT_TRUE(Opened());
  EXPECT_EQ(File(), Record(0));

  OpenPopup(1, true, false);
  // Emptying the balance behind the button's back leaves the ticket button on screen with nothing
  // to pay with.
  tickets().GetCurrency()->value = 0;  // spent elsewhere since the button showed
  Tap("SkinPopupTicket");
  RunFrames(2);
  EXPECT_FALSE(Opened());
}

}  // namespace
}  // namespace toepoke
