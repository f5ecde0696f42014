#pragma once

#include "engine/ui/scroll_rect.h"
#include "framework/lists/scrolled_list.h"
#include "framework/pools/object_pool.h"

namespace toepoke {

/// A vertical list that has rows only for what its viewport shows. Its object carries the scroll view, and
/// its first child is the viewport. With a template row of no height it shows nothing.
template <typename T>
class ScrollListPooled : public ScrolledList<T> {
  using List = ScrolledList<T>;

 public:
  void Inject(ScrolledListItemFactory& itemFactory, IObjectPoolService& objectPoolService) {
    List::Inject(itemFactory);
    _objectPoolService = &objectPoolService;
  }

  void Init() override {
    if (this->IsInitialized()) return;
    List::Init();
    _childHeigth = ui::RectOf(*_prefab).size().y;
    if (this->transform().childCount() > 0 && _childHeigth > 0) {
      _height = ui::RectOf(this->transform().GetChild(0).gameObject()).size().y;
      _count = CeilToInt(_height / _childHeigth);
    }
    if (const auto scrollView = this->template GetComponent<ui::ScrollRect>()) {
      scrollView->onValueChanged.Add(this, [this] { UpdateChildren(); });
    }
    _objectPoolService->Prewarm(_prefab->source(), this->prewarmCount);
  }

  void UpdateList(const std::vector<T>& elements) override {
    List::UpdateList(elements);
    UpdateContainerSize();
  }

  void CacheAndClearPanel() override {
    RemoveAllChildren();
    _elements.clear();
  }

  /// Its row appears with the next `UpdateContainerSize` or `UpdateChildren`.
  void AddElement(const T& data) override { _elements.push_back(data); }

  void UpdateContainerSize() {
    content().sizeDelta({content().sizeDelta().x, _childHeigth * elementCount()});
    UpdateChildren();
  }

  void UpdateChildren() { UpdateChildren(content().anchoredPosition().y); }

  /// `y` is how far the content has been scrolled up.
  void UpdateChildren(float y) {
    if (_childHeigth <= 0 || _elements.empty()) return;
    const int top = CeilToInt(y / _childHeigth);
    const int first = Clamp(top - 1, 0, elementCount() - 1);
    const int last = Clamp(top + _count, 0, elementCount());
    if (first > _last || last < _first) {
      RemoveAllChildren();
      _first = _last = first;
    }
    while (_first > first) AddChild(--_first, 0);
    for (; _first < first; ++_first) RemoveChildFirst();
    while (_last < last) AddChild(_last++, -1);
    for (; _last > last; --_last) RemoveChildLast();
  }

  /// Brings row `id`, counted from 1, to the top of the viewport (`align` 0) or to its bottom (1).
  void ScrollTo(int id, float align) {
    const float y = Lerp(_childHeigth * (id - 1), _childHeigth * id - _height, align);
    content().SetAnchoredY(std::max(y, 0.f));
    UpdateChildren();
  }

 private:
  using List::_children;
  using List::_prefab;

  ui::RectTransform& content() const { return ui::RectOf(*this->container); }
  int elementCount() const { return static_cast<int>(_elements.size()); }

  /// A `childIndex` of -1 appends.
  void AddChild(int dataIndex, int childIndex) {
    GameObject& row = this->MakeRow(_elements[dataIndex]);
    _children.emplace(childIndex < 0 ? _children.end() : _children.begin() + childIndex, row);
    row.transform().localPosition(WithY(_prefab->transform().localPosition(), -_childHeigth * dataIndex));
  }

  void RemoveChildFirst() {
    if (_children.empty()) return;
    this->Recycle(_children.front());
    _children.erase(_children.begin());
  }

  void RemoveChildLast() {
    if (_children.empty()) return;
    this->Recycle(_children.back());
    _children.pop_back();
  }

  void RemoveAllChildren() {
    this->RecycleChildren();
    _first = _last = 0;
  }

  IObjectPoolService* _objectPoolService = nullptr;
  std::vector<T> _elements;
  float _childHeigth = 0;
  float _height = 0;  // of the viewport
  int _count = 10;    // rows that fit it
  int _first = 0;     // the elements that have rows, `_last` excluded
  int _last = 0;
};

}  // namespace toepoke
