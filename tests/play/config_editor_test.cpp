/*
 * Drives the in-game config editor without touching its widgets: a test selects an object with a
 * name and a function that lists its fields, then edits a field by text or asks which drawer would
 * show it. Selections stack up in a path, which Back shortens by one and Close leaves as it is.
 * One test edits a real remote config, the others a local sample struct.
 */
#include "services/dev_tools/config_editor.h"
#include "engine/platform/screen.h"
#include "framework/remote_config/controls.h"
#include "support/match_test.h"

namespace toepoke {
namespace {

enum class Weather { Sun, Rain, Snow };

struct Inner {
  int depth = 1;
  FIELDS(depth);
};

// Holds one field for each kind the editor may meet, including a list and a text, for which no
// drawer is expected. The weather starts at the last value so that stepping on has to wrap.
struct Sample {
  bool on = false;
  int count = 3;
  float speed = 1.5f;
  Weather weather = Weather::Snow;
  Vec3 spot{1, 2, 3};
  Inner inner;
  std::vector<int> list{1, 2};
  std::string title = "t";
  FIELDS(on, count, speed, weather, "What falls", spot, inner, list, title);
};

class ConfigEditorTest : public MatchTest {
 protected:
  static RuntimeConfigEditor& editor() { return *FindObjectOfType<RuntimeConfigEditor>(Inactive::Include); }
  // The name must be among the fields, as the result of the search is dereferenced directly.
  static Field FieldOf(std::vector<Field> fields, std::string_view name) {
    return *std::ranges::find(fields, name, &Field::name);
  }
};

TEST_F(ConfigEditorTest, ItPausesTheGameAndAnEditedValueIsLiveUntilCloseResumes) {
  Boot();
  RunCommand("ShowConfigEditor");
  EXPECT_TRUE(editor().isDisplaying());
  EXPECT_EQ(Time::timeScale(), 0);
  ASSERT_FALSE(editor().path().size());

  const auto& classes = RemoteConfigClasses();
  const auto swipe = std::ranges::find(classes, "SwipeConfig", &RemoteConfigClass::name);
  ASSERT_NE(swipe, classes.end());
  editor().Select(swipe->object, swipe->name, swipe->fields);
  RunFrames();
  EXPECT_TRUE(RuntimeConfigEditor::SetFromText(FieldOf(swipe->fields(), "minSpeed"), "7.5"));
  EXPECT_EQ(Remote<SwipeConfig>().minSpeed, 7.5f);
  // Text that is not a number, or is empty, is refused and leaves the 7.5 in place.
  EXPECT_FALSE(RuntimeConfigEditor::SetFromText(FieldOf(swipe->fields(), "minSpeed"), "fast"));
  EXPECT_FALSE(RuntimeConfigEditor::SetFromText(FieldOf(swipe->fields(), "minSpeed"), ""));
  EXPECT_EQ(Remote<SwipeConfig>().minSpeed, 7.5f);

  editor().Close();
  EXPECT_EQ(Time::timeScale(), 1);
  EXPECT_EQ(editor().path().size(), 1u) << "the path stays for the next opening";
}

TEST_F(ConfigEditorTest, EachKindFindsItsDrawerAndListsAndTextsHaveNone) {
  Boot();
  Sample sample;
  const std::vector<Field> fields = FieldsOf(sample);
  const auto drawer = [&](std::string_view name) { return editor().DrawerFor(*FieldOf(fields, name).type); };
  EXPECT_TRUE(dynamic_cast<BoolDrawer*>(drawer("on")));
  EXPECT_TRUE(dynamic_cast<PrimitiveDrawer*>(drawer("count")));
  EXPECT_TRUE(dynamic_cast<PrimitiveDrawer*>(drawer("speed")));
  EXPECT_TRUE(dynamic_cast<EnumDrawer*>(drawer("weather")));
  EXPECT_TRUE(dynamic_cast<VectorDrawer*>(drawer("spot")));
  EXPECT_TRUE(dynamic_cast<SerializableObjectDrawer*>(drawer("inner")));
  EXPECT_EQ(drawer("list"), nullptr);
  EXPECT_EQ(drawer("title"), nullptr);

  EXPECT_EQ(EnumDrawer::Next(FieldOf(fields, "weather")), "Sun") << "the last wraps to the first";
  // A fraction does not fit a whole number, so the text is refused outright, not cut to 2.
  EXPECT_FALSE(RuntimeConfigEditor::SetFromText(FieldOf(fields, "count"), "2.5"));
  EXPECT_EQ(sample.count, 3);
}

TEST_F(ConfigEditorTest, EditGoesDeeperAndBackReturns) {
  Boot();
  Sample sample;
  editor().Show();
  editor().Select(&sample, "Sample", [&sample] { return FieldsOf(sample); });
  const Field inner = FieldOf(FieldsOf(sample), "inner");
  // The lambda keeps its own copy of the field, so the nested fields can be listed again whenever
  // the editor draws. The sample outlives the selection, which points into it.
  editor().Select(inner.value, "inner", [inner] { return inner.type->fields(inner.value); });
  RunFrames(2);
  ASSERT_EQ(editor().path().size(), 2u);
  EXPECT_TRUE(editor().IsSelected(&sample.inner));
  editor().Back();
  EXPECT_TRUE(editor().IsSelected(&sample));
  editor().Back();
  editor().Close();
}

TEST_F(ConfigEditorTest, ItScalesToTheLongerSide) {
  Boot();
  Screen::Resize(1000, 2000);
  // One side is twice the other, so a factor taken from the wrong side would show.
  EXPECT_EQ(editor().ScaleFactor(), 4);
  Screen::Resize(540, 960);
}

}  // namespace
}  // namespace toepoke
