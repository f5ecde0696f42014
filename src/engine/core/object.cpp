/*
 * Gives each living object a counter slot and the generation it had at birth, which together form
 * its `Lifetime`. Ending a life raises the counter, so every copied `Lifetime` stops matching at
 * once, and the slot goes back to the free list for a later object. The rest builds readable type
 * names and handle errors.
 */
#include "engine/core/object.h"

#include <cxxabi.h>
#include <fmt/core.h>

#include <cstdlib>
#include <deque>
#include <memory>
#include <vector>

namespace toepoke {
namespace {

/// One generation counter for each living object. Counters are reused and never move.
struct Slots {
  // A deque, because growing at the end leaves the addresses held by lifetimes valid.
  std::deque<uint64_t> generations;
  std::vector<uint64_t*> free;
};

Slots& AllSlots() {
  static Slots& slots = *new Slots;  // Never destroyed: static objects still end their lives during exit.
  return slots;
}

}  // namespace

void Object::BeginLifetime() {
  if (alive()) return;
  Slots& slots = AllSlots();
  if (slots.free.empty()) slots.free.push_back(&slots.generations.emplace_back());
  _lifetime._slot = slots.free.back();
  _lifetime._generation = *_lifetime._slot;
  slots.free.pop_back();
}

void Object::EndLifetime() {
  // Makes a second call harmless, as when a pooled object ended early is later destroyed;
  // otherwise its slot would be freed twice.
  if (!alive()) return;
  ++*_lifetime._slot;
  AllSlots().free.push_back(_lifetime._slot);
}

std::string Object::Describe() const { return TypeName(typeid(*this)); }

std::string TypeName(const std::type_info& type) {
  const std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  std::string name = demangled ? demangled.get() : type.name();
  for (std::string_view noise : {"toepoke::", "(anonymous namespace)::"}) {
    for (size_t at; (at = name.find(noise)) != name.npos;) name.erase(at, noise.size());
  }
  return name;
}

void detail::ThrowEmptyHandle(const std::type_info& pointerType, bool destroyed) {
  std::string name = TypeName(pointerType);
  // Drops the `*` from the pointer type's name.
  name.pop_back();
  throw EmptyHandleError(
      fmt::format("Used a handle to a {} that {}", name, destroyed ? "is gone" : "was never set"));
}

Lifetime detail::LifetimeOfInterface(const Object* object, const std::type_info& type) {
  if (!object)
    throw std::logic_error(fmt::format("This {} is not an Object, so it has no handle", TypeName(type)));
  return object->lifetime();
}

}  // namespace toepoke
