/*
 * Checks what the player would see on screen: which words show, whether they are large enough, and
 * whether words and buttons fit without colliding. Labels and buttons are measured into named
 * boxes in screen pixels, then compared with the free area and with each other. Sizes given in
 * canvas units are multiplied by the canvas's scale factor first.
 */
#include "support/screen_checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "content/ui/theme.h"
#include "engine/platform/screen.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "playtest/playtest.h"

namespace toepoke {
namespace {

constexpr float kSmallestButtonMillimetres = 9;
/// In pixels.
constexpr float kSlack = 0.1f;

// In pixels; the chin is kept clear at the bottom and the notch at the top.
struct Phone {
  Vec2 size;
  float chin = 0;
  float notch = 0;
};

struct Placed {
  std::string name;
  ui::Rect box;
};

// The named object has to exist. Disabled, hidden and empty labels are left out.
std::vector<Ref<ui::Text>> ShownTexts(std::string_view name) {
  std::vector<Ref<ui::Text>> texts = FindObject(name)->GetComponentsInChildren<ui::Text>();
  std::erase_if(texts, [](const Ref<ui::Text>& text) {
    return !text->enabled() || !ui::IsShown(text->gameObject()) || text->text().empty();
  });
  return texts;
}

void ExpectApartWithin(const std::vector<Placed>& things, const ui::Rect& room) {
  // An empty list fails, so a screen that never opened cannot pass.
  EXPECT_FALSE(things.empty());
  for (auto one = things.begin(); one != things.end(); ++one) {
    EXPECT_TRUE(room.Contains(one->box.min) && room.Contains(one->box.max)) << one->name << " sticks out";
    for (auto other = things.begin(); other != one; ++other) {
      // Boxes collide only if they share room on both axes. A shared extent of (2, -5) means 5
      // pixels apart vertically, and its smaller side, -5, passes.
      const Vec2 shared = glm::min(one->box.max, other->box.max) - glm::max(one->box.min, other->box.min);
      EXPECT_LT(std::min(shared.x, shared.y), kSlack) << one->name << " overlaps " << other->name;
    }
  }
}

std::vector<Placed> MeasureWords(std::string_view name) {
  std::vector<Placed> words;
  for (const Ref<ui::Text>& text : ShownTexts(name)) {
    // The letters fill about this much of a label, which also holds their outline and the line's spacing.
    const ui::Rect label = text->rectTransform().screenBounds();
    // A label of 100 by 40 counts as 90 by 28 about the same centre.
    words.push_back({text->text(), ui::Rect::Around(label.center(), label.size() * Vec2(0.9f, 0.7f))});
  }
  return words;
}

std::vector<Placed> MeasureButtons() {
  std::vector<Placed> buttons;
  for (const ui::TapTarget& button : ui::TappableButtons()) {
    // The reward bubble drifts over the menu by design, so it may cross any button for a moment.
    if (button.name == "RewardBubble") continue;
    const ui::Rect box = button.control->rectTransform().screenBounds();
    const float margin = button.control->touchMargin * ui::Canvas::scaleFactor();
    // The touch margin counts on both sides: a 60 pixel box with a margin of 5 is 70 pixels, or
    // 11.1 mm at 160 dpi. The box that is stored leaves the margin out, so touch areas may
    // overlap.
    const float pixels = std::min(box.width(), box.height()) + 2 * margin;
    EXPECT_GE(pixels / Screen::dpi() * 25.4f, kSmallestButtonMillimetres) << button.name;
    buttons.push_back({button.name, box});
  }
  return buttons;
}

}  // namespace

std::string TextOf(std::string_view name) {
  return FindObject(name)->GetComponentInChildren<ui::Text>()->text();
}

std::vector<std::string> WordsOn(std::string_view name) {
  std::vector<std::string> words;
  for (const Ref<ui::Text>& text : ShownTexts(name)) words.push_back(text->text());
  return words;
}

void ExpectReadable(std::string_view name) {
  for (const Ref<ui::Text>& text : ShownTexts(name)) {
    // The matrix's second column is the label's up axis, and its length is the vertical scale in
    // pixels. Dividing by the canvas's factor leaves only the scaling by the label and its
    // parents.
    const float scale = Length(Vec3(text->transform().localToWorld()[1])) / ui::Canvas::scaleFactor();
    if (scale < 1e-3f) continue;  // not drawn yet
    EXPECT_GE(text->drawnSize() * scale, theme::kSmallestType - 0.5f)
        << text->text() << " in " << text->gameObject().Describe();
  }
}

void ExpectToFitEveryScreen(Playtest& game, std::string_view name, float reserved) {
  // The last size is the one the screen is left at, as nothing restores it.
  const Phone phones[] = {{{420, 980}, 20, 40}, {{450, 1000}}, {{768, 1024}}, {{540, 960}}};
  for (const auto& [size, chin, notch] : phones) {
    SCOPED_TRACE(fmt::format("{} at {}x{}", name, size.x, size.y));
    Screen::Resize(size.x, size.y, {.bottom = chin, .top = notch});
    game.RunFrames(2);
    const float scale = ui::Canvas::scaleFactor();
    // At 420x980 with nothing reserved, the top of the room is 980 - 40 = 940.
    const ui::Rect room{{0, chin + theme::kBannerHeight * scale - kSlack},
                        size - Vec2(0, notch + reserved * scale)};
    ExpectApartWithin(MeasureWords(name), room);
    ExpectApartWithin(MeasureButtons(), room);
    ExpectReadable(name);
  }
}

std::vector<std::pair<std::string, ui::Rect>> ShownAmong(Transform& root,
                                                         std::span<const std::string_view> names) {
  std::vector<std::pair<std::string, ui::Rect>> shown;
  const std::function<void(Transform&)> visit = [&](Transform& node) {
    GameObject& object = node.gameObject();
    // Returning here skips the whole branch, while an active object that merely fails the next
    // test still has its children visited.
    if (!object.activeSelf()) return;
    if (std::ranges::find(names, object.name()) != names.end() && ui::IsShown(object)) {
      shown.emplace_back(object.name(), ui::RectOf(object).screenBounds());
    }
    for (Transform* child : node.children()) visit(*child);
  };
  visit(root);
  return shown;
}

}  // namespace toepoke
