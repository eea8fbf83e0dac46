#pragma once

#include <cmath>
#include <concepts>

namespace core {

/// The floored remainder: it has the sign of `y`, so a position stepped below 0 wraps to the end.
inline double Mod(double x, double y) { return x - std::floor(x / y) * y; }

template <std::integral X, std::integral Y>
constexpr int Mod(X x, Y y) {
  const int divisor = static_cast<int>(y);
  return (static_cast<int>(x) % divisor + divisor) % divisor;
}

constexpr auto Inc(auto x) { return x + 1; }
constexpr auto Dec(auto x) { return x - 1; }
constexpr double Add(double x, double y) { return x + y; }
constexpr double Sub(double x, double y) { return x - y; }
constexpr double Mul(double x, double y) { return x * y; }
constexpr double Div(double x, double y) { return x / y; }
/// One step along a ring of `count` positions.
constexpr auto IncMod(auto x, auto count) { return Mod(x + 1, count); }
constexpr auto DecMod(auto x, auto count) { return Mod(x - 1, count); }

constexpr double Min(double x, double y) { return x < y ? x : y; }
constexpr double Max(double x, double y) { return x > y ? x : y; }
constexpr double ClampMin(double x, double lower) { return x < lower ? lower : x; }
constexpr double ClampMax(double x, double upper) { return x > upper ? upper : x; }
/// The lower bound is tested first, so crossed bounds are allowed.
constexpr double Clamp(double x, double lower, double upper) {
  return x < lower ? lower : ClampMax(x, upper);
}
constexpr double ClampMinMax(double x, double lower, double upper) { return Clamp(x, lower, upper); }

/// `factor` is not clamped.
constexpr double Lerp(double from, double to, double factor) { return from + (to - from) * factor; }

/// Rises from 0 to 1 as `t` does, gently at both ends.
double HalfSineInterpolate(double t);

/// A value exactly halfway goes to the even neighbour.
double Round(double number, int decimals = 0);

}  // namespace core
