/*
 * Steps through a list of elements with two buttons and shows the chosen one's label. `LoadView`
 * replaces the elements and selects the first; the buttons go through `Step`, which wraps the
 * index if needed and leaves the limits to `SetSelected`. Subclasses supply the label text and may
 * react to a change.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "framework/events/base.h"

namespace toepoke {

/// Picks one of several elements with a next and a previous button. While it has none, nothing is selected
/// and the buttons do nothing.
template <typename T>
class CycleList : public BaseInitializable {
 public:
  Ref<ui::Button> nextButton;
  Ref<ui::Button> prevButton;
  /// Optional.
  Ref<ui::Text> elementLabel;
  bool looping = false;

  void Init() override {
    // Repeated calls, such as one from each `LoadView`, must not add the button handlers again.
    if (std::exchange(_initialized, true)) return;
    nextButton->onClick.Add(this, &CycleList::Next);
    prevButton->onClick.Add(this, &CycleList::Prev);
  }

  /// Selects the first element.
  virtual void LoadView(std::vector<T> elements) {
    Init();
    _elements = std::move(elements);
    // Forgets the old index, so that selecting 0 counts as a change even if 0 was selected before.
    _selectedIdx = -1;
    SetSelected(0, true);
    // An override of `OnSelectionChanged` may not show the label, so it is set here as well.
    if (!_elements.empty()) ShowLabel(Selected());
  }

  void Next() { Step(1); }
  void Prev() { Step(-1); }

  /// Holds the index within the list.
  void SetSelected(int index, bool notify) {
    if (_elements.empty()) return;
    index = Clamp(index, 0, count() - 1);
    if (index == _selectedIdx) return;
    // Copied before the index moves; a default value stands for no earlier selection.
    const T previous = _selectedIdx < 0 ? T() : Selected();
    _selectedIdx = index;
    if (notify) {
      OnSelectionChanged(previous, Selected());
    } else {
      ShowLabel(Selected());
    }
  }

  // Throws `std::out_of_range` while nothing is selected, as after loading an empty list.
  const T& Selected() const { return _elements.at(_selectedIdx); }
  const std::vector<T>& Elements() const { return _elements; }
  bool IsInitialized() const { return _initialized; }

 protected:
  virtual std::string GetLabel(const T& /*element*/) const { return {}; }
  virtual void OnSelectionChanged(const T& /*previous*/, const T& current) { ShowLabel(current); }

  bool _isScrollingRight = false;

 private:
  int count() const { return static_cast<int>(_elements.size()); }

  void Step(int direction) {
    if (!enabled() || _elements.empty()) return;
    // Set before the selection changes, so `OnSelectionChanged` can already read the direction.
    _isScrollingRight = direction > 0;
    const int index = _selectedIdx + direction;
    // Adding the count keeps the remainder from going negative: with 5 elements, stepping back
    // from 0 gives (-1 + 5) % 5 = 4. Without looping, -1 is clamped to 0 and nothing changes.
    SetSelected(looping ? (index + count()) % count() : index, true);
  }

  void ShowLabel(const T& element) {
    if (elementLabel) elementLabel->text(GetLabel(element));
  }

  std::vector<T> _elements;
  int _selectedIdx = -1;
  bool _initialized = false;
};

}  // namespace toepoke
