#include "host/ui/Surface.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <stdexcept>

namespace host::ui {

void SavePng(const Surface& surface, const std::string& file) {
  if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
    throw std::runtime_error(fmt::format("{} cannot be written: {}", file, SDL_GetError()));
  }
}

}  // namespace host::ui
