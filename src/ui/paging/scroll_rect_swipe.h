#pragma once

#include <deque>
#include <vector>

#include "engine/ui/scroll_rect.h"

namespace toepoke {

class SoundPlayer;

/// A scroll view whose content is a row of pages, on one of which it comes to rest. A drag moves at most one
/// page, and a drag across its own directions goes to the scroll views above it. The content is anchored at
/// its left.
class ScrollRectSwipe : public ui::ScrollRect {
 public:
  using PageEvent = Event<int>;

  bool m_Swipe = true;
  /// How far ahead the coasting is predicted, as a share of 480 steps.
  float m_AccuracyRatio = 0.025f;
  int m_QueueSize = 10;
  /// Scrolls the lists on the other pages back to their tops after a change of page.
  bool m_ResetVerticalScrollOnSwipe = true;
  Ref<SoundPlayer> swipeSound;
  /// Given the page that was asked for, which may not exist.
  PageEvent OnPageChanged;

  int PageCount() const { return _pages; }
  int CurrentPage() const { return _currentPage; }
  void CurrentPage(int index);
  GameObject& CurrentPageGO() const { return content->transform().GetChild(_currentPage).gameObject(); }
  /// Glides to the nearest page that exists, without raising the event.
  void ChangePage(int index);
  /// Stands on the current page at once: after the pages have changed width.
  void StandOnPage();
  /// The first call counts the pages again.
  void OnClick();

  void OnPotentialDrag(ui::PointerEvent& event) override;
  void OnBeginDrag(ui::PointerEvent& event) override;
  void OnDrag(ui::PointerEvent& event) override;
  void OnEndDrag(ui::PointerEvent& event) override;
  /// A notch of the wheel turns one page.
  void OnScroll(ui::PointerEvent& event) override;

  /// Calls `action` with every `T` on the objects above it, nearest first.
  template <class T, class Action>
  void DoForParents(Action action) const {
    for (Ref<Transform> above = transform().parent(); above; above = above->parent()) {
      for (const Ref<T>& handler : above->gameObject().GetComponents<T>()) action(*handler);
    }
  }

 private:
  struct Sample {
    Vec2 position;
    float time;
  };

  void Awake() override;
  void CountPages();
  void Forward(void (ui::IDragHandler::*hook)(ui::PointerEvent&), ui::PointerEvent& event) const;
  /// Where the content's x and y stand in pages; negative for pages to the right.
  Vec2 InPages(Vec2 position) const;
  /// Where the content stands on the current page.
  Vec2 PagePosition() const;
  float PredictEnd() const;
  int ChoosePage() const;
  Routine Glide(Vec2 aim);
  void ResetOtherPages(float page);

  bool _routeToParent = false;
  Vec2 _currentItemPositionIndex{0};
  float _pressTime = 0;
  std::deque<Sample> _previousTimePositions;
  std::vector<Ref<ScrollRectSwipe>> m_ScrollRectSwipeChilds;
  int _pages = 0;
  int _currentPage = 0;
  bool _isOpened = false;
  float _wheel = 0;  // notches not yet turned into a page
  double _lastWheelPage = -1e9;
};

}  // namespace toepoke
