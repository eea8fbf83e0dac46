#pragma once

#include <cstdint>
#include <list>
#include <string>

#include "host/render/gl/Object.h"
#include "platform/Geometry.h"

namespace host::ui {
class PictureFile;
}

namespace host::flat {

struct PictureTexture {
  gl::Texture Texture;
  /// In texels.
  platform::Size Size;
  bool HasMipmaps = false;
  bool IsOpaque = false;
};

/// The textures of the pictures drawn lately: one for a PNG, one for each size at which an SVG is shown.
class PictureCache {
 public:
  /// `width` is the pixels that an SVG is wanted across. While that changes from frame to frame, a texture of
  /// about that width is given instead. The result is valid until `EndFrame`.
  [[nodiscard]] const PictureTexture& Get(ui::PictureFile& picture, int width);
  /// Frees the textures that have gone unused longest, as far as they exceed the budget.
  void EndFrame();

 private:
  struct Entry {
    std::string Path;
    /// 0 for a PNG.
    int Width = 0;
    /// The width that it was last asked for, which differs while it stands in for another.
    int AskedWidth = 0;
    std::uint64_t LastFrame = 0;
    std::size_t Bytes = 0;
    PictureTexture Picture;
  };

  [[nodiscard]] std::list<Entry>::iterator Find(const std::string& path, int width);

  /// The most recently used first.
  std::list<Entry> Entries;
  std::size_t Bytes = 0;
  std::uint64_t Frame = 0;
};

}  // namespace host::flat
