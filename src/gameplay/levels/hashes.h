#pragma once

#include <cstdint>
#include <span>

// Repeatable stand-ins for chance: a generated zone is the same every time that it is played.
namespace toepoke {

/// Spreads 32 random bits over a range whose top is excluded. An empty integer range gives its bottom.
int SpreadOver(int min, int max, std::uint32_t bits);
float SpreadOver(float min, float max, std::uint32_t bits);

class HashFunction {
 public:
  virtual ~HashFunction() = default;

  virtual std::uint32_t GetHash(std::span<const int> data) const = 0;
  virtual std::uint32_t GetHash(int x) const;
  virtual std::uint32_t GetHash(int x, int y) const;
  virtual std::uint32_t GetHash(int x, int y, int z) const;

  /// In 0..1. `key` is whatever `GetHash` takes.
  float Value(const auto&... key) const { return Range(0.f, 1.f, key...); }
  int Range(int min, int max, const auto&... key) const { return SpreadOver(min, max, GetHash(key...)); }
  float Range(float min, float max, const auto&... key) const {
    return SpreadOver(min, max, GetHash(key...));
  }
};

/// Mixes two integers; any further ones are ignored.
class PcgHash final : public HashFunction {
 public:
  using HashFunction::GetHash;
  std::uint32_t GetHash(std::span<const int> data) const override;
  std::uint32_t GetHash(int i) const override { return GetHash(i, 0); }
  std::uint32_t GetHash(int i, int j) const override;

  /// A rotation to the left, except that the sign spreads into the bits that come round.
  static int rot(int x, int b);
};

class WangHash : public HashFunction {
 public:
  explicit WangHash(int seedValue) : WangHash(seedValue, 1) {}

  using HashFunction::GetHash;
  std::uint32_t GetHash(std::span<const int> data) const override;
  /// Without the seed.
  std::uint32_t GetHashOfInt(std::uint32_t x) const;

 protected:
  WangHash(int seedValue, int rounds) : _rounds(rounds), _seed(GetHashOfInt(seedValue)) {}

 private:
  int _rounds;
  std::uint32_t _seed;
};

class WangDoubleHash final : public WangHash {
 public:
  explicit WangDoubleHash(int seedValue) : WangHash(seedValue, 2) {}
};

class RandomNumberGenerator {
 public:
  virtual ~RandomNumberGenerator() = default;

  virtual std::uint32_t Next() = 0;

  float Value() { return Range(0.f, 1.f); }
  int Range(int min, int max) { return SpreadOver(min, max, Next()); }
  float Range(float min, float max) { return SpreadOver(min, max, Next()); }
};

/// A zero seed gives zero for ever.
class XorShift final : public RandomNumberGenerator {
 public:
  explicit XorShift(std::uint32_t seed) : _state(seed) {}

  std::uint32_t Next() override;

 private:
  std::uint32_t _state;
};

}  // namespace toepoke
