#include "engine/di/container.h"

#include <fmt/core.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace toepoke::di {
namespace {

const detail::Binding::Contract* ContractFor(const detail::Binding& binding, const detail::Request& request) {
  if (binding.id != request.id) return nullptr;
  if (binding.consumer && !(request.consumer && *binding.consumer == *request.consumer)) return nullptr;
  const auto found = std::ranges::find(binding.contracts, request.type, &detail::Binding::Contract::type);
  return found == binding.contracts.end() ? nullptr : &*found;
}

/// "Wallet" for `Key<Wallet>`.
std::string NameOfKey(const std::type_info& key) {
  const std::string name = TypeName(key);
  const size_t first = name.find('<') + 1;
  return name.substr(first, name.size() - first - 1);
}

}  // namespace

Container::Container(Container* parent) : _parent(parent) {}

Container::~Container() {
  EndLifetime();
  for (; !_disposables.empty(); _disposables.pop_back()) Guarded({}, [&] { _disposables.back()->Dispose(); });
  for (const auto& binding : _bindings) {
    if (binding->create) binding->instance.reset();
  }
  while (!_made.empty()) _made.pop_back();
}

detail::Binding& Container::AddBinding() {
  return *_bindings.emplace_back(std::make_unique<detail::Binding>());
}

void Container::WhenInstalled(std::function<void()> action) {
  if (_installing) {
    _queue.push_back(std::move(action));
  } else {
    action();
  }
}

void Container::FinishInstalling() {
  _installing = false;
  for (const auto& action : std::exchange(_queue, {})) action();
  for (size_t i = 0; i < _bindings.size(); ++i) {
    detail::Binding& binding = *_bindings[i];
    if (std::exchange(binding.nonLazy, false)) InstanceOf(binding);
  }
  // Each hook is taken off its binding, so that finishing again after further bindings repeats nothing.
  for (size_t i = 0; i < _bindings.size(); ++i) {
    detail::Binding& binding = *_bindings[i];
    if (const auto cast = std::exchange(binding.asDisposable, nullptr))
      _disposables.push_back(cast(InstanceOf(binding)));
    if (const auto cast = std::exchange(binding.asTickable, nullptr)) {
      OnPhase(Phase::Update).Add(this, [tickable = cast(InstanceOf(binding))] { tickable->Tick(); });
    }
    if (const auto cast = std::exchange(binding.asInitializable, nullptr))
      cast(InstanceOf(binding))->Initialize();
  }
}

void* Container::InstanceOf(detail::Binding& binding) {
  if (binding.instance || !binding.create) return binding.instance.get();
  if (std::exchange(binding.creating, true)) {
    throw std::logic_error(fmt::format("The constructor of {} needs itself", TypeName(*binding.type)));
  }
  std::shared_ptr<void> made;
  try {
    made = binding.create(*this);
    // Known before it is injected, so that two services may inject each other.
    if (!binding.transient) binding.instance = made;
    binding.creating = false;
    binding.inject(made.get(), *this);
  } catch (...) {
    binding.creating = false;
    if (made) _made.push_back(made);
    throw;
  }
  return _made.emplace_back(std::move(made)).get();
}

void* detail::Find(Container& container, const Request& request) {
  for (Container* level = &container; level; level = level->_parent) {
    // The last binding wins, so that a test can replace a service.
    for (size_t i = level->_bindings.size(); i-- > 0;) {
      Binding& binding = *level->_bindings[i];
      if (const auto* contract = ContractFor(binding, request))
        return contract->cast(level->InstanceOf(binding));
    }
  }
  if (request.optional) return nullptr;
  throw std::logic_error(fmt::format("Nothing is bound as {}{}{}", NameOfKey(request.type),
                                     request.consumer ? ", which is needed by " : "",
                                     request.consumer ? TypeName(*request.consumer) : ""));
}

std::vector<void*> detail::FindAll(Container& container, const Request& request) {
  std::vector<void*> all;
  for (Container* level = &container; level; level = level->_parent) {
    for (size_t i = 0; i < level->_bindings.size(); ++i) {
      Binding& binding = *level->_bindings[i];
      if (const auto* contract = ContractFor(binding, request)) {
        all.push_back(contract->cast(level->InstanceOf(binding)));
      }
    }
  }
  return all;
}

}  // namespace toepoke::di
