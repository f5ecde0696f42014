/*
 * Sizes and places rectangles by running the enabled controllers in rounds. A controller enlists
 * when it is enabled, and the pass runs in the layout phase or at once through UpdateLayout.
 * Changes made by one controller mark the pass dirty again, which brings another round for those
 * that depend on it. The Arrange methods therefore have to settle: given the same sizes, they must
 * arrive at the same result.
 */
#include "engine/ui/layout.h"

#include "engine/core/engine.h"
#include "engine/platform/screen.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"

namespace toepoke::ui {
namespace {

/// Each round settles at least one more level of nested layouts.
constexpr int kMaximumRounds = 10;

std::vector<RectTransform*> ArrangedChildren(const Transform& parent) {
  std::vector<RectTransform*> children;
  for (Transform* child : parent.children()) {
    if (!child->gameObject().activeSelf()) continue;
    RectTransform* rect = child->gameObject().GetComponent<RectTransform>().get();
    if (rect && !rect->ignoreLayout) children.push_back(rect);
  }
  return children;
}

// Where the anchors coincide, the size delta is the size itself. On a stretched axis the parent
// decides, and the delta is left alone.
void FitTo(RectTransform& rect, Vec2 content) {
  Vec2 delta = rect.sizeDelta();
  for (int axis : {0, 1}) {
    if (rect.anchorMin()[axis] == rect.anchorMax()[axis]) delta[axis] = content[axis];
  }
  rect.sizeDelta(delta);
}

/// `slot` is in the parent's space.
void Place(RectTransform& child, Rect slot) {
  // A stretched child would take its size from the parent and not from the slot, so it is anchored
  // to a point first.
  if (child.anchorMin() != child.anchorMax()) child.Anchor(kCenter);
  // The tolerance keeps rounding noise from counting as a change and asking for round after round.
  if (Distance(child.size(), slot.size()) > 0.01f) child.size(slot.size());
  const Vec3 position(slot.At(child.pivot()), child.transform().localPosition().z);
  if (position != child.transform().localPosition()) child.transform().localPosition(position);
}

}  // namespace

void MarkLayoutDirty() {
  // Without a pass there is nothing to mark, and a new one starts out dirty.
  if (LayoutPass* pass = FindModule<LayoutPass>()) pass->MarkDirty();
}

void UpdateLayout() { Module<LayoutPass>().Run(); }

void LayoutController::OnEnable() {
  Module<LayoutPass>().Add(*this, [this] { Arrange(); });
}

LayoutPass::LayoutPass() { OnPhase(Phase::Layout).Add(this, &LayoutPass::Run); }

void LayoutPass::Add(Component& owner, std::function<void()> arrange) {
  // Set even if the owner is still listed, as it is when it was switched off and on between two
  // passes.
  _dirty = true;
  const auto isOwner = [&](const Entry& entry) { return entry.owner.get() == &owner; };
  if (std::none_of(_entries.begin(), _entries.end(), isOwner))
    _entries.push_back({owner, std::move(arrange)});
}

void LayoutPass::Run() {
  // An Arrange that asks for a layout lands here; the rounds already running take care of it.
  if (_running) return;
  if (std::exchange(_screenSize, Screen::size()) != Screen::size()) _dirty = true;
  if (_hierarchyVersion != Scenes::hierarchyVersion()) _dirty = true;
  if (!_dirty) return;

  _running = true;
  if (ScreenCanvases* canvases = FindModule<ScreenCanvases>()) canvases->FitToScreen();
  // Disabled controllers are dropped too; OnEnable adds them again.
  std::erase_if(_entries,
                [](const Entry& entry) { return !entry.owner || !entry.owner->isActiveAndEnabled(); });
  // The flag is cleared before the round, so a mark made during it asks for another. After the
  // last round it is not read, and a mark left standing carries over to the next run.
  for (int round = 0; round < kMaximumRounds && std::exchange(_dirty, false); ++round) {
    // Children wake after their parents, so going backwards mostly sizes them first.
    for (size_t i = _entries.size(); i-- > 0;) Guarded(_entries[i].owner, _entries[i].arrange);
  }
  // Read after the rounds, so that changes the controllers made to the hierarchy do not start a
  // new pass.
  _hierarchyVersion = Scenes::hierarchyVersion();
  _running = false;
}

void LayoutGroup::Arrange() {
  const int along = axis == Axis::Horizontal ? 0 : 1;
  const int across = 1 - along;
  const std::vector<RectTransform*> children = ArrangedChildren(transform());
  // The count is unsigned, so taking 1 from an empty list would wrap round to a huge number.
  const float gaps = children.empty() ? 0 : spacing * (children.size() - 1);

  Vec2 content(0);
  content[along] = gaps;
  for (const RectTransform* child : children) {
    content[along] += child->size()[along];
    content[across] = std::max(content[across], child->size()[across]);
  }
  // With shared space the children take their size from the group, so the group cannot take its
  // own from them.
  if (fitContent && !shareSpace) FitTo(rectTransform(), glm::max(content + padding.total(), minSize));

  const Rect inner = rectTransform().rect().Shrunk(padding);
  if (shareSpace) content = inner.size();
  const float start = inner.min[along] + (inner.size()[along] - content[along]) * alignment[along];
  float used = 0;
  for (RectTransform* child : children) {
    Vec2 size = shareSpace ? inner.size() : child->size();
    // An inner length of 320 with gaps of 20 in all gives three children 100 each.
    if (shareSpace) size[along] = (size[along] - gaps) / children.size();
    Vec2 corner = inner.min + (inner.size() - size) * alignment;
    // y points up, so a column is filled from its far end: in a content of 100, a first child of
    // 30 starts at 70 and ends at the top.
    corner[along] = start + (axis == Axis::Horizontal ? used : content[along] - used - size[along]);
    Place(*child, {corner, corner + size});
    used += size[along] + spacing;
  }
}

void GridLayoutGroup::Arrange() {
  const std::vector<RectTransform*> children = ArrangedChildren(transform());
  const int count = static_cast<int>(children.size());
  const int perRow = std::max(columns, 1);
  const Vec2 step = cellSize + spacing;
  // Rows are rounded up: 7 children in 3 columns make 3 rows. Taking off one spacing removes the
  // gap after the last cell, and the maximum keeps an empty grid from going negative.
  const Vec2 content = glm::max(Vec2(perRow, (count + perRow - 1) / perRow) * step - spacing, Vec2(0));
  if (fitContent) FitTo(rectTransform(), content + padding.total());

  const Vec2 topLeft = rectTransform().rect().Shrunk(padding).At(kTop) - Vec2(content.x / 2, 0);
  for (int i = 0; i < count; ++i) {
    // Child 4 of a grid with 3 columns lands in column 1 of row 1, both counted from 0. The corner
    // is the lower left one, hence the cell height.
    const Vec2 corner = topLeft + Vec2(i % perRow, -(i / perRow)) * step - Vec2(0, cellSize.y);
    Place(*children[i], {corner, corner + cellSize});
  }
}

void ShrinkToFit::Arrange() {
  const float room = RectOf(transform().parent()->gameObject()).size().y;
  const float height = rectTransform().size().y;
  // A parent without height leaves the scale at 1, as the painter skips objects scaled to 0.
  transform().localScale(height > room && room > 0 ? room / height : 1);
}

void GiveWay::Arrange() {
  const Ref<Transform> column = transform().parent();
  const Ref<Transform> room = column ? column->parent() : nullptr;
  const std::vector<RectTransform*> held = ArrangedChildren(transform());
  if (!room || held.empty()) return;
  Vec2 natural(0);
  for (const RectTransform* child : held) natural = glm::max(natural, child->size());
  if (natural.y <= 0) return;
  // The height of the column without this object, so the result does not depend on how far it has
  // shrunk already. With a room of 800, others of 600 and a natural height of 400, the scale is
  // 0.5.
  const float others = RectOf(column->gameObject()).size().y - rectTransform().size().y;
  const float fits = (RectOf(room->gameObject()).size().y - others) / natural.y;
  // std::clamp needs its lower bound to be no higher than the upper, so `least` is capped at 1.
  const float scale = std::clamp(fits, std::min(least, 1.f), 1.f);
  FitTo(rectTransform(), natural * scale);
  for (RectTransform* child : held) {
    if (child->transform().localScale() != Vec3(scale)) child->transform().localScale(scale);
  }
}

void SafeArea::Arrange() {
  const ScreenInsets pixels = Screen::safeInsets();
  const float scale = Canvas::scaleFactor();
  // Insets come in pixels and offsets are in canvas units: 90 pixels at a scale of 3 are 30.
  rectTransform().Stretch(
      {pixels.left / scale, pixels.bottom / scale, pixels.right / scale, pixels.top / scale});
}

}  // namespace toepoke::ui
