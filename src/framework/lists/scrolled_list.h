#pragma once

#include <vector>

#include "engine/ui/rect_transform.h"
#include "framework/events/base.h"
#include "framework/lists/scrolled_list_item_factory.h"

namespace toepoke {

/// Marks the object whose children are the rows of a scrolled list.
class ScrolledPanel : public Behaviour {};

/// A row that shows one element.
template <typename T>
class ScrolledListElement : public Behaviour {
 public:
  /// Also moves the row under `parentTransform`, keeping its local pose.
  virtual void SetData(const T& data, Transform& parentTransform) {
    if (transform().parent().get() != &parentTransform) transform().SetParent(parentTransform, false);
    DataCache(data);
  }
  virtual void UpdateData(const T& data) { DataCache(data); }
  virtual void Click() {}

  const T& DataCache() const { return _dataCache; }
  void DataCache(const T& data) { _dataCache = data; }

 private:
  T _dataCache{};
};

/// Shows one recycled row for each element. The first `TElement` inside its panel is their template.
template <typename TData, typename TElement = ScrolledListElement<TData>>
class ScrolledList : public BaseInitializable {
 public:
  Event<> OnViewLoaded;
  int prewarmCount = 5;
  /// The first panel on or below its own object, when left empty.
  Ref<ScrolledPanel> container;

  void Inject(ScrolledListItemFactory& itemFactory) { _itemFactory = &itemFactory; }

  void Init() override {
    if (IsInitialized()) return;
    if (!container) container = GetComponentInChildren<ScrolledPanel>(Inactive::Include);
    _prefab = container->template GetComponentInChildren<TElement>(Inactive::Include)
                  ->gameObject()
                  .SetActive(false);
    _itemFactory->SetPrefab(_prefab);
    _itemFactory->Prewarm(prewarmCount);
  }

  /// Also activates the list.
  virtual void LoadView(const std::vector<TData>& elements) {
    Init();
    UpdateList(elements);
    gameObject().SetActive(true);
    OnViewLoaded.Invoke();
  }

  virtual void UpdateList(const std::vector<TData>& elements) {
    CacheAndClearPanel();
    for (const TData& element : elements) AddElement(element);
  }

  virtual void CacheAndClearPanel() {
    if (!IsInitialized()) return;
    RefreshChildren();
    RecycleChildren();
  }

  virtual void AddElement(const TData& data) { _children.emplace_back(MakeRow(data)); }

  /// Takes the panel's active children for the rows.
  void RefreshChildren() {
    _children.clear();
    for (Transform* child : container->transform().children()) {
      if (child->gameObject().activeSelf()) _children.emplace_back(child->gameObject());
    }
  }

  ScrolledPanel& Container() const { return *container; }
  /// In display order.
  const std::vector<Ref<GameObject>>& Children() const { return _children; }
  bool IsInitialized() const { return static_cast<bool>(_prefab); }

 protected:
  GameObject& MakeRow(const TData& data) {
    const Ref<GameObject> row = _itemFactory->GetOrCreate();
    if (!row) throw std::logic_error("The list has no row to copy");
    row->GetComponent<TElement>()->SetData(data, container->transform());
    return *row;
  }

  void Recycle(const Ref<GameObject>& row) {
    if (row) _itemFactory->Destroy(*row);
  }

  void RecycleChildren() {
    for (const Ref<GameObject>& row : std::exchange(_children, {})) Recycle(row);
  }

  Ref<GameObject> _prefab;
  std::vector<Ref<GameObject>> _children;

 private:
  ScrolledListItemFactory* _itemFactory = nullptr;
};

}  // namespace toepoke
