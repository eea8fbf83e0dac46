/*
 * Wraps SDL_image so that pictures come out as owned RGBA32 surfaces or as null. Both readers hand
 * their decoder to `Decoded`, which supplies the stream, converts the format and rejects empty
 * results.
 */
#include "host/ui/Surface.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <stdexcept>
#include <utility>

namespace host::ui {
namespace {

// What SDL_image decodes from the bytes, as RGBA32, or null where that is nothing with an area.
template <typename Decoder>
Surface Decoded(std::string_view bytes, Decoder decode) {
  if (bytes.empty()) {
    return nullptr;
  }
  // The stream reads `bytes` in place, so it must be closed before they go. The decoders leave it
  // open, even on failure.
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  Surface decoded(decode(stream));
  SDL_RWclose(stream);
  if (decoded && decoded->format->format != SDL_PIXELFORMAT_RGBA32) {
    // The converted copy is made before `reset` frees the old surface; a failed conversion leaves
    // null for the check below.
    decoded.reset(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  return decoded && decoded->w > 0 && decoded->h > 0 ? std::move(decoded) : nullptr;
}

}  // namespace

void SavePng(const Surface& surface, const std::string& file) {
  if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
    throw std::runtime_error(fmt::format("{} cannot be written: {}", file, SDL_GetError()));
  }
}

Surface DrawSvg(std::string_view svg, int width, int height) {
  return Decoded(svg, [&](SDL_RWops* stream) { return IMG_LoadSizedSVG_RW(stream, width, height); });
}

Surface ReadPng(std::string_view png) { return Decoded(png, IMG_LoadPNG_RW); }

}  // namespace host::ui
