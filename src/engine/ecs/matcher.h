#pragma once

#include <cstdint>

namespace toepoke::ecs {

/// A set of the component kinds of one context, by index.
class KindSet {
 public:
  static constexpr int kCapacity = 192;

  constexpr KindSet() = default;
  constexpr explicit KindSet(int kind) { Insert(kind); }

  constexpr void Insert(int kind) { _words[kind / 64] |= Bit(kind); }
  constexpr void Erase(int kind) { _words[kind / 64] &= ~Bit(kind); }
  constexpr bool Contains(int kind) const { return (_words[kind / 64] & Bit(kind)) != 0; }
  constexpr bool empty() const { return *this == KindSet(); }

  constexpr KindSet operator|(KindSet other) const {
    for (int i = 0; i < kWords; ++i) other._words[i] |= _words[i];
    return other;
  }
  constexpr KindSet operator&(KindSet other) const {
    for (int i = 0; i < kWords; ++i) other._words[i] &= _words[i];
    return other;
  }
  constexpr bool operator==(const KindSet&) const = default;

 private:
  static constexpr int kWords = kCapacity / 64;
  static constexpr std::uint64_t Bit(int kind) { return std::uint64_t{1} << (kind % 64); }

  std::uint64_t _words[kWords]{};
};

/// A condition on the kinds that an entity carries. The empty query matches every entity.
struct Query {
  KindSet all, any, none;

  constexpr bool Matches(const KindSet& kinds) const {
    return (kinds & all) == all && (any.empty() || !(kinds & any).empty()) && (kinds & none).empty();
  }
  constexpr KindSet kinds() const { return all | any | none; }
  constexpr bool operator==(const Query&) const = default;
};

/// A change in a group. Replacing a watched component of a member counts as `Added`.
enum class GroupEvent { Added = 1, Removed = 2, AddedOrRemoved = 3 };

template <class E>
class Matcher;

/// What wakes a reactive system. A bare matcher stands for its `Added()`.
template <class E>
struct Trigger {
  constexpr Trigger(const Matcher<E>& matcher, GroupEvent on = GroupEvent::Added)
      : query(matcher.query()), event(on) {}

  Query query;
  GroupEvent event;
};

/// A query that only fits the context whose entities are `E`.
template <class E>
class Matcher {
 public:
  constexpr explicit Matcher(const Query& query) : _query(query) {}

  /// Each argument is a component index or the matcher of a kind.
  static constexpr Matcher AllOf(const auto&... kinds) { return Matcher({(KindsOf(kinds) | ...), {}, {}}); }
  static constexpr Matcher AnyOf(const auto&... kinds) { return Matcher({{}, (KindsOf(kinds) | ...), {}}); }
  constexpr Matcher NoneOf(const auto&... kinds) const {
    return Matcher({_query.all, _query.any, (_query.none | ... | KindsOf(kinds))});
  }

  constexpr Trigger<E> Added() const { return {*this, GroupEvent::Added}; }
  constexpr Trigger<E> Removed() const { return {*this, GroupEvent::Removed}; }
  constexpr Trigger<E> AddedOrRemoved() const { return {*this, GroupEvent::AddedOrRemoved}; }

  constexpr const Query& query() const { return _query; }

 private:
  static constexpr KindSet KindsOf(int kind) { return KindSet(kind); }
  static constexpr KindSet KindsOf(const Matcher& matcher) { return matcher._query.all; }

  Query _query;
};

/// The base of a context's table of matchers.
template <class E>
struct Matchers {
  static constexpr Matcher<E> AllOf(const auto&... kinds) { return Matcher<E>::AllOf(kinds...); }
  static constexpr Matcher<E> AnyOf(const auto&... kinds) { return Matcher<E>::AnyOf(kinds...); }
};

}  // namespace toepoke::ecs
