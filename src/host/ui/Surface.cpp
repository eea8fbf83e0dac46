#include "host/ui/Surface.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <stdexcept>
#include <utility>

namespace host::ui {

void SavePng(const Surface& surface, const std::string& file) {
  if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
    throw std::runtime_error(fmt::format("{} cannot be written: {}", file, SDL_GetError()));
  }
}

Surface DrawSvg(std::string_view svg, int width, int height) {
  if (svg.empty()) {
    return nullptr;
  }
  SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  Surface drawn(IMG_LoadSizedSVG_RW(stream, width, height));
  SDL_RWclose(stream);
  if (drawn && drawn->format->format != SDL_PIXELFORMAT_RGBA32) {
    drawn.reset(SDL_ConvertSurfaceFormat(drawn.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  return drawn && drawn->w > 0 && drawn->h > 0 ? std::move(drawn) : nullptr;
}

}  // namespace host::ui
