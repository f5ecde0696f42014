#pragma once

#include <algorithm>
#include <span>
#include <typeindex>
#include <vector>

#include "engine/ecs/context.h"

/// Positions in a context's table of component types; -1 for a type that it does not have.
namespace toepoke::IContextExtensions {

inline std::vector<int> IndicesOfComponentTypes(const ecs::ContextBase& context,
                                                const std::vector<std::type_index>& types) {
  const std::span table(context.info().componentTypes, context.totalComponents());
  std::vector<int> indices;
  for (const std::type_index type : types) {
    const auto found = std::ranges::find_if(table, [&](const std::type_info* one) { return type == *one; });
    indices.push_back(found == table.end() ? -1 : static_cast<int>(found - table.begin()));
  }
  return indices;
}

template <class TComponent>
int IndexOfComponentType(const ecs::ContextBase& context) {
  return IndicesOfComponentTypes(context, {typeid(TComponent)}).front();
}

}  // namespace toepoke::IContextExtensions
