/*
 * Hands out random pictures and pseudonyms from lists held in memory. The picture draw remembers:
 * the indices it gives out stay in `picked`, shared by successive calls until `ClearPick` empties
 * it. The pseudonym draws keep nothing between calls; without duplicates they work on a copy of
 * the names and strike out what was drawn.
 */
#include "ui/kits/pictures_pool.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"

namespace toepoke {
namespace {

constexpr int kAttempts = 6;

int Count(const auto& list) { return static_cast<int>(list.size()); }

}  // namespace

ui::Picture PicturesPool::GetRandomPicture() {
  if (_pictures.empty()) return _pictureAnonym;
  int index = 0;
  // Draws first and looks the index up afterwards, so a free picture can be missed: with 9 of 10
  // picked, six misses in a row can well happen, and the last index then goes out a second time.
  for (tries = 0; tries < kAttempts; ++tries) {
    index = Random::Range(0, Count(_pictures));
    if (std::ranges::find(picked, index) == picked.end()) break;
  }
  tries = std::min(tries, kAttempts - 1);
  const bool isExhausted = Count(picked) >= Count(_pictures);
  // Three pictures with picks 0, 2 and 1 give 3 >= 3; six misses leave `tries` at 6, cut to 5, and
  // 5 > 4 returns the anonymous picture without adding to `picked`.
  if (isExhausted && tries > kAttempts - 2) return _pictureAnonym;
  picked.push_back(index);
  return _pictures[index];
}

void PicturesPool::ClearPick() {
  picked.clear();
  tries = 0;
}

std::string PseudoPool::GetRandomString(int min, int max) const {
  if (max != -1 && max < min) {
    Log::Warning("Error string size asked with min:{} max:{} return empty", min, max);
    return {};
  }
  // Each rejected name is struck from this copy, so the search ends after one pass over the pool
  // at most.
  std::vector<std::string> left = _strings;
  while (!left.empty()) {
    const int at = Random::Range(0, Count(left));
    std::string candidate = std::move(left[at]);
    left.erase(left.begin() + at);
    const int length = Count(candidate);
    // Both bounds are exclusive: min 3 and max 6 accept lengths 4 and 5.
    if (length > min && (max == -1 || length < max)) return candidate;
  }
  Log::Warning("No string selection found with min:{} max:{} return empty", min, max);
  return {};
}

std::vector<std::string> RandomizePseudo::GetRandomPseudos(const PseudoPool* pool, int count,
                                                           bool allowDuplicates) {
  std::vector<std::string> names;
  if (!pool || count < 1 || pool->_strings.empty()) return names;
  if (Count(pool->_strings) < count && !allowDuplicates) {
    Log::Warning("Not enough element in {} to have no duplicate", pool->name);
    allowDuplicates = true;
  }
  if (allowDuplicates) {
    // Independent draws, so names can recur. The bound of 1 passes over one-character names, and a
    // pool with nothing longer yields `count` empty strings.
    for (int i = 0; i < count; ++i) names.push_back(GetRandomPseudo(pool, 1, -1));
    return names;
  }
  // Distinct by position, not by text: a name listed twice in the pool can come out twice.
  std::vector<std::string> left = pool->_strings;
  for (int i = 0; i < count; ++i) {
    const int at = Random::Range(0, Count(left));
    names.push_back(std::move(left[at]));
    left.erase(left.begin() + at);
  }
  return names;
}

std::vector<std::string> RandomizePseudo::GetRandomPseudos(const std::vector<const PseudoPool*>& pools,
                                                           int count, int minCharacterCount,
                                                           int maxCharacterCount, bool allowDuplicates) {
  // The lower bound is settled first because the next check compares with it: min -1 and max 0
  // become 1 and 0, then 1 and -1.
  if (minCharacterCount == -1) {
    Log::Warning("Error _minCharacterCount can't be equal to -1 (infiny) set to 1");
    minCharacterCount = 1;
  }
  if (maxCharacterCount != -1 && maxCharacterCount < minCharacterCount) {
    Log::Warning("Error string size asked with min:{} set _maxCharacterCount to -1 (infini)",
                 minCharacterCount);
    maxCharacterCount = -1;
  }
  std::vector<std::string> all;
  for (const PseudoPool* pool : pools) {
    if (!pool) continue;
    for (const std::string& name : pool->_strings) {
      const int length = Count(name);
      if (length > minCharacterCount && (maxCharacterCount == -1 || length < maxCharacterCount))
        all.push_back(name);
    }
  }
  if (Count(all) < count && !allowDuplicates) {
    Log::Warning("Not enough element in _lists to have no duplicate");
    allowDuplicates = true;
  }
  std::vector<std::string> names;
  for (int i = 0; i < count && !all.empty(); ++i) {
    const int at = Random::Range(0, Count(all));
    // Copied, not moved: with duplicates the entry stays in the list and may be drawn again.
    names.push_back(all[at]);
    if (!allowDuplicates) all.erase(all.begin() + at);
  }
  return names;
}

std::string RandomizePseudo::GetRandomPseudo(const PseudoPool* pool, int minCharacterCount,
                                             int maxCharacterCount) {
  if (!pool || pool->_strings.empty()) return {};
  return pool->GetRandomString(minCharacterCount, maxCharacterCount);
}

}  // namespace toepoke
