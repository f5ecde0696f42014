/*
 * Holds the single-precision inverse trigonometry and tangent to two standards. Random arguments
 * are compared with the double-precision functions, which serve as the truth, and the error is
 * measured in steps between neighbouring floats. Infinities, signed zeros, domain ends and NaN are
 * then checked one by one, because random draws would hardly meet them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/random.h"

namespace toepoke {
namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kPiF = 3.14159265f;

/// How many floats lie between a result and the double-precision truth, rounded.
double UlpsOff(float result, double truth) {
  const float rounded = static_cast<float>(truth);
  if (result == rounded) return 0;
  // The gap to the next float is the unit, so the same limit suits tiny and large results. Near 1
  // that gap is about 1.2e-7. The outer fabs covers negative values as well.
  return std::fabs(result - truth) / std::fabs(std::nextafter(rounded, kInf) - rounded);
}

// The game's own single-precision functions replace the C library's; the double-precision ones stay its own.
TEST(PortableMathTest, EachFunctionIsWithinAFloatsLastBitOfTheTruth) {
  RandomSource random(5);
  double worst[5] = {};
  for (int i = 0; i < 200000; ++i) {
    // The integer Range leaves out its top, so the exponent runs from -3 to 1 and the magnitude
    // reaches 600 at most.
    const float wide = random.Range(-60.f, 60.f) * std::pow(10.f, random.Range(-3, 2));
    const float unit = random.Range(-1.f, 1.f);
    const float other = random.Range(-60.f, 60.f) * std::pow(10.f, random.Range(-3, 2));
    // The cast to double picks the double-precision overload. The order here gives the index that
    // a failure prints: 0 is atan, 4 is tan.
    const double results[] = {
        UlpsOff(std::atan(wide), std::atan(static_cast<double>(wide))),
        UlpsOff(std::atan2(other, wide), std::atan2(static_cast<double>(other), static_cast<double>(wide))),
        UlpsOff(std::asin(unit), std::asin(static_cast<double>(unit))),
        UlpsOff(std::acos(unit), std::acos(static_cast<double>(unit))),
        UlpsOff(std::tan(wide), std::tan(static_cast<double>(wide))),
    };
    for (int f = 0; f < 5; ++f) worst[f] = std::max(worst[f], results[f]);
  }
  for (int f = 0; f < 5; ++f) EXPECT_LE(worst[f], 1) << "function " << f;
}

TEST(PortableMathTest, EdgesAreTheLibrarysOwn) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    float result;
    float expected;
  };
  // The sign of a zero chooses the side of the cut: atan2(0, -1) is pi, while atan2(-0, -1) is
  // -pi.
  const Case cases[] = {
      {std::atan(kInf), kPiF / 2},
      {std::atan(-kInf), -kPiF / 2},
      {std::atan2(0.f, -1.f), kPiF},
      {std::atan2(-0.f, -1.f), -kPiF},
      {std::atan2(0.f, -0.f), kPiF},
      {std::atan2(1.f, 0.f), kPiF / 2},
      {std::atan2(-1.f, -0.f), -kPiF / 2},
      {std::atan2(kInf, kInf), kPiF / 4},
      {std::atan2(kInf, -kInf), 3 * kPiF / 4},
      {std::atan2(-2.f, -kInf), -kPiF},
      {std::atan2(2.f, kInf), 0},
      {std::atan2(-kInf, 3.f), -kPiF / 2},
      {std::asin(1.f), kPiF / 2},
      {std::asin(-1.f), -kPiF / 2},
      {std::acos(1.f), 0},
      {std::acos(-1.f), kPiF},
      {std::acos(0.f), kPiF / 2},
      {std::tan(kPiF / 4), 1},
  };
  for (const Case& c : cases) EXPECT_FLOAT_EQ(c.result, c.expected);
  // Float comparison takes -0 and 0 as equal, so a lost sign shows up only through signbit.
  EXPECT_TRUE(std::signbit(std::atan2(-0.f, 1.f)) && std::signbit(std::asin(-0.f)) &&
              std::signbit(std::tan(-0.f)));
  // NaN equals nothing, itself included, so these results cannot stand in the table above. Both
  // 1.5 and -1.01 lie outside the domain from -1 to 1.
  for (const float bad : {nan, 1.5f, -1.01f})
    EXPECT_TRUE(std::isnan(std::asin(bad)) && std::isnan(std::acos(bad)));
  EXPECT_TRUE(std::isnan(std::atan(nan)) && std::isnan(std::atan2(nan, 1.f)) &&
              std::isnan(std::atan2(1.f, nan)));
  EXPECT_TRUE(std::isnan(std::tan(kInf)) && std::isnan(std::tan(nan)));
}

}  // namespace
}  // namespace toepoke
