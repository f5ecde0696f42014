/*
 * Checks the small tools behind player profiles and opponents: countries, pictures, pseudonyms,
 * the country lookup over HTTP, base64, easing curves, platform ids and a few tournament and
 * leaderboard helpers. Those run on the bare engine, with objects built or spawned in the test.
 * The profile tests boot the game instead, because the profile generator they use comes with it
 * and draws on its shared pools and random source. Much here is random, so the checks either
 * repeat a draw many times, allow a tolerance, or replay the same random state.
 */
#include "competition/profiles/player_profiles.h"

#include <gmock/gmock.h>

#include "competition/leaderboards/player_databases.h"
#include "competition/profiles/platform_ids.h"
#include "competition/profiles/random_opponents.h"
#include "competition/tournament/bracket_views.h"
#include "engine/core/base64.h"
#include "engine/core/random.h"
#include "engine/platform/http.h"
#include "engine/platform/prefs.h"
#include "engine/platform/system_clock.h"
#include "engine/render/texture.h"
#include "engine/ui/text.h"
#include "support/engine_loopback_server.h"
#include "support/engine_test.h"
#include "support/play_test.h"
#include "ui/kits/eased_animation.h"
#include "ui/kits/pictures_pool.h"

namespace toepoke {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::SizeIs;
using testing::StartsWith;

// The icon's name is what the tests later compare, so each picture needs a name of its own.
ui::Picture Named(const std::string& icon) { return ui::Icon(icon); }

using KitsTest = EngineTest;

TEST_F(KitsTest, ACountryIsFoundByItsCodeInAnyCaseAndOtherwiseTheUnitedStatesStandIn) {
  CountriesDataStorage storage;
  // France may be drawn at random and the United States may not, which lets the two kinds of
  // lookup be told apart.
  storage.Countries = {{"France", "FR", Named("fr"), true}, {"United States", "US", Named("us"), false}};
  EXPECT_EQ(storage.GetCountryData("fr")->Name, "France");
  EXPECT_EQ(storage.GetCountryData("XX")->Name, "United States");
  EXPECT_EQ(storage.GetCountryData("")->Name, "United States");
  storage.Countries.pop_back();
  EXPECT_EQ(storage.GetCountryData("XX")->Name, "France") << "the first entry, with no US";
  // Twenty draws, since a single one could land on the right entry by luck if the flag were
  // ignored.
  for (int i = 0; i < 20; ++i)
    EXPECT_EQ(storage.GetRandomCountryData()->Code, "FR") << "the only randomizable one";
  storage.Countries.clear();
  // With no entries there is nothing to stand in, so callers have to expect null.
  EXPECT_EQ(storage.GetCountryData("FR"), nullptr);
  log.TakeWarnings();
}

TEST_F(KitsTest, PicturesRepeatOnlyOnceThePoolRunsDryAndThenTheAnonymousOneComes) {
  PicturesPool pool;
  EXPECT_EQ(pool.GetRandomPicture().icon, "")
      << "an empty pool gives the anonymous picture, here a plain one";
  pool._pictures = {Named("a"), Named("b"), Named("c")};
  pool._pictureAnonym = Named("anonymous");
  // Each round begins with the picks cleared, so the pool counts as full again and the order of
  // draws can differ from round to round.
  for (int round = 0; round < 20; ++round) {
    pool.ClearPick();
    std::set<std::string> first;
    for (int i = 0; i < 3; ++i) first.insert(pool.GetRandomPicture().icon);
    pool.GetRandomPicture();
    // Three draws use the pool up and the fourth goes one over. From then on more have been picked
    // than exist, and the anonymous picture takes over.
    EXPECT_EQ(pool.GetRandomPicture().icon, "anonymous") << "with four picked of three";
  }
}

TEST_F(KitsTest, PseudonymsHonourTheirLengthsAndRepeatOnlyWhenThePoolIsTooSmall) {
  PseudoPool pool;
  pool._strings = {"Ab", "Abc", "Abcd", "Abcde", "Abcdef", "Abcdefg", "Abcdefgh", "Xy"};
  // Both limits are exclusive: 3 and 6 allow only lengths 4 and 5, though the pool holds words
  // from 2 to 8 letters.
  for (int i = 0; i < 30; ++i)
    EXPECT_THAT(pool.GetRandomString(3, 6).size(), testing::AllOf(testing::Ge(4u), testing::Le(5u)));
  // No length lies both above 6 and below 3, so the answer is empty and not a word of the wrong
  // size.
  EXPECT_EQ(pool.GetRandomString(6, 3), "");

  // The pool holds eight words, so eight can be had without a repeat. Ten are still delivered in
  // full, with repeats and one logged message.
  const auto distinct = RandomizePseudo::GetRandomPseudos(&pool, 8, false);
  EXPECT_EQ(std::set<std::string>(distinct.begin(), distinct.end()).size(), 8u);
  const auto ten = RandomizePseudo::GetRandomPseudos(&pool, 10, false);
  EXPECT_THAT(ten, SizeIs(10));
  EXPECT_EQ(log.Count("Not enough element in"), 1);
  // A missing pool and a count of zero both give an empty list, so callers need no check of their
  // own before asking.
  EXPECT_THAT(RandomizePseudo::GetRandomPseudos(nullptr, 3, false), SizeIs(0));
  EXPECT_THAT(RandomizePseudo::GetRandomPseudos(&pool, 0, false), SizeIs(0));
  log.TakeWarnings();
}

TEST_F(KitsTest, TheCountryLookupAnswersUsWhenItCannotTellAndAsksNobodyWithoutAHost) {
  const auto answer = [](const std::string& code) {
    return R"({"country": "X", "countryCode": ")" + code + R"("})";
  };
  // An answer counts only if it is a JSON object whose code is two letters, and the code comes
  // back in capitals: de becomes DE. USA is too long, F1 has a digit, and the array has no field
  // to read. Such cases give no value, which leaves the choice of a fallback to the caller.
  const struct {
    std::string answer;
    std::optional<std::string> code;
  } cases[] = {{R"({"country": "France", "countryCode": "FR"})", "FR"},
               {answer("de"), "DE"},
               {"<html>busy</html>", std::nullopt},
               {"", std::nullopt},
               {R"({"country": "Nowhere"})", std::nullopt},
               {R"(["FR"])", std::nullopt},
               {answer(std::string(60000, 'A')), std::nullopt},
               {answer("F\u0000"), std::nullopt},
               {answer("USA"), std::nullopt},
               {answer("F1"), std::nullopt},
               {answer(""), std::nullopt}};
  // The text is cut to 80 characters in the failure message because one case is longer than 60000.
  for (const auto& [text, code] : cases)
    EXPECT_EQ(CountryCodeProvider::ReadAnswer(text), code) << text.substr(0, 80);

  const int sent = Http::sentCount();
  std::string code;
  // With no host the callback runs before Get returns, which is why the code can be checked on the
  // next line without running frames. The count of sent requests shows that nothing went out.
  CountryCodeProvider::Get({}, [&](std::string answer) { code = std::move(answer); });
  EXPECT_EQ(code, "US");
  EXPECT_EQ(Http::sentCount(), sent);
}

TEST_F(KitsTest, TheCountryLookupAsksItsHostForJsonAndAFailedRequestIsLoggedAndGivesUs) {
  const auto ask = [this](const std::string& url) {
    std::string code;
    // The lookup takes a host without its scheme, so the seven characters of the prefix are
    // removed from the server's address.
    CountryCodeProvider::Get({.host = url.substr(std::string_view("http://").size())},
                             [&code](std::string answer) { code = std::move(answer); });
    // The server answers in real time, so the loop sleeps a millisecond and then runs frames to
    // deliver the answer. An empty code means that no answer has come yet, and after 5000 turns it
    // is returned as it is, which fails the check.
    for (int i = 0; i < 5000 && code.empty(); ++i) {
      SystemClock::Sleep(0.001);
      RunFrames();
    }
    return code;
  };
  const LoopbackServer good({.body = R"({"country": "France", "countryCode": "FR"})"});
  EXPECT_EQ(ask(good.url()), "FR");
  EXPECT_THAT(good.requests(), ElementsAre(StartsWith("GET /json HTTP/1.1")));

  // The body holds a readable FR, so getting US shows that the status is judged before the body.
  const LoopbackServer broken({.status = 500, .body = R"({"countryCode": "FR"})"});
  EXPECT_EQ(ask(broken.url()), "US") << "an answer that failed is not read";
  EXPECT_THAT(log.TakeErrors(), ElementsAre(StartsWith("Request error [" + broken.url() + "/json, ")));
}

TEST_F(KitsTest, Base64RoundTripsAndRefusesWhatItIsNot) {
  // Lengths 0 to 4 cover the kinds of padding: one byte over a group of three needs two signs, two
  // bytes need one, and a full group none. The last entry gives its length explicitly because it
  // starts with a zero byte, which would otherwise end the string.
  for (const std::string& bytes :
       std::vector<std::string>{"", "f", "fo", "foo", "foob", std::string("\0\xff\x10", 3)}) {
    EXPECT_EQ(DecodeBase64(EncodeBase64(bytes)), bytes);
  }
  EXPECT_EQ(EncodeBase64("foob"), "Zm9vYg==");
  // In turn: a length that is not a multiple of four, a character outside the alphabet, padding
  // followed by a letter, and padding at the front.
  for (const char* bad : {"Zm9", "Zm9v!g==", "Zg=a", "=Zm9"}) EXPECT_FALSE(DecodeBase64(bad)) << bad;
}

TEST_F(KitsTest, AnEasedAnimationMovesOnlyInItsPhaseAndALoopOfNothingStillLetsFramesBy) {
  auto data = std::make_shared<AnimationData>();
  // Half a second of waiting comes before one second of movement. At 0.4 seconds nothing may have
  // moved, at 1.0 the movement is half done, and from 1.5 on the object rests.
  data->beforeDelay = 0.5f;
  data->duration = 1;
  data->position.toggle = data->position.xData.toggle = true;
  data->position.xData.methodChoice = 1;
  data->position.xData.endValue = 4;
  EasedAnimation& animation = Spawn<EasedAnimation>();
  animation.animationData = data;
  RunFrames();
  RunSeconds(0.4);
  EXPECT_FLOAT_EQ(animation.transform().localPosition().x, 0);
  RunSeconds(0.6);
  EXPECT_NEAR(animation.transform().localPosition().x, 4, 0.6) << "the swing's top comes half way";
  RunSeconds(1);
  const float rest = animation.transform().localPosition().x;
  RunSeconds(1);
  EXPECT_EQ(animation.transform().localPosition().x, rest) << "no loop, so it stops";

  // A loop whose passes take no time would spin within a single frame unless each pass gives way
  // to the next frame.
  auto idle = std::make_shared<AnimationData>(AnimationData{.duration = 0, .loop = true});
  EasedAnimation& spinning = Spawn<EasedAnimation>();
  spinning.animated = false;
  spinning.animationData = idle;
  RunSeconds(0.5);  // would never return if a pass did not wait
  SUCCEED();
}

TEST_F(KitsTest, EasingsMeetTheirEnds) {
  using CalculationEasing::Ease;
  // Counts through the enum, so its values must run on from 0 without gaps and EaseInOutElastic
  // must stay the last. An easing added after it would go untested.
  for (int i = 0; i <= static_cast<int>(Ease::EaseInOutElastic); ++i) {
    const auto ease = CalculationEasing::GetEasingFunction(static_cast<Ease>(i));
    ASSERT_TRUE(ease) << i;
    // The arguments are start, end and progress: at 0 the curve has to give 2, and at 1 it has to
    // give 10.
    EXPECT_NEAR(ease(2, 10, 0), 2, 1e-3) << i;
    EXPECT_NEAR(ease(2, 10, 1), 10, 1e-3) << i;
  }
  // A number outside the enum gives an empty function, so callers can test the result before they
  // call it.
  EXPECT_FALSE(CalculationEasing::GetEasingFunction(static_cast<Ease>(40)));
  EXPECT_NEAR(CalculationEasing::Linear(0, 10, 0.25f), 2.5f, 1e-5);
}

TEST_F(KitsTest, EachSlopeIsThatOfItsCurveUpToTheEnds) {
  using CalculationEasing::Ease;
  for (int i = 0; i <= static_cast<int>(Ease::EaseInOutElastic); ++i) {
    const auto ease = CalculationEasing::GetEasingFunction(static_cast<Ease>(i));
    const auto slope = CalculationEasing::GetEasingFunctionDerivative(static_cast<Ease>(i));
    ASSERT_TRUE(slope) << i;
    // Between the bounces' landings, where the curves are smooth.
    for (float value = 0.05f; value < 1; value += 0.1f) {
      constexpr float h = 1e-3f;
      // Measures the slope from the curve itself, over a short step on both sides of the point. A
      // straight line from 2 to 10 rises 0.016 over the 0.002 between the two samples, which gives
      // 8. The first sample is widened to double so that the subtraction loses no further digits.
      const double estimate = (double{ease(2, 10, value + h)} - ease(2, 10, value - h)) / (2 * h);
      // The tolerance is 2 percent of the slope but at least 0.02, since a purely relative one
      // would shrink to nothing where a curve is flat.
      EXPECT_NEAR(slope(2, 10, value), estimate, 0.02 * std::max(1.0, std::abs(estimate)))
          << i << " at " << value;
    }
  }
  EXPECT_FALSE(CalculationEasing::GetEasingFunctionDerivative(static_cast<Ease>(40)));
  EXPECT_FLOAT_EQ(CalculationEasing::EaseInQuadD(0, 2, 0.5f), 2);
  // A straight line has the same slope at both ends, the span of 4. The ends are tested separately
  // because the loop above stops short of them.
  EXPECT_FLOAT_EQ(CalculationEasing::LinearD(1, 5, 0), 4);
  EXPECT_FLOAT_EQ(CalculationEasing::LinearD(1, 5, 1), 4);
  // The spring leaves at (1 + 0.2 pi) 2.2 times its span, where a difference across the clamp sees half.
  EXPECT_NEAR(CalculationEasing::SpringD(0, 1, 0), (1 + 0.2f * kPi) * 2.2f, 1e-4);
  // A falling slope at the end means that the spring lies slightly over its target just before it
  // arrives.
  EXPECT_NEAR(CalculationEasing::SpringD(0, 1, 1), -0.2f, 1e-5) << "it settles from above";
  EXPECT_EQ(CalculationEasing::SpringD(0, 1, 1.5f), 0) << "clamped beyond its end";
}

TEST_F(KitsTest, MadeUpOpponentsSkipWhatTheirListsLack) {
  OpponentsManager& manager = Spawn<OpponentsManager>();
  // Asked before any names are set, the manager must give an empty name and not fail.
  EXPECT_EQ(manager.GetOpponentData().opponentName, "") << "no words at all";
  manager.namesConfig = std::make_shared<NamesConfig>(NamesConfig{{"Rocket"}, {"99"}});
  int suffixed = 0, pictured = 0;
  for (int i = 0; i < 400; ++i) {
    const OpponentData data = manager.GetOpponentData();
    suffixed += data.opponentName == "Rocket99";
    pictured += data.sprite.has_value();
  }
  // About 49 percent of the names carry the suffix, which is 196 of 400. The standard deviation is
  // about 10, so a margin of 45 makes a chance failure very rare.
  EXPECT_NEAR(suffixed, 196, 45);
  EXPECT_EQ(pictured, 0) << "there are no pictures to draw";
  manager.CreateAvatars(3);
  manager.CreateAvatars(1);
  manager.CreateAvatars(0);
  // After asks for 3, 1 and 0 the list holds two, so the argument is not simply the number of
  // opponents made.
  EXPECT_THAT(manager.opponentData, SizeIs(2));
}

class ProfilesTest : public PlayTest {};

TEST_F(ProfilesTest, ThePlayersProfileTakesALaterCountryAndBatchesRepeatNoPseudonym) {
  Boot();
  const auto own = PlayerProfileGenerator::GetProfile("You", "US");
  EXPECT_EQ(own->Country->Code, "US");
  const auto again = PlayerProfileGenerator::GetProfile("Me", "de");
  // The player has a single profile object, and a later call updates it in place. The pointer
  // taken first therefore shows the new name and country as well.
  EXPECT_EQ(again, own);
  EXPECT_EQ(own->Name, "Me");
  EXPECT_EQ(own->Country->Code, "DE") << "the start's US gives way to the code that was looked up";

  const auto batch = PlayerProfileGenerator::GetRandomProfiles(18);
  std::set<std::string> names, pictures;
  for (const auto& profile : batch) {
    names.insert(profile->Name);
    pictures.insert(profile->Picture.icon);
    // Made-up profiles draw their country only from the randomizable ones, and none may be left
    // without one.
    EXPECT_TRUE(profile->Country && profile->Country->Randomizable) << profile->Name;
  }
  EXPECT_EQ(names.size(), 18u);
  EXPECT_GE(pictures.size(), 12u) << "pictures repeat little within a batch";
  EXPECT_THAT(PlayerProfileGenerator::GetRandomProfiles(0), SizeIs(0));
}

TEST_F(ProfilesTest, AMadeUpPlayerDrawsItsCountryAndThenItsPicture) {
  // Both draw from the game's source; in one call's arguments their order would differ between machines.
  Boot();
  const Ref<PlayerProfileGenerator> generator = PlayerProfileGenerator::Instance();
  PicturesPool& pool = *generator->picturesPool;
  for (int i = 0; i < 10; ++i) {
    // Both the random source and the list of pictures already picked decide the draw, so both are
    // saved before the profile is made and put back before it is replayed by hand.
    const RandomSource start = Random::source();
    const std::vector<int> picked = pool.picked;
    const auto profile = PlayerProfileGenerator::GetProfile("Rival");
    // The next number is drawn from a copy, so looking ahead does not move the game's own source.
    const uint32_t next = RandomSource(Random::source()).Next();

    Random::source() = start;
    pool.picked = picked;
    const CountryData* country = generator->countriesDataStorage->GetRandomCountryData();
    const std::string picture = pool.GetRandomPicture().icon;
    EXPECT_EQ(profile->Country, country) << i;
    EXPECT_EQ(profile->Picture.icon, picture) << i;
    // Equal numbers here show that making the profile used up exactly the draws of the replay. One
    // draw more or less would shift all that the game draws afterwards.
    EXPECT_EQ(Random::source().Next(), next) << "as many draws, " << i;
  }
}

TEST_F(ProfilesTest, AStoredPictureThatIsNotBase64GivesTheAnonymousOne) {
  // Written before the boot, so the generator meets the broken text as something left by an
  // earlier session.
  Prefs::SetString(PlayerProfileGenerator::kPictureKey, "not base64!");
  Boot();
  EXPECT_EQ(PlayerProfileGenerator::GetProfile("You", "US")->Picture.icon, "avatar_anonymous");
  log.TakeWarnings();
}

TEST_F(ProfilesTest, ASavedPictureComesBackAtItsFullSize) {
  Boot();
  // The picture is twice as wide as it is high and its red grows from left to right, so both the
  // change to a square and the direction of the image can be checked.
  Image picture = Image::Paint(40, 20, [](Vec2 uv) { return Color(uv.x, 0, 0, 1); });
  PlayerProfileGenerator::Instance()->SavePlayerProfilePicture(picture);
  // Prefs hold text, so the image is stored as an encoded file in base64 and has to be decoded
  // twice to get at its pixels.
  const std::optional<std::string> bytes =
      DecodeBase64(Prefs::GetString(PlayerProfileGenerator::kPictureKey));
  ASSERT_TRUE(bytes);
  const Image stored = Image::Decode(*bytes);
  EXPECT_EQ(stored.width, 512);
  EXPECT_EQ(stored.height, 512);
  EXPECT_GT(stored.at(500, 10).r, stored.at(10, 10).r);
}

}  // namespace
}  // namespace toepoke

namespace toepoke {
namespace {

TEST_F(KitsTest, APlatformIdIsTheFirstDefinitionsAndAnUnknownOneIsAnError) {
  LeaderboardConfig boards;
  EXPECT_EQ(boards.GetPlatformDependentId("worldwide"), std::nullopt) << "an empty list";
  // Two entries share one id, and the earlier one has to win. An id that is not listed gives no
  // value and logs an error naming it, as does a search in an empty list.
  boards.leaderboards = {{"worldwide", "ios.a", "android.a", "dev.a"},
                         {"worldwide", "ios.b", "android.b", ""}};
  EXPECT_EQ(boards.GetPlatformDependentId("worldwide"), "android.a");
  EXPECT_EQ(boards.GetPlatformDependentId("cup"), std::nullopt);
  AchievementConfig achievements;
  achievements.achievements = {{"first_goal", "ios.goal", "android.goal"}};
  EXPECT_EQ(achievements.GetPlatformDependentId("first_goal"), "android.goal");
  // Exactly two errors are expected, one for each failed search in their order. The successful
  // lookups log nothing.
  EXPECT_THAT(log.TakeErrors(),
              testing::ElementsAre(testing::HasSubstr("Leaderboard: worldwide not found in definition!"),
                                   testing::HasSubstr("Leaderboard: cup not found in definition!")));
}

TEST_F(KitsTest, StandingsTogglesAndTheTableFillerDoWhatTheySay) {
  DailyTournamentStandings& standing = Spawn<DailyTournamentStandings>();
  standing.rankText = standing.gameObject().AddChild("Rank").AddComponent<ui::Text>();
  standing.rewardText = standing.gameObject().AddChild("Reward").AddComponent<ui::Text>();
  standing.firstPlaceObject = standing.gameObject().AddChild("Gold");
  standing.secondPlaceObject = standing.gameObject().AddChild("Silver");
  standing.thirdPlaceObject = standing.gameObject().AddChild("Bronze");
  // Places count from 0, so 10 is the eleventh. It also tests the ending, because 11 takes th
  // although it ends in 1.
  standing.FillStanding(10, "1,800");
  EXPECT_EQ(standing.rankText->text(), "11th place");
  EXPECT_EQ(standing.rewardText->text(), "1,800");
  EXPECT_TRUE(standing.firstPlaceObject->activeSelf());
  EXPECT_FALSE(standing.thirdPlaceObject->activeSelf());

  OptionsButtonClick& options = Spawn<OptionsButtonClick>();
  options.tournamentButton = CreateObject("TournamentButton");
  options.OnClick();
  EXPECT_FALSE(options.tournamentButton->activeSelf()) << "the first click hides it";
  options.OnClick();
  EXPECT_TRUE(options.tournamentButton->activeSelf());

  FillLeaderBoardDatabase& filler = Spawn<FillLeaderBoardDatabase>();
  filler.leaderBoardDatabase = std::make_shared<LeaderBoardDatabase>();
  filler.leaderBoardDatabase->nicknames = {"Arrow", "Bolt"};
  filler.newleaderBoardDatabase = std::make_shared<LeaderBoardDatabase>();
  filler.sizeOfDatabase = 30;
  // The lower limit can be drawn and the upper cannot, so the scores run from 10 to 19.
  filler.minScore = 10;
  filler.maxScore = 20;
  filler.Populate();
  EXPECT_THAT(filler.newleaderBoardDatabase->scores,
              testing::AllOf(SizeIs(30), Each(testing::AllOf(testing::Ge(10), testing::Lt(20)))));
  // The names are taken over as they are, so two names stand beside thirty scores, and the size
  // field does not follow the number of scores.
  EXPECT_EQ(filler.newleaderBoardDatabase->nicknames, filler.leaderBoardDatabase->nicknames);
  EXPECT_EQ(filler.newleaderBoardDatabase->sizeOfTDatabase, 0) << "set by hand";
}

}  // namespace
}  // namespace toepoke
