#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/ecs/matcher.h"

namespace toepoke::ecs {

class ContextBase;

/// Misuse of the model: adding a kind twice, reading one that is absent, changing a destroyed entity.
class ModelError : public std::logic_error {
 public:
  using logic_error::logic_error;
  ModelError(const std::string& message, const std::string& hint) : logic_error(message + "\n" + hint) {}
};

/// The pooled storage of one component.
class Slot {
 public:
  virtual ~Slot() = default;
  /// Lets go of whatever the fields hold.
  virtual void Clear() = 0;
};

template <class C>
class SlotOf final : public Slot {
 public:
  static Slot* New() { return new SlotOf; }
  void Clear() override { value = C{}; }

  C value{};
};

/// A bag of components, owned and recycled by its context. Hold it by `Ref`; a pointer that a system is
/// given stays safe for that call, even when the entity is destroyed meanwhile.
class Entity : public Object {
 public:
  /// Counts up from 0 in each context, and starts again when the context is reset.
  int creationIndex() const { return _creationIndex; }
  /// False once destroyed. A destroyed entity carries nothing and cannot be changed.
  bool isEnabled() const { return _isEnabled; }
  bool HasComponent(int kind) const { return _kinds.Contains(kind); }
  bool Matches(const Query& query) const { return _isEnabled && query.Matches(_kinds); }
  /// Removes every component, which groups and collectors see. A second call does nothing.
  void Destroy();
  /// For messages: "Game entity 4 (Ball, Position)".
  std::string Describe() const override;

 protected:
  template <class C>
  C& Get(int kind) const {
    return static_cast<SlotOf<C>&>(SlotAt(kind)).value;
  }
  template <class C>
  void Add(int kind, C value) {
    RequireAbsent(kind);
    Replace(kind, std::move(value));
  }
  template <class C>
  void Replace(int kind, C value) {
    static_cast<SlotOf<C>&>(ProvideSlot(kind)).value = std::move(value);
    Written(kind);
  }
  void Remove(int kind);
  /// Notifies nobody when the flag already has that value.
  void SetFlag(int kind, bool value);

  /// `C` is a component whose one field, `value`, is a list of listeners.
  template <class C, class Listener>
  void AddListener(int kind, const Listener& listener) {
    static_cast<SlotOf<C>&>(ProvideSlot(kind)).value.value.push_back(listener);
    Written(kind);
  }
  template <class C, class Listener>
  void RemoveListener(int kind, const Listener& listener, bool removeComponentWhenEmpty) {
    auto& listeners = Get<C>(kind).value;
    const auto place = std::find(listeners.begin(), listeners.end(), listener);
    if (place != listeners.end()) listeners.erase(place);
    if (removeComponentWhenEmpty && listeners.empty()) return Remove(kind);
    Written(kind);
  }

 private:
  friend class ContextBase;

  Slot& SlotAt(int kind) const;
  Slot& ProvideSlot(int kind);
  void ReturnSlot(int kind);
  void Written(int kind);
  void RequireAbsent(int kind) const;
  void RequireEnabled(int kind) const;
  [[noreturn]] void Fail(const char* action, int kind, const char* reason) const;

  ContextBase* _context = nullptr;
  KindSet _kinds;
  std::vector<Slot*> _slots;  // by kind; flags have none
  int _creationIndex = 0;
  int _retainCount = 0;
  bool _isEnabled = false;
};

}  // namespace toepoke::ecs
