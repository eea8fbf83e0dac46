#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/Geometry.h"

namespace host::ui {

/// The common part of two rectangles; without width or height if there is none.
inline platform::Rect Intersection(const platform::Rect& a, const platform::Rect& b) {
  const double left = std::max(a.Left, b.Left);
  const double top = std::max(a.Top, b.Top);
  return {left, top, std::max(0.0, std::min(a.Left + a.Width, b.Left + b.Width) - left),
          std::max(0.0, std::min(a.Top + a.Height, b.Top + b.Height) - top)};
}

/// Rectangles that only touch count too, as do those without an area.
inline bool Touches(const platform::Rect& a, const platform::Rect& b) {
  return a.Left <= b.Left + b.Width && b.Left <= a.Left + a.Width && a.Top <= b.Top + b.Height &&
         b.Top <= a.Top + a.Height;
}

inline platform::Rect Inset(const platform::Rect& rect, platform::Point by) {
  return {rect.Left + by.X, rect.Top + by.Y, rect.Width - 2 * by.X, rect.Height - 2 * by.Y};
}

/// The point of a rectangle that two fractions name.
inline platform::Point PointOf(const platform::Rect& rect, platform::Point fractions) {
  return {rect.Left + rect.Width * fractions.X, rect.Top + rect.Height * fractions.Y};
}

/// A rotation about the origin followed by a shift.
struct Turn {
  double Cos = 1;
  double Sin = 0;
  platform::Point Shift;

  /// Clockwise on the screen.
  static Turn About(platform::Point pivot, double degrees) {
    const double angle = degrees * std::numbers::pi / 180;
    Turn turn{std::cos(angle), std::sin(angle)};
    const platform::Point moved = turn(pivot);
    turn.Shift = {pivot.X - moved.X, pivot.Y - moved.Y};
    return turn;
  }

  platform::Point operator()(platform::Point point) const {
    return {Cos * point.X - Sin * point.Y + Shift.X, Sin * point.X + Cos * point.Y + Shift.Y};
  }

  /// First `inner`, then this one.
  [[nodiscard]] Turn After(const Turn& inner) const {
    return {Cos * inner.Cos - Sin * inner.Sin, Sin * inner.Cos + Cos * inner.Sin, (*this)(inner.Shift)};
  }

  [[nodiscard]] bool IsNone() const { return Cos == 1 && Sin == 0 && Shift == platform::Point{}; }
};

}  // namespace host::ui
