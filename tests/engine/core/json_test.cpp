/*
 * Checks the Json type from both sides: typed reading with defaults and exact error messages, and
 * building, copying and writing. A value taken out of a document remembers its file and path, and
 * the error tests rely on that. The last two tests cover repeated keys and the time that a large
 * object takes.
 */
#include "engine/core/json.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>

namespace toepoke {
namespace {

TEST(Json, ReadsTypedFieldsWithDefaults) {
  const Json json = Json::Parse(R"({"n": 3, "at": [1, 2.5, 3], "tint": "#ff000080", "tags": ["a", "b"]})");
  EXPECT_EQ(json.Get<float>("n"), 3);
  EXPECT_EQ(json.Get("absent", 7), 7);
  // Looking into a missing field does not throw; the default comes out at the end of the chain.
  EXPECT_EQ(json["absent"].Get("deeper", "none"), "none");
  EXPECT_EQ(json.Get<glm::vec3>("at"), glm::vec3(1, 2.5, 3));
  // Two hex digits a channel, the last being alpha: 80 is 128 of 255.
  EXPECT_EQ(json.Get<glm::vec4>("tint"), glm::vec4(1, 0, 0, 128.f / 255));
  EXPECT_EQ(json.Get<std::vector<std::string>>("tags"), (std::vector<std::string>{"a", "b"}));
}

TEST(Json, ErrorsNameTheFileAndTheField) {
  const Json json = Json::Parse(R"({"objects": [{"size": 1.5, "tint": "#12", "big": 1e30}]})", "a.json");
  const Json object = json["objects"][0];
  // Each message is matched from its start, so more words may follow. A default does not hide a
  // value of the wrong kind: "size" is there, so 1.5 is an error and not 0. 1e30 is whole but does
  // not fit an int.
  const std::pair<std::function<void()>, std::string> cases[] = {
      {[&] { object.Get("size", 0); }, "a.json: objects[0].size: expected a whole number, found 1.5"},
      {[&] { object.Get<int>("big"); }, "a.json: objects[0].big: expected a whole number"},
      {[&] { object.Get<glm::vec3>("at"); }, "a.json: objects[0].at: missing"},
      {[&] { object.Get<glm::vec4>("tint"); }, "a.json: objects[0].tint: expected a colour"},
      {[&] {
         object["tint"].OneOf({"red", "blue"});
       },
       "a.json: objects[0].tint: expected one of red, blue"},
      {[&] {
         object.AllowOnly({"size", "big"});
       },
       "a.json: objects[0].tint: unknown field"},
      {[] { Json::Parse("{\n\"a\": }", "b.json"); }, "b.json: parse error at line 2"},
      {[] { Json::Parse(std::string(100'000, '['), "b.json"); }, "b.json: nested too deeply"},
  };
  for (const auto& [read, message] : cases) {
    try {
      read();
      ADD_FAILURE() << "no error: " << message;
    } catch (const JsonError& error) {
      EXPECT_TRUE(std::string(error.what()).starts_with(message)) << error.what();
    }
  }
}

TEST(Json, TryParseGivesNothingForWhatParseRejects) {
  for (const std::string& text : {std::string(), std::string("  \n"), std::string("{\"a\": }"),
                                  std::string(100'000, '['), std::string("[1, 2")}) {
    // Prints only the first characters, as one of the texts is 100,000 long.
    EXPECT_FALSE(Json::TryParse(text, "c.json").has_value()) << text.substr(0, 20);
  }
  const std::optional<Json> json = Json::TryParse(R"({"a": [1, {"b": 2}]})", "c.json");
  ASSERT_TRUE(json.has_value());
  EXPECT_EQ((*json)["a"][1].Get<int>("b"), 2);
}

TEST(Json, WritesInOrderAndLeavesCopiesAlone) {
  Json json = Json::Object().Set("z", 0.1f).Set("a", std::vector{1, 2});
  const Json before = json;
  Json list = json["a"];
  // Must change neither json nor the array inside it.
  list.Add("three");
  // Sets one field from another of the same object. "z" keeps its first place although its value
  // is new.
  json.Set("z", json["a"]);

  // The float is written in its short form, not as the longer double nearest to it.
  EXPECT_EQ(before.Dump(), R"({"z":0.1,"a":[1,2]})");
  EXPECT_EQ(json.Dump(), R"({"z":[1,2],"a":[1,2]})");
  EXPECT_EQ(list.Dump(), R"([1,2,"three"])");
}

TEST(Json, ARepeatedKeyKeepsItsPlaceAndItsLastValueInObjectsSmallAndLarge) {
  // With 3 members the keys are k0, k1, k2 and "last", so the size is 4: the second k1 replaces
  // the first in place. 40 members put the same rule to a larger object.
  for (const int members : {3, 40}) {
    SCOPED_TRACE(members);
    std::string text = "{";
    for (int i = 0; i < members; ++i) text += fmt::format("\"k{}\": {}, ", i, i);
    const Json json = Json::Parse(text + "\"k1\": \"again\", \"last\": true}");
    EXPECT_EQ(json.size(), members + 1);
    EXPECT_EQ(json.Get<std::string>("k1"), "again");
    EXPECT_EQ(json.Members()[1].first, "k1");
    EXPECT_EQ(json.Members().back().first, "last");
    // The last numbered key must still be found after the repeat.
    EXPECT_EQ(json.Get<int>(fmt::format("k{}", members - 1)), members - 1);
  }
}

TEST(Json, ALargeObjectParsesInTimeInProportionToItsSize) {
  // Saves grow by a few thousand keys a zone; a lookup for each key while parsing once took 30 s here.
  std::string text = "{";
  for (int i = 0; i < 200'000; ++i) text += fmt::format("\"vq.collectible.ID.{}\": 1,", i);
  // Turns the comma after the last member into the closing brace.
  text.back() = '}';
  // An emulated processor runs it some ten times slower.
  const char* slowdown = std::getenv("EMULATOR_SLOWDOWN");
  // Text that is not a number gives 0, and the limit below must not shrink to nothing.
  const int times = std::max(slowdown ? std::atoi(slowdown) : 1, 1);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(Json::Parse(text).size(), 200'000);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5) * times);
}

}  // namespace
}  // namespace toepoke
