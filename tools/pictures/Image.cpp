/*
 * Blends, saves and tiles images. Colours stay premultiplied in memory, which keeps blending a
 * simple sum, and only Save turns a copy of them back.
 */
#include "pictures/Image.h"

#include <glm/common.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <filesystem>
#include <stdexcept>

#include "host/ui/Surface.h"

namespace pictures {
namespace {

constexpr int Full = 255;
constexpr glm::u8vec4 SheetColor(98, 110, 132, Full);
constexpr int SheetGap = 4;

}  // namespace

void Image::Paste(const Image& other, glm::ivec2 corner) {
  for (int y = 0; y < other.Size.y; ++y) {
    for (int x = 0; x < other.Size.x; ++x) {
      const glm::ivec4 above = other.Pixels[y * other.Size.x + x];
      auto& below = Pixels[(corner.y + y) * Size.x + corner.x + x];
      // Integers keep the sum from overflowing a byte: 128 at opacity 128 over 200 is 128 + 200 *
      // 127 / 255 = 227.
      below = glm::min(above + glm::ivec4(below) * (Full - above.a) / Full, Full);
    }
  }
}

void Image::Save(const std::string& path) const {
  auto straight = Pixels;
  for (auto& pixel : straight) {
    // Divides the opacity out again, so 64 at 128 becomes 127. Opaque pixels need no change, and
    // clear ones would divide by zero.
    if (pixel.a > 0 && pixel.a < Full) {
      pixel = {glm::min(glm::ivec3(pixel) * Full / int{pixel.a}, Full), pixel.a};
    }
  }
  std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
  // The surface borrows these pixels, so they must outlive it.
  const host::ui::Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(straight.data(), Size.x, Size.y, 32,
                                                                     Size.x * 4, SDL_PIXELFORMAT_RGBA32));
  host::ui::SavePng(surface, path);
}

Image Sheet(const std::vector<Image>& cells, int columns) {
  if (cells.empty()) {
    throw std::runtime_error("there is nothing to show");
  }
  const int count = static_cast<int>(cells.size());
  const glm::ivec2 step = cells.front().Size + SheetGap;
  // Rows round up: 7 cells in 3 columns take (7 + 2) / 3 = 3.
  Image sheet(step * glm::ivec2(std::min(columns, count), (count + columns - 1) / columns) + SheetGap,
              SheetColor);
  for (int index = 0; index < count; ++index) {
    sheet.Paste(cells[index], step * glm::ivec2(index % columns, index / columns) + SheetGap);
  }
  return sheet;
}

}  // namespace pictures
