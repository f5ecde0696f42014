/*
 * Declares two structs with FIELDS and checks what follows from that list: names and tooltips,
 * reading from JSON, writing back, and config files. Values missing from the JSON keep the
 * struct's defaults, which is why the members have ones that are easy to recognise.
 */
#include "engine/core/fields.h"

#include "engine/platform/assets.h"
#include "support/engine_test.h"

namespace toepoke {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The gap leaves 2 without a name, which gives the tests a number to be refused.
enum class Foot { Left, Right = 3 };

struct Boot {
  Color color = kWhite;
  int studs = 6;
  FIELDS(color, studs);
};

struct Player {
  std::string name = "Ada";
  float pace = 1.5f;
  std::vector<Foot> feet = {Foot::Left};
  Boot boot;
  std::optional<Vec3> spot;
  // A tooltip may follow a name or be left out. These hold a comma, escaped quotes and a literal
  // split over lines, all of which the macro has to take without miscounting its fields.
  FIELDS(name, "As \"shouted\", loudly", pace,
         "Metres "
         "a second",
         feet, boot, spot);
};

using FieldsTest = EngineTest;

TEST_F(FieldsTest, ListsNamesAndTooltipsInOrder) {
  Player player;
  std::vector<std::string> rows;
  for (const Field& field : FieldsOf(player)) rows.push_back(fmt::format("{}|{}", field.name, field.tooltip));
  EXPECT_THAT(rows,
              ElementsAre("name|As \"shouted\", loudly", "pace|Metres a second", "feet|", "boot|", "spot|"));
}

TEST_F(FieldsTest, ReadsWhatIsNamedKeepsTheRestAndWritesItBack) {
  // An enum is read from its number or its name, and written as its name: 3 comes back as "Right".
  const auto player = FromJson<Player>(Json::Parse(R"({"feet": [3, "Left"], "boot": {"studs": 8}})"));
  const Json written = ToJson(player);
  EXPECT_EQ(
      written.Dump(),
      R"({"name":"Ada","pace":1.5,"feet":["Right","Left"],"boot":{"color":"#ffffff","studs":8},"spot":null})");
  // Also shows that the null written for the empty spot can be read again.
  EXPECT_EQ(ToJson(FromJson<Player>(written)), written);
}

// A fault spoils the whole outer field: "Right" was good, but feet stays {Left} because of the 2,
// and studs stays 6 because the colour beside it is wrong. The unknown "pase" is reported as well,
// and "name" is still read.
TEST_F(FieldsTest, AHandlerHearsEachProblemAndThoseFieldsKeepTheirWholeValue) {
  const Json json =
      Json::Parse(R"({"feet": ["Right", 2], "boot": {"studs": 8, "color": 1}, "pase": 2, "name": "Bo"})");
  Player player;
  std::vector<std::string> problems;
  ReadFields(json, player, [&](const JsonError& error) { problems.push_back(error.what()); });
  EXPECT_THAT(problems, ElementsAre(HasSubstr("feet[1]"), HasSubstr("boot.color"), HasSubstr("pase")));
  EXPECT_THAT(player.feet, ElementsAre(Foot::Left));
  EXPECT_EQ(player.boot.studs, 6);
  EXPECT_EQ(player.name, "Bo");
}

TEST_F(FieldsTest, AConfigFileIsSharedAndABadOneNamesFileAndField) {
  OverrideAsset("config/good.json", R"({"pace": 3})");
  OverrideAsset("config/bad.json", R"({"boot": {"studs": "many"}})");
  EXPECT_EQ(LoadConfig<Player>("good")->pace, 3);
  // Player has no equality of its own, so this compares the handles: both loads give the same
  // object.
  EXPECT_EQ(LoadConfig<Player>("good"), LoadConfig<Player>("good"));
  EXPECT_THAT([] { LoadConfig<Player>("bad"); },
              ThrowsMessage<JsonError>(HasSubstr("config/bad.json: boot.studs")));
}

}  // namespace
}  // namespace toepoke
