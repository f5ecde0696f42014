/*
 * Plays the menu's shops through taps and simulated time, then reads back what was paid, unlocked,
 * worn and shown. Balances, progress and remote config that a test needs at boot are stored before
 * Launch. Open then taps a shop's tab, which also builds that shop's pages at their first opening,
 * and AwaitDraw lets a running draw finish before its result is read. Some tests click a button
 * component directly instead of tapping, to show that the refusal lies in the button's own code
 * and not in the screen.
 */
#include "progression/shop/skin_shop.h"
#include "engine/platform/prefs.h"
#include "framework/storage/storage.h"
#include "play/wallet_fixture.h"
#include "progression/achievements/achievements.h"
#include "progression/shop/shop_widgets.h"
#include "progression/skin_offers/skin_offers.h"
#include "progression/skins/skin_service.h"
#include "progression/skins/skin_views.h"
#include "ui/paging/scroll_rect_swipe.h"

namespace toepoke {
namespace {

using enum SkinType;

/// The shops of the main menu, on the game's own skins.
class SkinShopTest : public WalletFixture {
 protected:
  SkinService& skins() const { return Resolve<SkinService>(); }
  Skin Worn(SkinTarget target) const { return skins().GetCurrent(target); }
  // Both lookups are dereferenced unchecked, so call this after Open has built and shown the shop.
  ScrollRectSwipe& Pager(std::string_view shop) const {
    return *FindObject(shop)->GetComponentInChildren<ScrollRectSwipe>();
  }
  void Launch() {
    Boot();
    RunSeconds(1.5);
  }
  /// Opens the shop from the navigation bar and lets its pages settle.
  void Open(std::string_view tab) {
    Tap(tab);
    RunSeconds(1);
  }
  /// Long enough for the flicker, the blinking, and a video before them.
  void AwaitDraw() { RunSeconds(5); }
  /// The graphics that the ball in the level wears.
  bool BallWears(const Skin& skin) const {
    // Worn graphics are a child object named after the skin, so finding a child of that name means
    // the ball shows the skin, not merely that the service has recorded it.
    return static_cast<bool>(
        FindWithTag("Ball")->GetComponentInChildren<SkinBehaviour>()->gameObject().FindChild(skin->name));
  }
};

TEST_F(SkinShopTest, CoinsDrawABallThatIsWornAtOnceAndDoubleThePrice) {
  // 300 coins cover the first price of 250 and leave 50, which falls short of the doubled price of
  // 500.
  Prefs::SetInt("vq.currency.Coin", 300);
  Launch();
  Open("BallShopTab");
  ASSERT_EQ(TextOf("BallShopCommonDraw"), "250");
  Tap("BallShopCommonDraw");
  EXPECT_EQ(Coins(), 50);
  EXPECT_FALSE(CanTap("BallShopCommon1"));  // the slots rest while the draw runs
  AwaitDraw();

  // The skin is drawn from several, so the test checks its type and state rather than a name.
  const Skin drawn = Worn(SkinTarget::Ball);
  EXPECT_NE(drawn, skins().GetDefaultSkin(SkinTarget::Ball));
  EXPECT_EQ(drawn->type, Common);
  EXPECT_TRUE(skins().IsUnlocked(SkinTarget::Ball, drawn));
  EXPECT_TRUE(BallWears(drawn));
  // 50 coins are short of it, so the price is shown greyed.
  EXPECT_EQ(FindObject("BallShopCommonPay")->GetComponent<ResourceShopButton>()->shortOfPriceLabel->text(),
            "500");

  // Tapping the first slot puts the old ball back on.
  Tap("BallShopCommon0");
  RunFrames(2);
  EXPECT_EQ(Worn(SkinTarget::Ball), skins().GetDefaultSkin(SkinTarget::Ball));
  EXPECT_TRUE(CanTap("BallShopCommon1"));
}

TEST_F(SkinShopTest, GemsDressTheDefendersAndTooFewChangeNothing) {
  // 25 gems pay the first 20 and leave 5, too few for the doubled price of 40.
  Prefs::SetInt("vq.currency.Gem", 25);
  Launch();
  Open("DefenderShopTab");
  ASSERT_EQ(TextOf("DefenderShopCommonDraw"), "20");
  Tap("DefenderShopCommonDraw");
  AwaitDraw();
  const Skin kit = Worn(SkinTarget::Defender);
  EXPECT_NE(kit, skins().GetDefaultSkin(SkinTarget::Defender));
  EXPECT_EQ(wallet().GetAmount(ResourceType::Gem), 5);

  // 5 gems do not cover 40: a greyed price stands in the button's place, and pays for nothing.
  const Ref<GameObject> pay = FindObject("DefenderShopCommonPay");
  EXPECT_FALSE(CanTap("DefenderShopCommonDraw"));
  ASSERT_TRUE(pay->FindChild("ShortOf")->activeInHierarchy());
  EXPECT_EQ(pay->GetComponent<ResourceShopButton>()->shortOfPriceLabel->text(), "40");
  // Calling Click directly gets past the covered button, so the component itself has to turn the
  // purchase down.
  pay->GetComponent<ResourceShopButton>()->Click();
  AwaitDraw();
  EXPECT_EQ(wallet().GetAmount(ResourceType::Gem), 5);
  // The one paid draw leaves three kits locked; a second draw would have left two.
  EXPECT_EQ(skins().LockedSkinCount(SkinTarget::Defender, Common), 3);
}

TEST_F(SkinShopTest, AVideoStartsTheWaitOfTheTypeItDrewWhicheverPageIsShownAtTheEnd) {
  Launch();
  Open("BallShopTab");
  Tap("BallShopCommonWatch");
  RunSeconds(4.5);  // the video, and the first moment of the flicker
  // The page is turned while the draw is still running. If the wait were booked for the page shown
  // at the end, it would not land on Common, the type that was drawn.
  Pager("BallShopPanel").CurrentPage(2);
  AwaitDraw();

  EXPECT_GT(skins().GetRVDelay(SkinTarget::Ball, Common), DateTime::Now());
  // An end that lies in the past means that no wait is running for this type.
  EXPECT_LT(skins().GetRVDelay(SkinTarget::Ball, Epic), DateTime::Now());
  EXPECT_EQ(skins().LockedSkinCount(SkinTarget::Ball, Common), 5);
  EXPECT_EQ(Coins(), 0);
  Pager("BallShopPanel").CurrentPage(0);
  RunSeconds(1);
  EXPECT_FALSE(CanTap("BallShopCommonWatch"));
  // The whole wait is fifteen minutes, and some seconds of it have gone by, so the countdown reads
  // 14 minutes and a rest.
  EXPECT_THAT(TextOf("Countdown"), testing::StartsWith("14:"));
}

// A clock that was set back, or a damaged store, leaves the end of the wait in the future.
TEST_F(SkinShopTest, AWaitStoredFarAheadLastsNoLongerThanTheWholeWait) {
  Launch();
  // Both ends lie beyond the fifteen-minute wait, one by millennia and one by 45 minutes, so a
  // limit that only caught absurd dates would fail on the second.
  for (const DateTime end : {DateTime::From(9999, 12, 31), DateTime::Now().AddMinutes(60)}) {
    // The date is stored before the shop is opened, because the pages are built at the first
    // opening.
    Resolve<IStorageService>().SetDate("vq.skin.rvDelay.Common", end);
    Open("BallShopTab");
    EXPECT_FALSE(CanTap("BallShopCommonWatch"));
    EXPECT_THAT(TextOf("Countdown"), testing::StartsWith("14:5")) << end.ToIso();
    // With the wait held to its full length, fifteen minutes on the clock end it, even for the
    // date in the year 9999.
    clock.Advance(15 * 60);
    RunSeconds(1);
    EXPECT_TRUE(CanTap("BallShopCommonWatch")) << end.ToIso();
    // A new start gives the second date a shop that has not been built yet.
    Restart();
    RunSeconds(1.5);
  }
}

TEST_F(SkinShopTest, OnceEveryBallOfAPageIsOwnedNeitherCoinsNorAVideoBuyAnything) {
  // Coins and tickets are plentiful, so a refusal below can only come from there being nothing
  // left to draw.
  Prefs::SetInt("vq.currency.Coin", 10'000);
  Prefs::SetInt("vq.currency.SkipIt", 3);
  SetRemoteConfig(R"({"SkipItsConfig": {"isEnabled": true}})");
  Launch();
  for (const Skin& skin : skins().GetSkinsWithType(SkinTarget::Ball, Common)) {
    skins().UnlockSkin(SkinTarget::Ball, skin, false);
  }
  Open("BallShopTab");
  EXPECT_FALSE(CanTap("BallShopCommonDraw"));
  EXPECT_FALSE(CanTap("BallShopCommonWatch"));

  // Even when asked from code, neither the coins nor the tickets go.
  FindObject("BallShopCommonVideo", Inactive::Include)->GetComponent<RVShopButton>()->Click();
  FindObject("BallShopCommonPay", Inactive::Include)->GetComponent<ResourceShopButton>()->Click();
  AwaitDraw();
  EXPECT_EQ(Coins(), 10'000);
  EXPECT_EQ(wallet().GetAmount(ResourceType::SkipIt), 3);
}

TEST_F(SkinShopTest, TheShopOpensOnTheChestPageWithThreeKeysElseOnTheFirstItCanPayFor) {
  Launch();
  // Adds the difference to the present balance, so the wallet ends up with exactly the amounts
  // given: going from 10'000 coins to 0 adds -10'000. Leaving for the stadium and coming back
  // makes the shop choose its page afresh.
  const auto reopen = [&](int keys, int coins) {
    wallet().Add(ResourceType::Key, keys - wallet().GetAmount(ResourceType::Key));
    wallet().Add(ResourceType::Coin, coins - Coins());
    Open("StadiumTab");
    Open("BallShopTab");
    return Pager("BallShopPanel").CurrentPage();
  };
  // Three keys win over coins: 10'000 coins would pay on page 0, as the next line shows with two
  // keys, yet the chest page opens.
  EXPECT_EQ(reopen(3, 10'000), 1);
  EXPECT_TRUE(CanTap("BallShopChestRoom"));
  EXPECT_EQ(reopen(2, 10'000), 0);
  EXPECT_EQ(reopen(2, 0), 0);  // nothing fits, so it stays
  // Coins that cover only the last page's price lead there.
  auto& storage = Resolve<IStorageService>();
  // Raises the prices of these three types beyond 300 coins. Without this, 300 would cover the 250
  // of the Common page and the shop would stop at page 0.
  for (const char* type : {"Common", "Epic", "NewSkinS4"})
    storage.SetInt(std::string("vq.skin.priceMultiplier.") + type, 2);
  EXPECT_EQ(reopen(2, 300), 5);
  EXPECT_TRUE(FindObject("BallShopPanel")->GetComponent<SelectShopPage>()->IsAnyCoinPurchaseAvailable() ==
              false);
}

TEST_F(SkinShopTest, EachShopBuildsItsPagesAtItsFirstOpeningAndItsTabsBadgeNeedsThemNot) {
  Launch();
  for (const char* slot : {"BallShopCommon0", "DefenderShopCommon0"}) EXPECT_FALSE(FindObject(slot)) << slot;
  // The badge starts switched off, so the search has to include inactive objects.
  const Ref<GameObject> badge = FindObject("BallShopTab")
                                    ->GetComponentInChildren<CustomizationButtonIndicator>(Inactive::Include)
                                    ->gameObject();
  EXPECT_FALSE(badge->activeSelf()) << "no coins yet";
  wallet().Add(ResourceType::Coin, 10'000);
  RunFrames();
  EXPECT_TRUE(badge->activeSelf()) << "coins pay for a draw in the shop not yet built";
  Open("BallShopTab");
  EXPECT_TRUE(CanTap("BallShopCommon0"));
  EXPECT_EQ(Pager("BallShopPanel").PageCount(), 6);
  // Opening one shop must not build the other.
  EXPECT_FALSE(FindObject("DefenderShopCommon0"));
}

TEST_F(SkinShopTest, APageTemplateIsAddedOnWakingAndAScalerSizesItsObjectOnStarting) {
  Launch();
  const Ref<GameObject> holder = Instantiate(Template("Holder", [](GameObject& object) {
    // The adder works during Instantiate, so its page is there before a frame has run. The scaler
    // waits for the first frame, which is why the scale is read only after RunFrames.
    object.AddComponent<SkinPageAdder>().skinRemakeSkinPage = Template("RemadePage", [](GameObject&) {});
    object.AddComponent<SkinRemakeScaler>().newScaleValue = 0.8f;
  }));
  EXPECT_TRUE(holder->FindChild("RemadePage")) << "made as it woke";
  RunFrames();
  EXPECT_EQ(holder->transform().localScale(), Vec3(0.8f));
  // Still a single child, so the first frame did not add the page a second time.
  EXPECT_EQ(holder->transform().childCount(), 1);
}

TEST_F(SkinShopTest, TheFooterTakesAPageIndexBeyondEitherEnd) {
  Launch();
  Open("BallShopTab");
  auto& footer = *FindObject("BallShopPanel")->GetComponentInChildren<ShopFooter>();
  const auto shown = [](const char* name) { return FindObject(name, Inactive::Include)->activeSelf(); };
  // Out-of-range indices fall to the nearest end: -1 shows the first page's footer and 99 the last
  // one's.
  footer.PageChanged(-1);
  EXPECT_TRUE(shown("BallShopCommonBuy"));
  footer.PageChanged(99);
  EXPECT_TRUE(shown("BallShopNewSkinS5Buy"));
  EXPECT_FALSE(shown("BallShopCommonBuy"));
}

TEST_F(SkinShopTest, TheTrophyFooterNamesTheDeedBehindTheSkinShownOrTappedAndCountsItsProgress) {
  Prefs::SetInt("vq.achivement.tokens.BullseyeAchievement", 12);
  Launch();
  // A trophy skin that no deed gives any longer shows no count, neither on its slot nor in the footer.
  std::erase_if(Resolve<Ostrid::AchievementConfig>().achivements,
                [](const auto& achievement) { return achievement->reward->name == "Diamond"; });
  Open("BallShopTab");
  Pager("BallShopPanel").CurrentPage(3);
  RunSeconds(1);
  const auto& footer = *FindObject("BallShopTrophyFooter")->GetComponent<AchievementSectionFooter>();
  // Gives the label's text, or "hidden" if the view's object is switched off. The search includes
  // inactive objects so that a hidden view is still found.
  const auto count = [](const char* slot) {
    const auto tokens = FindObject(slot)->GetComponentInChildren<AchievementTokensView>(Inactive::Include);
    return tokens->gameObject().activeSelf() ? tokens->label->text() : "hidden";
  };
  EXPECT_EQ(footer.description->text(), "Score in 15 levels");  // the page's first skin
  EXPECT_EQ(footer.tokensView->label->text(), "0/15");
  EXPECT_EQ(count("BallShopAchievement2"), "12/25");
  EXPECT_EQ(count("BallShopAchievement1"), "hidden");

  Tap("BallShopAchievement2");
  EXPECT_EQ(footer.description->text(), "Knock down 25 defenders");
  EXPECT_EQ(footer.tokensView->label->text(), "12/25");
  // 12 of 25 tokens fill 0.48 of the bar.
  EXPECT_NEAR(footer.tokensView->progressImage->fillAmount, 0.48f, 1e-6f);
  EXPECT_TRUE(footer.tokensView->gameObject().activeInHierarchy());
  Tap("BallShopAchievement1");
  EXPECT_FALSE(footer.tokensView->gameObject().activeSelf());

  // Once every trophy skin is owned, the footer goes.
  for (const Skin& skin : skins().GetSkinsWithType(SkinTarget::Ball, Achievement)) {
    skins().UnlockSkin(SkinTarget::Ball, skin, false);
  }
  // Leaving and reopening the shop lets the footer take the new ownership into account.
  Open("StadiumTab");
  Open("BallShopTab");
  Pager("BallShopPanel").CurrentPage(3);
  RunSeconds(1);
  EXPECT_FALSE(FindObject("BallShopTrophyFooter", Inactive::Include)->activeSelf());
}

TEST_F(SkinShopTest, AtAZonesEndTheShopOfferLeadsOnToTheNextZoneWithItsMenuOnTheBallShop) {
  SetRemoteConfig(R"({"CollectibleConfig": {"offerQueue": [3]}})");
  // Each zone holds a single scene, so one goal is enough to reach the end of a zone.
  SetZones(R"([{"scenes": ["a"]}, {"scenes": ["b"]}, {"scenes": ["c"]}])");
  Prefs::SetInt("vq.stage", 1);
  Prefs::SetInt("vq.currency.Coin", 5000);
  Launch();
  StartPlay();
  Touch(TriggerType::Goal);
  PassEndOfZoneWindows();
  TapWhenShown("OpenShop");
  ASSERT_TRUE(RunUntil([&] { return State().state == GameState::MainMenu; }));
  // Going to the shop must not cost the player the advance: the next zone is already set when the
  // menu appears.
  EXPECT_EQ(State().zone, 2);
  EXPECT_EQ(Contexts::sharedInstance().meta.mainMenuV2State().value, MainMenuV2State::Skins);
  RunSeconds(1);
  EXPECT_TRUE(CanTap("BallShopCommon1"));
  // Play belongs to the stadium part of the menu, so it must be out of reach while the shop is
  // shown.
  EXPECT_FALSE(CanTap("Play"));

  // Continue leads on as before: to the stadium.
  Tap("StadiumTab");
  RunSeconds(1);
  StartPlay();
  Touch(TriggerType::Goal);
  PassEndOfZoneWindows();
  TapWhenShown("Continue");
  ASSERT_TRUE(RunUntil([&] { return State().state == GameState::MainMenu; }));
  EXPECT_EQ(Contexts::sharedInstance().meta.mainMenuV2State().value, MainMenuV2State::Stadium);
}

}  // namespace
}  // namespace toepoke
