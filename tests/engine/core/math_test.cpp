/*
 * Pins down the conventions that callers of the math, curve, random, string and enum helpers
 * depend on: the handedness and order of rotations, what degenerate or out-of-range input yields,
 * and which ends of a range can be drawn. The tests share no state, and those that draw numbers
 * seed their own source, so a run repeats exactly.
 */
#include "engine/core/math.h"

#include <gtest/gtest.h>

#include "engine/core/ascii.h"
#include "engine/core/curve.h"
#include "engine/core/enum_names.h"
#include "engine/core/random.h"

namespace toepoke {
namespace {

TEST(MathTest, RotationsAreLeftHandedAndApplyZThenXThenY) {
  EXPECT_EQ(Cross(kUp, kForward), kRight);
  EXPECT_LT(Distance(Euler(0, 90, 0) * kForward, kRight), 1e-6f);
  EXPECT_NEAR(SignedAngle(kForward, kRight, kUp), 90, 1e-4f);
  const Quat turn = Euler(-20, 130, 45);
  EXPECT_LT(Angle(turn, AngleAxis(130, kUp) * AngleAxis(-20, kRight) * AngleAxis(45, kForward)), 1e-3f);
  // A pitch of -20 is read back as 340, the same rotation written without a negative angle.
  EXPECT_LT(Distance(EulerAngles(turn), {340, 130, 45}), 1e-3f);
  EXPECT_LT(Angle(turn, LookRotation(turn * kForward, turn * kUp)), 1e-3f);
  // Opposite vectors leave the axis of the turn open, so only the turned vector is checked.
  EXPECT_LT(Distance(FromToRotation(kUp, -kUp) * kUp, -kUp), 1e-5f);
  EXPECT_NEAR(RotateTowards(kForward, -kForward, 1).y, 0, 1e-6f);
}

TEST(MathTest, DegenerateInputGivesFiniteAnswers) {
  EXPECT_EQ(Normalized(Vec3(1e-5f, 0, 0)), Vec3(0));
  EXPECT_EQ(Angle(Vec3(0), -kUp), 0);
  EXPECT_EQ(RoundToInt(2.5), 2);
  EXPECT_EQ(RoundToInt(1e30), INT32_MAX);
  EXPECT_EQ(RoundToInt(std::nan("")), 0);
}

TEST(MathTest, ACurveIsStraightBetweenTwoKeysAndNeverOvershoots) {
  // Time 0.5 is a quarter of the way from key 0 to key 2, and a quarter of the way from 2 to 6 is
  // 3.
  EXPECT_FLOAT_EQ((Curve{{0, 2}, {2, 6}}.Evaluate(0.5f)), 3);
  // The middle key is the highest, so a tangent that kept rising through it would pass 1. The loop
  // also samples before the first key and after the last.
  const Curve peak{{0, 0}, {0.1f, 1}, {1, 0.9f}};
  for (float t = -1; t < 2; t += 0.01f) EXPECT_LE(peak.Evaluate(t), 1);
}

TEST(MathTest, IntegerRangesCoverEverythingButTheTop) {
  RandomSource random(5);
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) seen.insert(random.Range(-2, 2));
  EXPECT_EQ(seen, (std::set{-2, -1, 0, 1}));
}

TEST(MathTest, ARangeClampsItsEndsAndDrawsWithinThem) {
  EXPECT_EQ(Lerp(Vec2(0, 10), 1.5f), 10);
  EXPECT_EQ(InverseLerp(Vec2(2, 2), 7), 0) << "an empty range";
  // A range may run downwards: (2.5 - 10) / (0 - 10) = 0.75.
  EXPECT_EQ(InverseLerp(Vec2(10, 0), 2.5f), 0.75f);
  EXPECT_EQ(ToVector2(Vec3(1, 2, 3)), Vec2(1, 3));
  RandomSource random(9);
  std::set<int> seen;
  for (int i = 0; i < 100; ++i) {
    seen.insert(RandomBetween(glm::ivec2(3, 6), random));
    const float drawn = RandomBetween(Vec2(-1, 1), random);
    EXPECT_TRUE(drawn >= -1 && drawn <= 1) << drawn;
  }
  EXPECT_EQ(seen, (std::set{3, 4, 5}));
}

TEST(StringTest, TheTextAfterTheLastSeparator) {
  for (const auto& [text, separator, after] : {std::tuple{"scenes/levels/zone_1.json", "/", "zone_1.json"},
                                               {"no_folder.json", "/", "no_folder.json"},
                                               {"a::b::c", "::", "c"},
                                               {"ends/", "/", ""},
                                               {"a-b", "--", "a-b"}}) {
    EXPECT_EQ(SubstringAfterLastIndexOf(text, separator), after) << text;
  }
}

enum class Fruit { None = -1, Apple, Pear2 = 20 };

TEST(EnumNamesTest, NamesGoBothWays) {
  EXPECT_EQ(EnumValues<Fruit>(), (std::vector{Fruit::None, Fruit::Apple, Fruit::Pear2}));
  EXPECT_EQ(EnumName(Fruit::Pear2), "Pear2");
  // A value without a name prints as its number, but ParseEnum refuses that number, so the two
  // undo each other for named values only.
  EXPECT_EQ(EnumName(Fruit{3}), "3");
  EXPECT_EQ(ParseEnum<Fruit>("None"), Fruit::None);
  EXPECT_FALSE(ParseEnum<Fruit>("3"));
}

}  // namespace
}  // namespace toepoke
