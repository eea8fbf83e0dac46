#pragma once

namespace platform {

/// A position, an offset or a pair of anchor fractions in layout space: x grows rightwards, y downwards.
struct Point {
  double X = 0;
  double Y = 0;

  bool operator==(const Point&) const = default;
};

struct Size {
  double Width = 0;
  double Height = 0;

  bool operator==(const Size&) const = default;
};

struct Rect {
  double Left = 0;
  double Top = 0;
  double Width = 0;
  double Height = 0;

  [[nodiscard]] constexpr bool Contains(Point point) const {
    return point.X >= Left && point.X < Left + Width && point.Y >= Top && point.Y < Top + Height;
  }

  bool operator==(const Rect&) const = default;
};

/// 1 is full strength. Larger components are kept, so that a fade from them lingers, and clamped when drawn.
struct Color {
  float R = 1;
  float G = 1;
  float B = 1;
  float A = 1;

  bool operator==(const Color&) const = default;
};

}  // namespace platform
