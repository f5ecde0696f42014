// The C library's tangent and inverse trigonometric functions in single precision round differently on x86-64
// and on ARM, now and then in the last bit. Physics (Bullet's constraints and slerps), cameras and aim all
// use them, so one seed played different games on the two. These definitions take their place in the whole
// program, Bullet included. They work in double precision with only what every processor computes exactly
// alike (the four operations, the square root, rounding to whole numbers), and round once at the end.
#include <cmath>
#include <limits>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kHalfPi = kPi / 2;
constexpr double kSqrt3 = 1.73205080756887729353;
constexpr double kTanOfPiOver12 = 0.26794919243112270647;
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

/// atan(x) for 0 <= x <= 1.
double AtanOfFraction(double x) {
  double offset = 0;
  if (x > kTanOfPiOver12) {  // atan(x) = pi/6 + atan((x√3 - 1) / (x + √3)), which is below tan(pi/12)
    x = (x * kSqrt3 - 1) / (x + kSqrt3);
    offset = kPi / 6;
  }
  // The alternating series x - x³/3 + x⁵/5 ...; with x² below 0.072, 13 terms leave less than 1e-16.
  const double square = x * x;
  double sum = 1.0 / 25;
  for (int k = 11; k >= 0; --k) sum = 1.0 / (2 * k + 1) - square * sum;
  return offset + x * sum;
}

/// The angle of (x, y) for finite values, not both 0.
double Atan2OfFinite(double y, double x) {
  const double ay = std::fabs(y);
  const double ax = std::fabs(x);
  double angle = ay <= ax ? AtanOfFraction(ay / ax) : kHalfPi - AtanOfFraction(ax / ay);
  if (x < 0) angle = kPi - angle;
  return std::copysign(angle, y);
}

/// The sine and cosine of |r| <= pi/4, by their series: the terms left out are below 1e-19.
void SineAndCosine(double r, double& sine, double& cosine) {
  const double square = r * r;
  double s = 0;
  double c = 0;
  for (int k = 8; k >= 1; --k) {
    s = 1 - square * s / ((2 * k) * (2 * k + 1));
    c = 1 - square * c / ((2 * k - 1) * (2 * k));
  }
  sine = r * s;
  cosine = c;
}

}  // namespace

extern "C" {

float atanf(float x) {
  if (std::isnan(x)) return x;
  const double magnitude = std::fabs(static_cast<double>(x));
  const double angle = magnitude <= 1 ? AtanOfFraction(magnitude) : kHalfPi - AtanOfFraction(1 / magnitude);
  return static_cast<float>(std::copysign(angle, x));
}

float atan2f(float y, float x) {
  if (std::isnan(x) || std::isnan(y)) return x + y;
  if (y == 0) return std::signbit(x) ? std::copysign(static_cast<float>(kPi), y) : y;
  if (x == 0) return std::copysign(static_cast<float>(kHalfPi), y);
  if (std::isinf(x)) {
    const double angle = std::isinf(y) ? (x > 0 ? kPi / 4 : 3 * kPi / 4) : (x > 0 ? 0 : kPi);
    return std::copysign(static_cast<float>(angle), y);
  }
  if (std::isinf(y)) return std::copysign(static_cast<float>(kHalfPi), y);
  return static_cast<float>(Atan2OfFinite(y, x));
}

float asinf(float x) {
  if (!(std::fabs(x) <= 1)) return kNaN;
  const double d = x;
  if (d == 0) return x;
  return static_cast<float>(Atan2OfFinite(d, std::sqrt((1 - d) * (1 + d))));
}

float acosf(float x) {
  if (!(std::fabs(x) <= 1)) return kNaN;
  const double d = x;
  return static_cast<float>(Atan2OfFinite(std::sqrt((1 - d) * (1 + d)), d));
}

float tanf(float x) {
  if (!std::isfinite(x)) return kNaN;
  if (x == 0) return x;
  // x less the nearest multiple of pi/2, with pi/2 in three parts so that the first products are exact.
  constexpr double kHalfPi1 = 1.57079632673412561417e+00;
  constexpr double kHalfPi2 = 6.07710050650619224932e-11;
  constexpr double kHalfPi3 = 2.02226624879595063154e-21;
  const double d = x;
  const double quadrant = std::nearbyint(d / kHalfPi);
  const double r = ((d - quadrant * kHalfPi1) - quadrant * kHalfPi2) - quadrant * kHalfPi3;
  double sine = 0;
  double cosine = 0;
  SineAndCosine(r, sine, cosine);
  const bool odd = std::fmod(quadrant, 2.0) != 0;
  return static_cast<float>(odd ? -cosine / sine : sine / cosine);
}

}  // extern "C"
