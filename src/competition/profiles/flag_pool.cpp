/*
 * Hands out pointers into the pool's own vector, by code or at random; changing `flags` can leave
 * them dangling.
 */
#include "competition/profiles/flag_pool.h"

#include "competition/profiles/country_codes.h"
#include "engine/core/random.h"

namespace toepoke {

const Flag* FlagPool::Find(std::string_view code) const { return FindCountry(flags, code, &Flag::name); }

const Flag* FlagPool::Random() const {
  if (flags.empty()) return nullptr;
  return &flags[Random::Range(0, static_cast<int>(flags.size()))];
}

}  // namespace toepoke
