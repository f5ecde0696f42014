/*
 * Checks where rectangles, layout groups and text end up, on a canvas that scales with the window.
 * Sizes and anchored positions are in canvas units, while world points and screen bounds are in
 * pixels, so at the default window expected distances are halved. Tests change a size, a text or a
 * visibility, run a frame for the layout to settle, and then measure. The text tests also read
 * TextLayout directly, without a canvas.
 */
#include "canvas_test.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "engine/ui/text_layout.h"

namespace toepoke::ui {
namespace {

using LayoutTest = CanvasTest;

TEST_F(LayoutTest, TheReferenceAreaFitsEveryWindowAndAnchorsFollow) {
  GameObject& safe = AddRect(root, "Safe").gameObject();
  safe.AddComponent<SafeArea>();
  RectTransform& corner = AddRect(safe, "Corner").size({200, 100}).Anchor(kTopRight, {-40, -40});
  RectTransform& bar = AddRect(safe, "Bar").Dock(kBottom, 150, {.left = 20, .bottom = 10});

  // The canvas never gets smaller than 1080 x 1920 and grows along the side with room to spare. A
  // window of 450 x 1000 has the scale 450 / 1080, which makes the height 2400; one of 768 x 1024
  // is bound by its height, and the width becomes 1440.
  for (const auto& [window, canvas] : {std::pair{Vec2(540, 960), Vec2(1080, 1920)},
                                       {Vec2(450, 1000), Vec2(1080, 2400)},
                                       {Vec2(768, 1024), Vec2(1440, 1920)}}) {
    Screen::Resize(window.x, window.y, {.top = 30});
    RunFrames();
    const float scale = window.x / canvas.x;
    EXPECT_THAT(RectOf(root).size(), IsAt(canvas));
    // The margin of 40 is in canvas units and scales with the window, but the inset of 30 is in
    // pixels and does not.
    EXPECT_THAT(corner.screenBounds().max, IsAt(window - 40 * scale - Vec2(0, 30)));
    EXPECT_THAT(bar.screenBounds().min, IsAt(Vec2(20, 10) * scale));
    EXPECT_THAT(bar.screenBounds().max, IsAt(Vec2(window.x, 160 * scale)));
  }
}

TEST_F(LayoutTest, AWorldPointOnTheCanvasIsWhereTheCameraShowsItAtAnyScale) {
  Camera& camera = CreateObject("Camera").tag("MainCamera").AddComponent<Camera>();
  camera.transform().position({1, 2, -10}).eulerAngles({10, 20, 0});
  const Canvas& canvas = *root.GetComponent<Canvas>();
  RectTransform& marker = AddRect(root, "Marker").size({10, 10});
  for (const auto& [window, size] :
       {std::pair{Vec2(540, 960), Vec2(1080, 1920)}, {Vec2(768, 1024), Vec2(1440, 1920)}}) {
    Screen::Resize(window.x, window.y);
    RunFrames();
    const Vec3 world = camera.ViewportToWorldPoint({0.75f, 0.25f, 12});
    // The viewport point lies a quarter of the canvas right of and below the middle, where canvas
    // coordinates have their origin: (270, -480) in the first window.
    EXPECT_THAT(canvas.WorldToCanvas(world), IsAt(size * Vec2(0.25f, -0.25f)));
    marker.anchoredPosition(canvas.WorldToCanvas(world, camera));
    EXPECT_THAT(marker.screenBounds().center(), IsAt(Vec2(camera.WorldToScreenPoint(world))));
  }
}

TEST_F(LayoutTest, MovingTheTransformAndTheAnchoredPositionAreTheSameThing) {
  RectTransform& rect = AddRect(root, "Rect").Anchor(kTop, {0, -10});
  rect.transform().position(rect.transform().position() + Vec3(5, 0, 0));
  // Five pixels are ten canvas units at this window size.
  EXPECT_THAT(rect.anchoredPosition(), IsAt(Vec2(10, -10)));
  rect.size({100, 300});
  EXPECT_THAT(rect.WorldPoint(kTop), IsAt(Vec2(275, 955)));
  rect.offsetMin({rect.offsetMin().x, -500});
  // The lower edge is now 500 below the top anchor and the upper edge stays 10 below it, which
  // leaves 490.
  EXPECT_THAT(rect.size(), IsAt(Vec2(100, 490)));
}

TEST_F(LayoutTest, NestedGroupsSettleInOneFrameAndFollowTextAndVisibility) {
  LayoutGroup& column = Add<LayoutGroup>(root, "Column", {}, {}, Axis::Vertical);
  LayoutGroup& row = Add<LayoutGroup>(column.gameObject(), "Row", {}, {});
  row.spacing = 10;
  RectTransform& icon = AddRect(row.gameObject(), "Icon");
  Text& text = Add<Text>(row.gameObject(), "Text", {}, {}, "5");
  RectTransform& footer = AddRect(column.gameObject(), "Footer").size({50, 40});
  // Changed before the only frame runs, so the text, the row and the column around it must settle
  // in that one pass.
  text.text("1234567");
  RunFrames();
  // The icon is 100 wide by default and the spacing is 10. The height is the row's 100 plus the
  // footer's 40.
  const float width = 110 + text.preferredSize().x;
  EXPECT_THAT(column.rectTransform().size(), IsAt(Vec2(width, 140)));
  // Half of the column is width / 2 by 70 units, or width / 4 by 35 pixels.
  EXPECT_THAT(icon.WorldPoint(kTopLeft), IsAt(kMiddle + Vec2(-width / 4, 35)));
  EXPECT_THAT(footer.WorldPoint(kBottom), IsAt(kMiddle - Vec2(0, 35)));

  icon.gameObject().SetActive(false);
  RunFrames();
  // With the icon inactive, neither its width nor the spacing counts, so the text alone is
  // centred.
  EXPECT_NEAR(text.transform().position().x, kMiddle.x, 0.01f);
}

TEST_F(LayoutTest, GridFillsRowsFromTheTopLeft) {
  GridLayoutGroup& grid = Add<GridLayoutGroup>(root, "Grid", {}, {});
  grid.spacing = Vec2(20);
  for (int i = 0; i < 4; ++i) AddRect(grid.gameObject(), "Cell");
  RunFrames();
  // Three columns of 100 with two gaps of 20 make 340; the fourth cell opens a second row, at -170
  // + 50 = -120 across and 110 - 120 - 50 = -60 down.
  EXPECT_THAT(grid.rectTransform().size(), IsAt(Vec2(340, 220)));
  EXPECT_THAT(grid.transform().GetChild(3).localPosition(), IsAt(Vec2(-120, -60)));
}

TEST_F(LayoutTest, MarkupIsReadInEitherCaseAndOtherwiseShownAsWritten) {
  const TextStyle style{.size = 40};
  const TextLayout text("<SIZE=-5>x</SIZE><color=#ff0000>2</color><sprite=\"Coins\" name=\"Coin\">😀", style,
                        0);
  ASSERT_EQ(text.letters.size(), 4u);
  // A signed size is relative to the style, 40 - 5, and its closing tag brings the 40 back.
  EXPECT_EQ(text.letters[0].size, 35);
  EXPECT_EQ(text.letters[1].size, 40);
  EXPECT_EQ(text.letters[1].color, Color(1, 0, 0, 1));
  EXPECT_EQ(text.letters[2].icon, "coin");
  EXPECT_EQ(text.letters[3].kind, Letter::Kind::Emoji);

  for (std::string_view plain : {"1 < 2 > 0", "<size=>", "<color=#12>", "<b", "\xF0\x9F"}) {
    // Malformed tags yield one letter for each byte, and so does a character cut off after two of
    // its bytes.
    EXPECT_EQ(TextLayout(plain, style, 0).letters.size(), plain.size()) << plain;
  }
}

TEST_F(LayoutTest, WrappingBreaksAtSpacesAndLinksAreFoundUnderTheFinger) {
  Text& text = Add<Text>(root, "Text", {}, {400, 0}, "Read the rules <link=\"rules\">everybody</link>");
  text.fit(TextFit::Wrap);
  RunFrames();
  // Two lines at the default size of 48. The linked word has moved to the second line, so a point
  // below the middle finds it and one above does not.
  EXPECT_NEAR(text.rectTransform().size().y, 2 * 48 * text.style().lineSpacing, 0.01f);
  EXPECT_EQ(text.LinkAt(kMiddle - Vec2(0, 14)), "rules");
  EXPECT_EQ(text.LinkAt(kMiddle + Vec2(0, 16)), std::nullopt);
}

TEST_F(LayoutTest, AColumnTooTallForItsRoomTakesHeightFromWhatGivesWayBeforeItShrinks) {
  RectTransform& room = AddRect(root, "Room").size({600, 1000});
  LayoutGroup& column = Add<LayoutGroup>(room.gameObject(), "Column", {}, {}, Axis::Vertical);
  column.gameObject().AddComponent<ShrinkToFit>();
  GiveWay& header = Add<GiveWay>(column.gameObject(), "Header", {}, {400, 400});
  RectTransform& art = AddRect(header.gameObject(), "Art").size({400, 400});
  AddRect(column.gameObject(), "Card").size({500, 800});

  for (const auto& [height, artScale, columnScale] :
       {std::tuple{1400.f, 1.f, 1.f}, {1000.f, 0.5f, 1.f}, {700.f, 0.4f, 700.f / 960}}) {
    room.size({600, height});
    RunFrames();
    SCOPED_TRACE(height);
    EXPECT_NEAR(art.transform().localScale().y, artScale, 1e-3f);
    EXPECT_NEAR(RectOf(header).size().y, 400 * artScale, 0.1f) << "the header takes only what its art shows";
    EXPECT_NEAR(column.transform().localScale().y, columnScale, 1e-3f) << "and the rest keeps its size";
  }
}

TEST_F(LayoutTest, ALabelShrinksToTheTypeFloorAndThenBreaksIntoLines) {
  const std::string words = "Start the game two times";
  const float natural = TextLayout(words, {.size = 48}, 0).size.x;
  Text& fitted = Add<Text>(root, "Fitted", {}, {}, words, TextStyle{.size = 48});
  fitted.maxWidth(natural * 0.9f);
  Text& squeezed = Add<Text>(root, "Squeezed", {}, {}, words, TextStyle{.size = 48});
  squeezed.maxWidth(natural * 0.5f);
  Text& boxed = Add<Text>(root, "Boxed", {}, {natural * 0.5f, 200}, words, TextStyle{.size = 48});
  boxed.fit(TextFit::Shrink);
  Text& small = Add<Text>(root, "Small", {}, {}, words, TextStyle{.size = 30});
  small.maxWidth(natural * 0.5f);
  RunFrames();
  EXPECT_NEAR(squeezed.drawnSize(), 48 * 0.5f, 0.1f) << "with no floor, text shrinks as far as it must";

  Module<TypeFloor>().smallestSize = 40;
  // The floor is set after the labels have settled, so each text is changed and put back to have
  // it laid out again.
  for (Text* text : {&fitted, &squeezed, &boxed, &small}) text->text(words + " ").text(words);
  RunFrames();
  EXPECT_NEAR(fitted.drawnSize(), 48 * 0.9f, 0.1f) << "a shrink that stays above the floor is kept";
  EXPECT_NEAR(fitted.rectTransform().size().y, 48 * 0.9f * fitted.style().lineSpacing, 0.5f);
  for (Text* text : {&squeezed, &boxed}) {
    EXPECT_GE(text->drawnSize(), 40 - 0.01f) << text->name();
    // The preferred size is measured at the style's 48, so it is scaled to the drawn size before
    // it is compared with the limit.
    EXPECT_LE(text->preferredSize().x * text->drawnSize() / 48, natural * 0.5f + 0.1f) << text->name();
    EXPECT_GT(text->preferredSize().y, 48 * 1.5f) << text->name() << " breaks into lines";
  }
  EXPECT_GT(squeezed.rectTransform().size().y, 40 * 2) << "and is as tall as its lines";
  EXPECT_NEAR(small.drawnSize(), 30, 0.01f) << "what is smaller than the floor is never shrunk";
}

}  // namespace
}  // namespace toepoke::ui
