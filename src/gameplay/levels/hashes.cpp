/*
 * Derives repeatable numbers from integer keys or a running state, and maps their 32 bits onto a
 * range.
 */
#include "gameplay/levels/hashes.h"

#include <algorithm>
#include <array>

namespace toepoke {

int SpreadOver(int min, int max, std::uint32_t bits) {
  // Widened first, since the distance between two ints may not fit in an int. For 3 to 7 the span
  // is 4, and bits of 10 give 3 + 2 = 5.
  const std::int64_t span = std::int64_t{max} - min;
  return span == 0 ? min : static_cast<int>(min + bits % span);
}

float SpreadOver(float min, float max, std::uint32_t bits) {
  // The highest values would round up to 1 as floats.
  const float share = std::min(static_cast<float>(bits) * 0x1p-32f, 1 - 0x1p-24f);
  return (max - min) * share + min;
}

std::uint32_t HashFunction::GetHash(int x) const { return GetHash(std::array{x}); }
std::uint32_t HashFunction::GetHash(int x, int y) const { return GetHash(std::array{x, y}); }
std::uint32_t HashFunction::GetHash(int x, int y, int z) const { return GetHash(std::array{x, y, z}); }

std::uint32_t PcgHash::GetHash(std::span<const int> data) const {
  // Missing integers count as zero, so the keys {x} and {x, 0} hash alike.
  return GetHash(data.empty() ? 0 : data[0], data.size() > 1 ? data[1] : 0);
}

std::uint32_t PcgHash::GetHash(int i, int j) const {
  for (int pass = 0; pass < 3; ++pass) {
    i = rot(static_cast<int>((i ^ 0xCAFEBABEu) + (j ^ 0xFACEB00Cu)), 23);
    // Uses the `i` that the line above has just changed, so swapping the two lines would change
    // every hash.
    j = rot(static_cast<int>((i ^ 0xDEADBEEFu) + (j ^ 0x8BADF00Du)), 5);
  }
  return i ^ j;
}

int PcgHash::rot(int x, int b) { return (x << (b & 31)) ^ (x >> (-b & 31)); }

std::uint32_t WangHash::GetHash(std::span<const int> data) const {
  std::uint32_t hash = _seed;
  // Each element is mixed into the hash so far, so their order matters; no elements give the
  // seed's hash.
  for (int element : data) hash = GetHashOfInt(hash ^ element);
  return hash;
}

std::uint32_t WangHash::GetHashOfInt(std::uint32_t x) const {
  for (int round = 0; round < _rounds; ++round) {
    x = (x ^ 61 ^ (x >> 16)) * 9;
    x ^= x >> 4;
    x *= 0x27D4EB2D;
    x ^= x >> 15;
  }
  return x;
}

std::uint32_t XorShift::Next() {
  _state ^= _state << 13;
  _state ^= _state >> 17;
  _state ^= _state << 5;
  return _state;
}

}  // namespace toepoke
