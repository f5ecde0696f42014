/*
 * Checks PlayerPrefsStorage against the Prefs store beneath it, often writing through one and
 * reading through the other, so that the stored text is pinned as well as the conversions back.
 * Plain setters show in Prefs at once, while the tests look for objects there after a Save. The
 * last test puts the storage behind two ECS systems and counts the saves that component changes
 * and a request lead to.
 */
#include "engine/di/container.h"
#include "engine/platform/files.h"
#include "engine/platform/prefs.h"
#include "framework/storage/player_prefs_storage.h"
#include "framework/storage/save_system.h"
#include "support/engine_test.h"

namespace toepoke {
namespace {

using testing::ElementsAre;
using testing::Optional;

struct Medal {
  int rank = 0;
  FIELDS(rank);
};

class StorageTest : public EngineTest {
 protected:
  PlayerPrefsStorage storage;
};

TEST_F(StorageTest, ValuesKeepTheEncodingsThatSavesHold) {
  storage.SetBool("bool", true);
  storage.SetDate("date", DateTime::From(2026, 1, 1));
  storage.SetStringList("list", {"a", "b\""});
  EXPECT_EQ(Prefs::GetInt("bool"), 1);
  // A date is stored as its tick count in decimal: 739616 days since the first day of year 1,
  // times 864000000000 ticks a day.
  EXPECT_EQ(Prefs::GetString("date"), "639028224000000000");
  EXPECT_EQ(storage.GetDate("date"), DateTime::From(2026, 1, 1));
  EXPECT_EQ(Prefs::GetString("list"), R"(["a","b\""])");

  // The number in the middle is dropped and the strings around it survive; one odd element does
  // not spoil the list.
  Prefs::SetString("list", R"(["a",1,"b"])");
  EXPECT_THAT(storage.GetStringList("list"), Optional(ElementsAre("a", "b")));
  EXPECT_FALSE(storage.GetStringList("missing"));
  EXPECT_FALSE(storage.GetBool("missing", true));
}

TEST_F(StorageTest, TextThatDoesNotParseGivesTheDefault) {
  // Parsing is all or nothing: "12abc" is not read as 12 nor "1.5" as 1, and the last text is too
  // large for 64 bits.
  for (const char* text : {"", "12abc", "1.5", "[1", "99999999999999999999"}) {
    SCOPED_TRACE(text);
    Prefs::SetString("key", text);
    EXPECT_EQ(storage.GetLong("key", 7), 7);
    EXPECT_EQ(storage.GetDate("key").ticks, 0);
    EXPECT_FALSE(storage.GetStringList("key"));
  }
  // This text does parse as a number, so the date has to be refused for its range.
  storage.SetLong("key", INT64_MAX);
  EXPECT_EQ(storage.GetDate("key").ticks, 0);
}

TEST_F(StorageTest, ObjectsAreBoxedOnSaveUnboxedOnLoadAndConvertedOnRead) {
  storage.SetObject("medal", Medal{2});
  storage.Save();
  EXPECT_EQ(Prefs::GetString("__objects"), R"(["medal"])");
  // The object's JSON is itself a string inside the box, which is why its quotes appear escaped.
  EXPECT_THAT(Prefs::GetString("medal"),
              testing::MatchesRegex(R"(\{"type":".*Medal","json":"\{\\"rank\\":2\}"\})"));

  // The boxed text goes in as a plain string, and reading it as a Medal still unboxes it.
  storage.SetObject("copy", Prefs::GetString("medal"));
  storage.SetObject("text", std::string("2.5"));
  storage.Load(false);
  EXPECT_EQ(storage.GetObject<Medal>("copy").rank, 2);
  EXPECT_EQ(storage.GetObject<int>("text"), 2);
  EXPECT_EQ(storage.GetObject<int>("medal", -1), -1);
  EXPECT_EQ(storage.GetClassObject<Medal>("text"), nullptr);
}

TEST_F(StorageTest, HeldNumbersConvertWhereTheyFitAndClearForgetsEveryonesKeys) {
  storage.SetObject("big", std::int64_t{1} << 40);
  storage.SetObject("tenth", 0.1f);
  // 2^40 does not fit an int, so the default comes back, while a double holds it exactly. Losing a
  // fraction is no such failure: 0.1 reads as the integer 0, not as the default -1.
  EXPECT_EQ(storage.GetObject<int>("big", -1), -1);
  EXPECT_EQ(storage.GetObject<double>("big"), 1099511627776.0);
  EXPECT_EQ(storage.GetObject<std::string>("big"), "1099511627776");
  EXPECT_EQ(storage.GetObject<std::string>("tenth"), "0.1");
  EXPECT_EQ(storage.GetObject<std::int64_t>("tenth", -1), 0);
  EXPECT_TRUE(storage.GetObject<bool>("tenth"));

  // Written past the storage, so it is in no list of the storage's own keys, yet Clear removes it
  // too.
  Prefs::SetFloat("foreign", 2);
  storage.Clear();
  storage.Save();
  EXPECT_EQ(storage.GetFloat("foreign", -1), -1);
  EXPECT_EQ(Prefs::GetString("__objects"), "[]");
}

TEST_F(StorageTest, AnObjectThatCannotBeBoxedKeepsItsOldValue) {
  struct Fragile {
    static Fragile FromJson(const Json&) { return {}; }
    Json ToJson() const { throw std::runtime_error("broken"); }
  };
  Prefs::SetString("key", "old");
  storage.SetObject("key", Fragile());
  storage.Save();
  EXPECT_EQ(Prefs::GetString("key"), "old");
  EXPECT_EQ(log.TakeWarnings().size(), 1u);
}

TEST_F(StorageTest, AChangedComponentIsStoredAndAllRequestsOfAFrameSaveOnce) {
  struct SaveScore : SaveComponentSystem<MetaEntity> {
    explicit SaveScore(Contexts& contexts)
        : SaveComponentSystem(contexts, contexts.meta, MetaComponentsLookup::RoundScore, "score") {}
    StoredObject ComponentOf(const MetaEntity& entity) const override {
      return StoredObject::Of(entity.roundScore().value);
    }
  };
  Contexts& contexts = Contexts::sharedInstance();
  SaveScore saveScore(contexts);
  HandleSaveRequestSystem handleRequests(contexts);
  saveScore.Inject(storage);
  handleRequests.Inject(storage);
  int saves = 0;
  storage.Saving().Add(storage, [&] { ++saves; });
  // The score system runs first, so a changed value is in the storage before the request handler
  // saves.
  const auto step = [&] {
    for (ecs::System* system : std::initializer_list<ecs::System*>{&saveScore, &handleRequests}) {
      system->Execute();
    }
  };

  contexts.meta.flagSaveRequest(true);
  contexts.meta.ReplaceRoundScore(30);
  step();
  step();
  EXPECT_EQ(saves, 1);
  EXPECT_TRUE(storage.HasKey("score"));

  // No request is flagged this time: the removal alone deletes the key and brings about the second
  // save.
  contexts.meta.RemoveRoundScore();
  step();
  EXPECT_EQ(saves, 2);
  EXPECT_FALSE(storage.HasKey("score"));
}

}  // namespace
}  // namespace toepoke
