#pragma once

#include <algorithm>
#include <memory>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <vector>

// A class receives its services through one public method, `Inject`. To use another name, declare
//   static constexpr auto kInjectionMethod = &MyClass::Init;
// after it. Each parameter is resolved by its type: `T&` must be bound, `T*` may be null, `std::vector<T*>`
// is every binding in order, `Named<T, "id">` the one with that id, and `Container&` the container itself. A
// derived class's method hides its base's, so it takes the base's services too and passes them on.
namespace toepoke::di {

class Container;

template <size_t N>
struct Id {
  constexpr Id(const char (&id)[N]) { std::copy_n(id, N, text); }
  char text[N];
};

template <class T, Id>
struct Named {
  T& value;
};

namespace detail {

template <class T>
struct Key {};
/// Stands for a service's type, which may be only declared.
template <class T>
const std::type_info& KeyOf() {
  return typeid(Key<std::remove_cv_t<T>>);
}

struct Request {
  const std::type_info& type;
  const std::type_info* consumer;
  std::string_view id = {};
  bool optional = false;
};
void* Find(Container& container, const Request& request);
std::vector<void*> FindAll(Container& container, const Request& request);

}  // namespace detail

template <class T>
struct Parameter;
template <class T>
struct Parameter<T&> {
  static T& Resolve(Container& container, const std::type_info* consumer) {
    return *static_cast<T*>(detail::Find(container, {detail::KeyOf<T>(), consumer}));
  }
};
template <>
struct Parameter<Container&> {
  static Container& Resolve(Container& container, const std::type_info*) { return container; }
};
template <class T>
struct Parameter<T*> {
  static T* Resolve(Container& container, const std::type_info* consumer) {
    return static_cast<T*>(detail::Find(container, {detail::KeyOf<T>(), consumer, {}, true}));
  }
};
template <class T>
struct Parameter<std::vector<T*>> {
  static std::vector<T*> Resolve(Container& container, const std::type_info* consumer) {
    std::vector<T*> all;
    for (void* one : detail::FindAll(container, {detail::KeyOf<T>(), consumer}))
      all.push_back(static_cast<T*>(one));
    return all;
  }
};
template <class T, Id id>
struct Parameter<Named<T, id>> {
  static Named<T, id> Resolve(Container& container, const std::type_info* consumer) {
    return {*static_cast<T*>(detail::Find(container, {detail::KeyOf<T>(), consumer, id.text}))};
  }
};

template <class T>
concept NamesItsInjectionMethod = std::is_member_function_pointer_v<decltype(T::kInjectionMethod)>;
template <class T>
concept Injectable = NamesItsInjectionMethod<T> || std::is_member_function_pointer_v<decltype(&T::Inject)>;

namespace detail {

template <class T, class Class, class... Args>
void CallInjectionMethod(T& object, void (Class::*method)(Args...), [[maybe_unused]] Container& container) {
  // Braces fix the order of resolution, and with it the order in which lazy services are made.
  struct Call {
    Call(T& object, void (Class::*method)(Args...), Args... args) {
      (object.*method)(std::forward<Args>(args)...);
    }
  };
  Call{object, method, Parameter<Args>::Resolve(container, &typeid(T))...};
}

/// Keeps a copy constructor from counting as one that takes a service.
template <class T, class Consumer>
concept ServiceOf = std::is_class_v<T> && !std::is_base_of_v<std::remove_cv_t<T>, Consumer>;

/// Stands for any one constructor parameter of `Consumer`.
template <class Consumer>
struct AnyService {
  Container& container;
  template <ServiceOf<Consumer> T>
  operator T&() const {
    return Parameter<T&>::Resolve(container, &typeid(Consumer));
  }
};

}  // namespace detail

template <class T>
void InjectInto([[maybe_unused]] T& object, [[maybe_unused]] Container& container) {
  if constexpr (NamesItsInjectionMethod<T>) {
    detail::CallInjectionMethod(object, T::kInjectionMethod, container);
  } else if constexpr (Injectable<T>) {
    detail::CallInjectionMethod(object, &T::Inject, container);
  }
}

/// Uses the constructor with the fewest parameters, each a reference to a service.
template <class T, class... Services>
std::shared_ptr<T> Construct([[maybe_unused]] Container& container) {
  if constexpr (std::is_constructible_v<T, Services...>) {
    return std::make_shared<T>(Services{container}...);
  } else {
    static_assert(sizeof...(Services) < 10, "no constructor takes only references to services");
    return Construct<T, Services..., detail::AnyService<T>>(container);
  }
}

}  // namespace toepoke::di
