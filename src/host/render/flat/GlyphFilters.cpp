/*
 * Reworks glyph coverage, one byte a pixel, into new images whose left and top are moved so that
 * the ink keeps its place. Thickened reads the neighbours of a pixel without a bounds check, so it
 * needs the clear rim that Narrowed leaves.
 */
#include "host/render/flat/GlyphFilters.h"

#include <algorithm>
#include <cmath>

namespace host::flat {
namespace {

constexpr int Opaque = 255;

ui::GlyphImage Blank(int left, int top, int width, int height) {
  return {{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height)}, left, top};
}

/// For each pixel of a square, row by row: how far inside a circle about its centre it is, in 255ths.
std::vector<int> DepthsInCircle(float radius, int reach) {
  std::vector<int> depths;
  for (int y = -reach; y <= reach; ++y) {
    for (int x = -reach; x <= reach; ++x) {
      depths.push_back(static_cast<int>((radius - std::hypot(x, y)) * Opaque));
    }
  }
  return depths;
}

}  // namespace

ui::GlyphImage Narrowed(const ui::GlyphImage& wide, int stretch, int shift) {
  const ui::Bitmap& from = wide.Coverage;
  // The floor rounds downwards for negative positions too, and the extra column is the rim. With a
  // left of -4, a shift of 1 and a stretch of 3 this is -2, and start is 3, so the ink begins in
  // column 1.
  const int left = static_cast<int>(std::floor(static_cast<double>(wide.Left + shift) / stretch)) - 1;
  const int start = wide.Left + shift - left * stretch;
  ui::GlyphImage image = Blank(left, wide.Top - 1, (start + from.Width - 1) / stretch + 2, from.Height + 2);
  for (int y = 0; y < from.Height; ++y) {
    const std::uint8_t* source = from.Bytes.data() + y * from.Width;
    std::uint8_t* target = image.Coverage.Bytes.data() + (y + 1) * image.Coverage.Width;
    for (int x = 0; x < from.Width; ++x) {
      // Each part is divided before it is added, so at a stretch of 3 full ink gives 3 * 85 = 255
      // and cannot overflow the byte.
      target[(start + x) / stretch] += source[x] / stretch;
    }
  }
  return image;
}

ui::GlyphImage Thickened(const ui::GlyphImage& glyph, float radius) {
  const ui::Bitmap& from = glyph.Coverage;
  const int reach = static_cast<int>(std::ceil(radius));
  const int side = 2 * reach + 1;
  const std::vector<int> depths = DepthsInCircle(radius, reach);
  ui::GlyphImage image =
      Blank(glyph.Left - reach, glyph.Top - reach, from.Width + 2 * reach, from.Height + 2 * reach);
  const int pitch = image.Coverage.Width;

  // Each pixel on the edge of the ink stamps a circle, the larger the more ink it has.
  for (int y = 1; y < from.Height - 1; ++y) {
    for (int x = 1; x < from.Width - 1; ++x) {
      const std::uint8_t* ink = from.Bytes.data() + y * from.Width + x;
      std::uint8_t* stamp = image.Coverage.Bytes.data() + y * pitch + x;
      if (*ink == 0) {
        continue;
      }
      // Ink enclosed on all four sides needs no circle, as the edge around it stamps its own.
      if (std::min({ink[-1], ink[1], ink[-from.Width], ink[from.Width]}) == Opaque) {
        stamp[reach * pitch + reach] = Opaque;
        continue;
      }
      for (int row = 0; row < side; ++row, stamp += pitch) {
        for (int column = 0; column < side; ++column) {
          // With a radius of 1.5, full ink gives 255 - 127 = 128 two pixels away. The maximum
          // keeps overlapping circles from adding up.
          const int coverage = std::min(depths[row * side + column] + *ink, Opaque);
          stamp[column] = static_cast<std::uint8_t>(std::max<int>(stamp[column], coverage));
        }
      }
    }
  }
  return image;
}

}  // namespace host::flat
