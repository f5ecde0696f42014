#include "engine/core/json.h"

#include <gtest/gtest.h>

#include <functional>

namespace toepoke {
namespace {

TEST(Json, ReadsTypedFieldsWithDefaults) {
  const Json json = Json::Parse(R"({"n": 3, "at": [1, 2.5, 3], "tint": "#ff000080", "tags": ["a", "b"]})");
  EXPECT_EQ(json.Get<float>("n"), 3);
  EXPECT_EQ(json.Get("absent", 7), 7);
  EXPECT_EQ(json["absent"].Get("deeper", "none"), "none");
  EXPECT_EQ(json.Get<glm::vec3>("at"), glm::vec3(1, 2.5, 3));
  EXPECT_EQ(json.Get<glm::vec4>("tint"), glm::vec4(1, 0, 0, 128.f / 255));
  EXPECT_EQ(json.Get<std::vector<std::string>>("tags"), (std::vector<std::string>{"a", "b"}));
}

TEST(Json, ErrorsNameTheFileAndTheField) {
  const Json json = Json::Parse(R"({"objects": [{"size": 1.5, "tint": "#12", "big": 1e30}]})", "a.json");
  const Json object = json["objects"][0];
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

TEST(Json, WritesInOrderAndLeavesCopiesAlone) {
  Json json = Json::Object().Set("z", 0.1f).Set("a", std::vector{1, 2});
  const Json before = json;
  Json list = json["a"];
  list.Add("three");
  json.Set("z", json["a"]);

  EXPECT_EQ(before.Dump(), R"({"z":0.1,"a":[1,2]})");
  EXPECT_EQ(json.Dump(), R"({"z":[1,2],"a":[1,2]})");
  EXPECT_EQ(list.Dump(), R"([1,2,"three"])");
}

}  // namespace
}  // namespace toepoke
