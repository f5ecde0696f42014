#include "competition/profiles/flag_pool.h"

#include "engine/core/ascii.h"
#include "engine/core/random.h"

namespace toepoke {

const Flag* FlagPool::Find(std::string_view code) const {
  if (code.empty()) return nullptr;
  const std::string wanted = LowerCase(code);
  for (const Flag& flag : flags) {
    if (LowerCase(flag.name) == wanted) return &flag;
  }
  return nullptr;
}

const Flag* FlagPool::Random() const {
  if (flags.empty()) return nullptr;
  return &flags[Random::Range(0, static_cast<int>(flags.size()))];
}

}  // namespace toepoke
