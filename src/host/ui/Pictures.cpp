#include "host/ui/Pictures.h"

#include <utility>

#include "host/system/Assets.h"
#include "host/system/Names.h"
#include "host/system/Xml.h"
#include "host/ui/Surface.h"
#include "host/ui/text/Fonts.h"

namespace host::ui {
namespace {

constexpr platform::Size StandInSize{64, 64};
constexpr double MaxPngSide = 8192;

platform::Size SizeOfSvg(const std::string& path, std::string text) {
  try {
    const XmlFile file(path, std::move(text));
    const auto svg = file.Root();
    const platform::Size stated{svg.attribute("width").as_double(), svg.attribute("height").as_double()};
    const auto box = file.Numbers(svg, "viewBox");
    // Without a positive width the last two numbers of the view box count: "0 0 24 24" gives 24 by
    // 24.
    return stated.Width <= 0 && box.size() == 4 ? platform::Size{box[2], box[3]} : stated;
  } catch (const DataError&) {
    return {};
  }
}

platform::Size SizeOfPng(std::string_view bytes) {
  constexpr std::size_t widthAt = 16;
  constexpr std::size_t heightAt = 20;
  if (!bytes.starts_with("\x89PNG") || bytes.size() < heightAt + 4) {
    return {};
  }
  // Both sides are big-endian, so the bytes 0, 0, 1, 64 make 1 * 256 + 64 = 320. A side above the
  // limit becomes 0, which leaves no area and keeps `Decode` from unpacking the picture.
  const auto side = [bytes](std::size_t offset) {
    double number = 0;
    for (const unsigned char byte : bytes.substr(offset, 4)) {
      number = number * 256 + byte;
    }
    return number <= MaxPngSide ? number : 0;
  };
  return {side(widthAt), side(heightAt)};
}

bool HasArea(platform::Size size) { return size.Width > 0 && size.Height > 0; }

Bitmap Premultiplied(const SDL_Surface& rgba) {
  Bitmap bitmap{rgba.w, rgba.h, std::vector<std::uint8_t>(std::size_t{4} * rgba.w * rgba.h)};
  std::uint8_t* to = bitmap.Bytes.data();
  for (int y = 0; y < rgba.h; ++y) {
    // Rows of a surface may be padded, so each starts at a multiple of `pitch`, while the bitmap
    // is filled without gaps.
    const auto* from = static_cast<const std::uint8_t*>(rgba.pixels) + y * rgba.pitch;
    for (int x = 0; x < rgba.w; ++x, from += 4, to += 4) {
      for (int channel = 0; channel < 3; ++channel) {
        // Adding 127 rounds to the nearest: 201 at alpha 128 gives 101, where bare division would
        // give 100.
        to[channel] = static_cast<std::uint8_t>((from[channel] * from[3] + 127) / 255);
      }
      to[3] = from[3];
    }
  }
  return bitmap;
}

}  // namespace

PictureFile::PictureFile(Assets& assets, std::string path)
    : Data(assets), FilePath(std::move(path)), Vector(Folded(FilePath).ends_with(".svg")) {
  if (FilePath.empty()) {
    Natural = StandInSize;
  }
}

platform::Size PictureFile::NaturalSize() {
  if (!Natural) {
    std::string bytes = Data.Read(FilePath).value_or("");
    Natural = Vector ? SizeOfSvg(FilePath, std::move(bytes)) : SizeOfPng(bytes);
    if (!HasArea(*Natural)) {
      Data.ReportMissing("picture", FilePath);
      Natural = StandInSize;
    }
  }
  return *Natural;
}

Bitmap PictureFile::Decode(int width, int height) const {
  if (!FilePath.empty()) {
    const std::string bytes = Data.Read(FilePath).value_or("");
    const Surface decoded = Vector                      ? DrawSvg(bytes, width, height)
                            : HasArea(SizeOfPng(bytes)) ? ReadPng(bytes)
                                                        : nullptr;
    if (decoded) {
      return Premultiplied(*decoded);
    }
    Data.ReportMissing("picture", FilePath);
  }
  // Already premultiplied: a middle grey of 128 at alpha 128 comes to about 64.
  return {1, 1, {64, 64, 64, 128}};
}

platform::Texture Pictures::Load(std::string_view path) {
  auto& picture = ByName[FoldedPath(path)];
  if (!picture) {
    const auto found = Data.Find(Assets::Kind::Texture, path);
    if (!found) {
      Data.ReportMissing("picture", path);
    }
    // A missing picture is stored too, with an empty path, so it is reported once and not searched
    // for again until `Forget`.
    picture = std::make_shared<PictureFile>(Data, found.value_or(""));
  }
  return picture;
}

void Pictures::LoadFonts(std::string_view fontSet) { FontSets.Load(fontSet); }

}  // namespace host::ui
