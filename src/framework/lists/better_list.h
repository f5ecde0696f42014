#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <utility>

namespace toepoke {

/// A growable array with public storage, whose items may be added and removed while it is walked.
template <typename T>
class BetterList {
 public:
  /// Negative, zero or positive as the left item belongs before, beside or after the right one.
  using CompareFunc = std::function<int(const T&, const T&)>;

  /// Reads `size` anew at each step.
  struct Enumerator {
    BetterList* list;
    int index = 0;

    T& operator*() const { return (*list)[index]; }
    void operator++() { ++index; }
    bool operator==(std::default_sentinel_t) const { return index >= list->size; }
  };

  /// Null until the first item is added.
  std::unique_ptr<T[]> buffer;
  int size = 0;

  int capacity() const { return buffer ? _capacity : 0; }

  /// Reaches unused slots too, up to the capacity.
  T& operator[](int index) {
    if (index < 0 || index >= capacity()) throw std::out_of_range("BetterList index");
    return buffer[index];
  }

  Enumerator GetEnumerator() { return {this}; }
  Enumerator begin() { return GetEnumerator(); }
  std::default_sentinel_t end() const { return {}; }

  void Add(T item) {
    if (size == capacity()) AllocateMore();
    buffer[size++] = std::move(item);
  }

  /// Appends when the index names no item.
  void Insert(int index, T item) {
    Add(std::move(item));
    if (index >= 0 && index < size) std::rotate(slot(index), slot(size - 1), slot(size));
  }

  bool Contains(const T& item) const { return IndexOf(item) >= 0; }

  /// -1 when there is none.
  int IndexOf(const T& item) const {
    const T* found = std::find(slot(0), slot(size), item);
    return found == slot(size) ? -1 : static_cast<int>(found - slot(0));
  }

  /// Of the first equal item only.
  bool Remove(const T& item) {
    const int index = IndexOf(item);
    RemoveAt(index);
    return index >= 0;
  }

  void RemoveAt(int index) {
    if (index < 0 || index >= size) return;
    std::move(slot(index + 1), slot(size), slot(index));
    buffer[--size] = T();
  }

  /// The default value when the list is empty.
  T Pop() { return size > 0 ? std::exchange(buffer[--size], T()) : T(); }

  /// Keeps the storage and what it holds.
  void Clear() { size = 0; }

  void Release() {
    size = 0;
    buffer.reset();
  }

  void Trim() {
    if (size == 0) return Release();
    if (size < capacity()) Reallocate(size);
  }

  /// Trims, and returns the storage itself.
  std::span<T> ToArray() {
    Trim();
    return {slot(0), slot(size)};
  }

  /// Equal items keep their order.
  void Sort(const CompareFunc& compare) {
    std::stable_sort(slot(0), slot(size),
                     [&](const T& left, const T& right) { return compare(right, left) > 0; });
  }

 private:
  static constexpr int kFirstCapacity = 32;

  T* slot(int index) const { return buffer.get() + index; }

  void AllocateMore() { Reallocate(std::max(kFirstCapacity, 2 * capacity())); }

  void Reallocate(int capacity) {
    auto storage = std::make_unique<T[]>(capacity);
    std::move(slot(0), slot(size), storage.get());
    buffer = std::move(storage);
    _capacity = capacity;
  }

  int _capacity = 0;
};

}  // namespace toepoke
