/*
 * Turns drags and wheel movement into page changes. A drag leaves a short trail of timed
 * positions; when it ends, they tell a flick from a slow pull, ChoosePage picks the page, and
 * CurrentPage starts the glide and raises the event. Content positions run negative to the right:
 * with pages 1000 wide, page 2 stands at x = -2000. Starting a glide or standing on a page first
 * stops the routine before it, so no two pull at the content. With no pages counted, paging is
 * off, which also keeps the divisions by `_pages` from being reached.
 */
#include "ui/paging/scroll_rect_swipe.h"

#include "framework/sound/sound_player.h"

namespace toepoke {
namespace {

constexpr float kRestingSpeed = 1;
constexpr float kArrived = 0.05f;
constexpr float kSnapDistance = 5;
/// A touchpad reports a swipe as many small turns: it turns one page for each of these.
constexpr double kWheelPageSeconds = 0.3;

}  // namespace

void ScrollRectSwipe::Awake() {
  ScrollRect::Awake();
  CountPages();
}

void ScrollRectSwipe::CountPages() {
  const std::vector<Transform*>& pages = content->transform().children();
  // Inactive pages are not counted. The content's width divided by this number must be the width
  // of one page, or every page position is off.
  _pages = static_cast<int>(std::count_if(
      pages.begin(), pages.end(), [](Transform* page) { return page->gameObject().activeInHierarchy(); }));
}

void ScrollRectSwipe::OnClick() {
  if (!std::exchange(_isOpened, true)) CountPages();
}

void ScrollRectSwipe::CurrentPage(int index) {
  ChangePage(index);
  OnPageChanged.Invoke(index);
}

void ScrollRectSwipe::ChangePage(int index) {
  if (!horizontal || _pages == 0) return;
  _currentPage = Clamp(index, 0, _pages - 1);
  // A glide still running would go on pulling towards the page chosen before.
  StopAllRoutines();
  StartRoutine(Glide(PagePosition()));
}

void ScrollRectSwipe::StandOnPage() {
  if (!horizontal || _pages == 0) return;
  StopAllRoutines();
  StopMovement();
  content->anchoredPosition(PagePosition());
}

Vec2 ScrollRectSwipe::PagePosition() const {
  return {-content->size().x / _pages * _currentPage, content->anchoredPosition().y};
}

void ScrollRectSwipe::Forward(void (ui::IDragHandler::*hook)(ui::PointerEvent&),
                              ui::PointerEvent& event) const {
  DoForParents<ui::IDragHandler>([&](ui::IDragHandler& handler) { (handler.*hook)(event); });
}

void ScrollRectSwipe::OnPotentialDrag(ui::PointerEvent& event) {
  _pressTime = Time::time();
  Forward(&ui::IDragHandler::OnPotentialDrag, event);
  ScrollRect::OnPotentialDrag(event);
}

void ScrollRectSwipe::OnBeginDrag(ui::PointerEvent& event) {
  const Vec2 moved = glm::abs(event.delta);
  // The route is chosen once and holds for the whole drag. In a pager that is only horizontal, a
  // first move of (3, 8) goes to the parents; an even move stays here.
  _routeToParent = (!horizontal && moved.x > moved.y) || (!vertical && moved.y > moved.x);
  _routeToParent ? Forward(&ui::IDragHandler::OnBeginDrag, event) : ScrollRect::OnBeginDrag(event);
  if (!m_Swipe) return;
  // Remembers, in pages, where the drag began: ChoosePage limits the move by it, and Glide uses it
  // to tell whether the page changed.
  _currentItemPositionIndex = InPages(content->anchoredPosition());
  _previousTimePositions.clear();
  // The finger crossed the drag threshold before the content began to follow it, perhaps several frames ago:
  // the first sample is where the content would have stood at the press.
  const Vec2 sincePress =
      rectTransform().ScreenToLocal(event.position) - rectTransform().ScreenToLocal(event.pressPosition);
  _previousTimePositions.push_back({content->anchoredPosition() - sincePress, _pressTime});
}

void ScrollRectSwipe::OnDrag(ui::PointerEvent& event) {
  _routeToParent ? Forward(&ui::IDragHandler::OnDrag, event) : ScrollRect::OnDrag(event);
  if (!m_Swipe) return;
  _previousTimePositions.push_back({content->anchoredPosition(), Time::time()});
  // Dropping the oldest samples lets a slow drag that ends in a flick count as a flick.
  if (std::ssize(_previousTimePositions) > m_QueueSize) _previousTimePositions.pop_front();
}

void ScrollRectSwipe::OnEndDrag(ui::PointerEvent& event) {
  // Clears the route as it reads it, so that the next drag chooses afresh.
  std::exchange(_routeToParent, false) ? Forward(&ui::IDragHandler::OnEndDrag, event)
                                       : ScrollRect::OnEndDrag(event);
  if (!m_Swipe) return;
  if (horizontal && _pages > 0) CurrentPage(ChoosePage());
  _previousTimePositions.clear();
  if (swipeSound) swipeSound->Play();
}

void ScrollRectSwipe::OnScroll(ui::PointerEvent& event) {
  if (!m_Swipe || !horizontal || _pages == 0) return ScrollRect::OnScroll(event);
  const float turn = WheelTurn(event).x;
  if (turn == 0 || !IsInteractable()) return;
  event.used = true;
  // Small turns add up until they make a whole notch: three of 0.4 give 1.2 and one page.
  _wheel += turn;
  if (std::abs(_wheel) < 1) return;
  const int page = Clamp(_currentPage + (_wheel > 0 ? 1 : -1), 0, _pages - 1);
  // Emptied even when no page turns below, so movement during the pause or at the last page is not
  // saved up for later.
  _wheel = 0;
  if (page == _currentPage || Time::realtimeSinceStartup() - _lastWheelPage < kWheelPageSeconds) return;
  _lastWheelPage = Time::realtimeSinceStartup();
  CurrentPage(page);
  if (swipeSound) swipeSound->Play();
}

Vec2 ScrollRectSwipe::InPages(Vec2 position) const {
  // Three pages on 3000 units put x = -1500 at -1.5 pages. The lower bound on the size avoids
  // dividing by zero.
  return position * static_cast<float>(_pages) / glm::max(content->size(), 1e-3f);
}

float ScrollRectSwipe::PredictEnd() const {
  const std::deque<Sample>& samples = _previousTimePositions;
  float end = content->anchoredPosition().x;
  if (samples.size() < 2) return end;

  // The mean speed over the samples, each pair weighted by its time, so that frames of any length count
  // alike.
  const float span = samples.back().time - samples.front().time;
  // Samples taken at the same time give no speed, so the content is expected to stay where it is.
  if (span <= 0) return end;
  float speed = (samples.back().position.x - samples.front().position.x) / span;
  const auto coast = [&] {
    // Each step lasts `span` seconds. With a rate of 0.25 and a span of 0.5, a speed of 1000 falls
    // to 500 and carries the content 250 further.
    speed *= std::pow(decelerationRate, span);
    if (std::abs(speed) < kRestingSpeed) speed = 0;
    end += speed * span;
  };
  coast();
  // At a ratio of 0.025 the limit is 12.975, so at most 13 steps follow the first.
  for (int step = 0; step < 1 + 479 * m_AccuracyRatio && std::abs(speed) > kRestingSpeed; ++step) coast();
  return end;
}

int ScrollRectSwipe::ChoosePage() const {
  const Vec2 position = content->anchoredPosition();
  int target = RoundToInt(InPages(position).x);
  // It is a flick if coasting would carry the content further than one page. The target then moves
  // one more page in the direction of the samples, where a rising x means an earlier page.
  if (std::abs(position.x - PredictEnd()) > content->size().x / _pages) {
    target += _previousTimePositions.back().position.x > _previousTimePositions.front().position.x ? 1 : -1;
  }
  const float start = _currentItemPositionIndex.x;
  // Targets are zero or negative, hence the minus sign. With three pages of 1000, a drag from page
  // 1 flicked left at x = -1300 rounds to -1, becomes -2, lies within -2 to 0, and gives page 2.
  return -Clamp(target, std::max(RoundToInt(start) - 1, 1 - _pages), std::min(RoundToInt(start + 1), 0));
}

Routine ScrollRectSwipe::Glide(Vec2 aim) {
  // Inertia left from the drag would otherwise work against the glide.
  StopMovement();
  while (Distance(content->anchoredPosition(), aim) > kArrived) {
    const Vec2 position = content->anchoredPosition();
    // Each frame covers a fixed share of what remains, which alone would creep at the end, so the
    // last 5 units are taken in one jump.
    content->anchoredPosition(
        Distance(position, aim) <= kSnapDistance ? aim : Lerp(position, aim, decelerationRate));
    co_await NextFrame();
  }
  const float page = InPages(aim).x;
  // A drag that falls back to its own page leaves the other lists where they were.
  if (m_ResetVerticalScrollOnSwipe && !Approximately(page, _currentItemPositionIndex.x)) {
    ResetOtherPages(page);
  }
}

void ScrollRectSwipe::ResetOtherPages(float page) {
  if (m_ScrollRectSwipeChilds.empty()) {
    // Inactive lists are included because a list's index is matched to the page number: each page
    // is expected to hold one list, in page order. The search also finds this view itself, which
    // would shift the indices, so it is removed.
    m_ScrollRectSwipeChilds = GetComponentsInChildren<ScrollRectSwipe>(Inactive::Include);
    std::erase(m_ScrollRectSwipeChilds, Ref<ScrollRectSwipe>(this));
  }
  for (int i = 0; i < std::ssize(m_ScrollRectSwipeChilds); ++i) {
    const Ref<ScrollRectSwipe>& list = m_ScrollRectSwipeChilds[i];
    // The lists are kept from the first search, and one may have been destroyed since.
    if (list && i != RoundToInt(std::abs(page))) list->verticalNormalizedPosition(1);
  }
}

}  // namespace toepoke
