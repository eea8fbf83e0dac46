#pragma once

#include <glm/ext/vector_uint4_sized.hpp>
#include <glm/vec2.hpp>

#include <string>
#include <vector>

namespace pictures {

/// Pixels, the top row first, with their colours premultiplied by their opacity.
struct Image {
  explicit Image(glm::ivec2 size, glm::u8vec4 fill = glm::u8vec4(0))
      : Size(size), Pixels(size.x * size.y, fill) {}

  /// Lays another image over this one; it must fit.
  void Paste(const Image& other, glm::ivec2 corner);
  /// Writes a PNG and the folders that lead to it. Throws `std::runtime_error`.
  void Save(const std::string& path) const;

  glm::ivec2 Size;
  std::vector<glm::u8vec4> Pixels;
};

/// Images of one size in rows, on a plain background.
[[nodiscard]] Image Sheet(const std::vector<Image>& cells, int columns);

}  // namespace pictures
