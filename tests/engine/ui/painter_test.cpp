/*
 * Examines the triangles and batches that the canvas renderer produces, without looking at pixels.
 * Paint runs a frame so that layout is current and then paints the screen. From its result the
 * tests derive painted area, vertex colours, texture coordinates or the atlas texture in use. Each
 * call to Paint advances time by a frame, which matters where the atlas changes size over time.
 */
#include "canvas_test.h"
#include "engine/ui/atlas.h"
#include "engine/ui/canvas_renderer.h"
#include "engine/ui/text.h"

namespace toepoke::ui {
namespace {

class PainterTest : public CanvasTest {
 protected:
  const Painter& Paint() {
    RunFrames();
    return Module<CanvasRenderer>().PaintScreen();
  }
  /// In square pixels, on one side of the screen's middle if `side` is given.
  float PaintedArea(Vec2 side = {}) {
    const Painter& painter = Paint();
    float area = 0;
    for (size_t i = 0; i < painter.indices().size(); i += 3) {
      const auto corner = [&](size_t n) { return painter.vertices()[painter.indices()[i + n]].position; };
      // A triangle counts by its centroid, whole or not at all. The default side of zero gives a
      // dot product of 0, so nothing is left out.
      if (Dot(Vec2(corner(0) + corner(1) + corner(2)) / 3.f - kMiddle, side) < 0) continue;
      area += Length(Cross(corner(1) - corner(0), corner(2) - corner(0))) / 2;
    }
    return area;
  }
};

TEST_F(PainterTest, FillsWipesAndMasksCutTheTriangles) {
  Mask& mask = Add<Mask>(root, "Mask", {}, {400, 400});
  Image& image = Add<Image>(mask.gameObject(), "Image", {}, {200, 200});
  // An image of 200 x 200 units covers 100 x 100 pixels.
  EXPECT_NEAR(PaintedArea(), 10000, 1);
  image.fillAmount = 0.25f;
  EXPECT_NEAR(PaintedArea({-1, 0}), 2500, 1);
  image.fillMethod = FillMethod::Radial;
  image.fillAmount = 0.75f;
  // Three quarters of a turn fill the right half and one quadrant on the left.
  EXPECT_NEAR(PaintedArea({1, 0}), 5000, 1);
  EXPECT_NEAR(PaintedArea({-1, 0}), 2500, 1);

  image.fillAmount = 1;
  image.material = MakeMaterial();
  image.material->SetFloat("_Transition", 0.5f);
  EXPECT_NEAR(PaintedArea(), 5000, 1);
  image.material = nullptr;
  mask.rectTransform().size({100, 400});
  // The mask is now 50 pixels wide and the image 100 tall, so 5000 remain.
  EXPECT_NEAR(PaintedArea(), 5000, 1);
  root.AddComponent<CanvasGroup>().alpha = 0;
  EXPECT_EQ(PaintedArea(), 0);
}

TEST_F(PainterTest, ShapesIconsAndTextShareOneDrawAlsoAfterTheAtlasOverflows) {
  Add<Image>(root, "Panel", {}, {600, 300}, Rounded(40));
  Image& icon = Add<Image>(root, "Icon", {}, {90, 90}, Icon("coin"));
  Add<Text>(root, "Text", {}, {}, "+5 <sprite name=\"gem\"> 😀", TextStyle{.outline = 0.1f});
  const std::shared_ptr<Texture> first = Paint().batches().at(0).texture;
  const int firstRows = first->height();
  EXPECT_LT(firstRows, first->width()) << "it starts with fewer rows than columns";
  std::shared_ptr<Texture> grown;
  // Each round draws the icon at another size, which puts more and more into the atlas until it
  // overflows several times.
  for (float side = 700; side < 1030; side += 32) {
    icon.rectTransform().size(Vec2(side));
    const Painter& overflowing = Paint();
    const auto vertices = overflowing.vertices();
    // One batch even in the frame of an overflow: no shape may be left pointing at an older
    // texture.
    ASSERT_EQ(overflowing.batches().size(), 1u);
    // The first overflow adds rows to the texture, the next moves to a larger one, and every later one
    // starts that afresh.
    if (overflowing.batches()[0].texture != first && !grown) {
      grown = overflowing.batches()[0].texture;
      EXPECT_EQ(first->height(), first->width());
    }
    if (grown) {
      EXPECT_EQ(overflowing.batches()[0].texture, grown);
    }
    // Painting the same screen again must give the same texture coordinates, so nothing moves in
    // the atlas once a frame is done.
    EXPECT_TRUE(
        std::ranges::equal(vertices, Paint().vertices(), {}, &Painter::Vertex::uv, &Painter::Vertex::uv));
  }
  ASSERT_TRUE(grown);
  EXPECT_LT(first->width(), grown->width()) << "a screen that fits takes the smaller texture";
  EXPECT_GT(Module<Atlas>().generation(), 0);
}

TEST_F(PainterTest, AScreenOfFewPicturesAfterOneOfManyKeepsASmallAtlas) {
  Add<Text>(root, "Score", {0, 400}, {}, "12", TextStyle{});
  // Each call paints a frame, so the loops below use it, or Paint itself, to let time pass.
  const auto texture = [&] { return Paint().batches().at(0).texture; };
  const int firstRows = texture()->height();
  Image& large = Add<Image>(root, "Large", {}, {600, 600}, Icon("coin"));
  const int grown = texture()->height();
  ASSERT_GT(grown, firstRows) << "the larger picture takes more rows";
  // While it is drawn, nothing is let go.
  for (int frame = 0; frame < 130; ++frame) ASSERT_EQ(texture()->height(), grown) << frame;
  // Within two seconds after it has gone, what is still drawn takes the first size again.
  large.gameObject().SetActive(false);
  for (int frame = 0; frame < 121; ++frame) Paint();
  EXPECT_EQ(texture()->height(), firstRows);
  const auto score = Paint().vertices();
  EXPECT_FALSE(score.empty());
  // The score has to remain visible and keep its place once the atlas has shrunk.
  EXPECT_TRUE(std::ranges::equal(score, Paint().vertices(), {}, &Painter::Vertex::uv, &Painter::Vertex::uv));
}

TEST_F(PainterTest, LabelsThatShareAFontMaterialChangeTogether) {
  const std::shared_ptr<FontMaterial> material = MakeFontMaterial({.outline = 0.1f, .outlineColor = kBlack});
  Add<Text>(root, "First", {-200, 0}, {}, "Go", TextStyle{}).fontMaterial(material);
  Add<Text>(root, "Second", {200, 0}, {}, "Go", TextStyle{}).fontMaterial(material);
  const auto corners = [this](Color color) {
    uint8_t rgb[3];
    // Vertices store colours as bytes, so the colour is rounded the same way; orange has a green
    // of 128 / 255 to land on a whole byte.
    for (int i = 0; i < 3; ++i) rgb[i] = static_cast<uint8_t>(std::lround(color[i] * 255));
    const auto& vertices = Paint().vertices();
    return std::ranges::count_if(vertices,
                                 [&](const Painter::Vertex& v) { return std::equal(rgb, rgb + 3, v.color); });
  };
  const Color orange(1, 128.f / 255, 0, 1);
  const auto outlined = corners(kBlack);
  EXPECT_GE(outlined, 16) << "both labels take the material's outline, which their style lacks";
  EXPECT_EQ(corners(orange), 0);

  material->SetColor("Outline Color", orange);
  // The same number of corners changes colour and none stays black, so both labels follow the
  // material and keep their geometry.
  EXPECT_EQ(corners(orange), outlined);
  EXPECT_EQ(corners(kBlack), 0);
  EXPECT_EQ(material->GetColor("Outline Color"), orange);
  EXPECT_THROW(material->SetColor("Glow Color", kWhite), std::invalid_argument);
}

TEST_F(PainterTest, AMissingIconIsReportedOnce) {
  Add<Image>(root, "Icon", {}, {90, 90}, Icon("no_such_icon"));
  Paint();
  // This paints a second time, yet the log below holds a single error.
  EXPECT_EQ(PaintedArea(), 0);
  EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("no_such_icon")));
}

}  // namespace
}  // namespace toepoke::ui
