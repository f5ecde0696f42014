/*
 * Lets a fixed set of rows stand for any stretch of a long board by reusing them as the list
 * moves. MoveUp shifts just the list's own anchor, frame by frame; Update separately measures that
 * shift, carries rows from one end to the other and refills them through GetListItemModelFor.
 * After a reset or a scroll, items run from the top and position is one past the bottom row's
 * index. Inject has to come before Initialize, which uses the factory.
 */
#include "competition/leaderboards/dynamic_leaderboard_content.h"

#include <cmath>

#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "framework/lists/scrolled_list_item_factory.h"
#include "ui/kits/promise_tools.h"

namespace toepoke::Marlet::Optimisation::DynamicLeaderboard {
namespace {

/// What the moves of many frames may lose to rounding: a row within it of a whole step has passed.
constexpr float kSlack = 0.01f;

}  // namespace

void DynamicLeaderboardContentView::Initialize() {
  if (initialized) return;
  rectTransform = ui::RectOf(*this);
  listItemHeight = ui::RectOf(*listItemPrefab).size().y;
  startAnchoredPos = rectTransform->anchoredPosition();
  listItemPrefab->gameObject().SetActive(false);
  _itemFactory->SetPrefab(listItemPrefab->gameObject());
  // Set before the reset, because ResetToDefault calls back into Initialize while this is false.
  initialized = true;
  ResetToDefault();
}

void DynamicLeaderboardContentView::ResetToDefault() {
  if (!initialized) return Initialize();
  rectTransform->anchoredPosition(startAnchoredPos);
  deltaY = 0;
  position = 0;
  // Matches the anchor just restored, so that Update does not take the jump back for a scroll and
  // recycle rows.
  lastFrameY = startAnchoredPos.y;
  for (const Ref<LeaderboardListItemView>& row : std::exchange(items, {})) {
    if (!row) continue;
    KillTweens(row.get());  // a row making room must not move on once it is used again
    _itemFactory->Destroy(row->gameObject());
  }
  // With a height of 100 and a spacing of 10, rows land at 150, 40, -70 and so on; position ends
  // at itemCount, which makes the top index 0.
  for (int i = 0; i < itemCount; ++i) {
    Show(AddRow(items.empty() ? 1.5f * listItemHeight
                              : items.back()->RectTransform().anchoredPosition().y - Step()),
         position++);
  }
}

// Appends to items, so callers must add rows from the top down.
LeaderboardListItemView& DynamicLeaderboardContentView::AddRow(float y) {
  const Ref<GameObject> object = _itemFactory->GetOrCreate();
  if (!object) throw std::logic_error("The board has no row to copy");
  LeaderboardListItemView& row = *object->GetComponent<LeaderboardListItemView>();
  row.RectTransform().SetAnchoredY(y);
  items.emplace_back(row);
  return row;
}

void DynamicLeaderboardContentView::Update() {
  if (!initialized) return;
  const float y = rectTransform->anchoredPosition().y, step = Step();
  deltaY += y - lastFrameY;
  lastFrameY = y;
  if (step <= kSlack || items.empty()) return;
  // A loop, since one frame can pass several rows. Whole steps are taken off and the remainder
  // stays in deltaY, so rounding does not build up.
  while (std::abs(deltaY) >= step - kSlack) {
    if (deltaY > 0) {
      deltaY -= step;
      const Ref<LeaderboardListItemView> row = items.front();
      row->RectTransform().SetAnchoredY(items.back()->RectTransform().anchoredPosition().y - step);
      items.erase(items.begin());
      Show(*row, position++);
      items.push_back(row);
    } else {
      deltaY += step;
      const Ref<LeaderboardListItemView> row = items.back();
      row->RectTransform().SetAnchoredY(items.front()->RectTransform().anchoredPosition().y + step);
      items.pop_back();
      // With 7 rows showing 0 to 6, position drops from 7 to 6 and the row shows -1, so indices
      // can be negative.
      Show(*row, --position - itemCount);
      items.insert(items.begin(), row);
    }
  }
}

Task<> DynamicLeaderboardContentView::MoveUpPlaces(int moveUpPlaces, float duration,
                                                   std::function<void(int)> onRankMoved) {
  Initialize();
  return StartRoutine(MoveUp(moveUpPlaces, duration, std::move(onRankMoved)));
}

Routine DynamicLeaderboardContentView::MoveUp(int places, float duration,
                                              std::function<void(int)> onRankMoved) {
  const float startY = rectTransform->anchoredPosition().y, step = Step();
  float t = 0, previous = startY, offset = 0;
  while (t < duration) {
    t += Time::deltaTime();
    const float eased =
        settings ? settings->ScrollCurve().Evaluate(std::min(t / duration, 1.f)) : t / duration;
    const float y = startY - eased * static_cast<float>(places) * step;
    rectTransform->SetAnchoredY(y);
    offset += std::abs(y - previous);
    previous = y;
    // Counts rows by the distance covered, whichever way the curve runs: 250 at a step of 110
    // gives 2 and leaves 30 for later frames.
    int count = 0;
    for (; step > kSlack && offset >= step - kSlack; offset -= step) ++count;
    if (count > 0 && onRankMoved) onRankMoved(count);
    co_await NextFrame();
  }
  // Lands on a whole number of steps whatever the curve's last value, and makes the entire move
  // when the duration is zero.
  rectTransform->SetAnchoredY(startY - static_cast<float>(places) * step);
}

Task<> DynamicLeaderboardContentView::MakeRoomForPlayerPosition(Vec3 playerPosition) {
  const float seconds = settings ? settings->PlacePlayerDuration() : 0;
  size_t nearest = 0;
  for (size_t i = 1; i < items.size(); ++i) {
    // Compares world positions, so the point must be in world space too; on a tie the upper row
    // wins.
    if (glm::distance(items[i]->transform().position(), playerPosition) <
        glm::distance(items[nearest]->transform().position(), playerPosition)) {
      nearest = i;
    }
  }
  for (size_t i = nearest; i < items.size(); ++i) {
    ui::RectTransform& rect = items[i]->RectTransform();
    // Goes one spacing further than a step: 120 for a height of 100 and a spacing of 10.
    TweenProperty(
        items[i], [&rect] { return rect.anchoredPosition().y; }, [&rect](float y) { rect.SetAnchoredY(y); },
        rect.anchoredPosition().y - (listItemHeight + 2 * spacing), seconds)
        .Ease(Ease::OutQuad);
    Show(*items[i], static_cast<int>(i) + TopItemPosition() + 1);
  }
  return PromiseTools::Duration(*this, seconds);
}

LeaderboardListItemModel DynamicLeaderboardContentView::GetListItemModelFor(int index) const {
  return ListItemModelCallback ? ListItemModelCallback(index) : LeaderboardListItemModel{};
}

}  // namespace toepoke::Marlet::Optimisation::DynamicLeaderboard
