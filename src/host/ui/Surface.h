#pragma once

#include <SDL_surface.h>

#include <memory>
#include <string>

namespace host::ui {

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

/// Throws `std::runtime_error` with the reason it cannot; for a null surface, the reason it was not made.
void SavePng(const Surface& surface, const std::string& file);

}  // namespace host::ui
