/*
 * Keeps decoded pictures as textures in a list, the last used in front. Get moves or adds the
 * wanted entry to the front, and EndFrame frees from the back what is over the limits. Nothing is
 * freed during a frame, and list nodes stay where they are, so what Get returns holds until
 * EndFrame, which must wait for the batch to be drawn.
 */
#include "host/render/flat/PictureCache.h"

#include <algorithm>
#include <cmath>

#include "host/ui/Pictures.h"

namespace host::flat {
namespace {

constexpr std::size_t BudgetBytes = std::size_t{64} << 20;
constexpr std::size_t MaxEntries = 512;
constexpr double MaxSide = 4096;
constexpr double StandInTolerance = 0.3;
/// Leans towards the larger of two mipmaps, which keeps a shrunk picture crisp.
constexpr float MipmapBias = -0.5F;

bool IsOpaque(const ui::Bitmap& bitmap) {
  for (std::size_t alpha = 3; alpha < bitmap.Bytes.size(); alpha += 4) {
    if (bitmap.Bytes[alpha] != 255) {
      return false;
    }
  }
  return true;
}

PictureTexture Upload(const ui::Bitmap& bitmap, bool withMipmaps) {
  PictureTexture picture{.Size = {static_cast<double>(bitmap.Width), static_cast<double>(bitmap.Height)},
                         .HasMipmaps = withMipmaps,
                         .IsOpaque = IsOpaque(bitmap)};
  glBindTexture(GL_TEXTURE_2D, picture.Texture.Id());
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.Width, bitmap.Height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               bitmap.Bytes.data());
  if (withMipmaps) {
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, MipmapBias);
  }
  return picture;
}

}  // namespace

std::list<PictureCache::Entry>::iterator PictureCache::Find(const std::string& path, int width) {
  const auto exact = std::ranges::find_if(
      Entries, [&](const Entry& entry) { return entry.Width == width && entry.Path == path; });
  if (exact != Entries.end()) {
    return exact;
  }
  // While a size changes, a near raster stands in. If 80 was asked in the last frame and 100 now,
  // 80 is within 30 and is used; when 100 is asked again in the next frame, it is decoded exactly.
  return std::ranges::find_if(Entries, [&](const Entry& entry) {
    const bool isResizing = entry.LastFrame + 1 == Frame && entry.AskedWidth != width;
    return isResizing && std::abs(entry.Width - width) < StandInTolerance * width && entry.Path == path;
  });
}

const PictureTexture& PictureCache::Get(ui::PictureFile& picture, int width) {
  const platform::Size natural = picture.NaturalSize();
  // Limits the height too: a picture half as wide as it is high gets at most 2048 by 4096.
  const auto widest =
      static_cast<int>(std::max(MaxSide * std::min(1.0, natural.Width / natural.Height), 1.0));
  // Other pictures are kept once, under width 0, whatever size they are shown at.
  width = picture.IsVector() ? std::clamp(width, 1, widest) : 0;

  if (const auto known = Find(picture.Path(), width); known != Entries.end()) {
    Entries.splice(Entries.begin(), Entries, known);
  } else {
    const ui::Bitmap bitmap = picture.Decode(width, static_cast<int>(MaxSide));
    // Mipmaps add about a third.
    const std::size_t bytes = picture.IsVector() ? bitmap.Bytes.size() : bitmap.Bytes.size() * 4 / 3;
    Entries.push_front({.Path = picture.Path(),
                        .Width = width,
                        .Bytes = bytes,
                        .Picture = Upload(bitmap, !picture.IsVector())});
    Bytes += bytes;
  }
  Entries.front().AskedWidth = width;
  Entries.front().LastFrame = Frame;
  return Entries.front().Picture;
}

void PictureCache::EndFrame() {
  // The list is in order of use, so once the last entry belongs to this frame, all do, and the
  // cache may stay over its limits.
  while ((Bytes > BudgetBytes || Entries.size() > MaxEntries) && Entries.back().LastFrame != Frame) {
    Bytes -= Entries.back().Bytes;
    Entries.pop_back();
  }
  ++Frame;
}

}  // namespace host::flat
