#pragma once

#include <SDL_surface.h>

#include <memory>
#include <string>
#include <string_view>

namespace host::ui {

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

/// Throws `std::runtime_error` with the reason it cannot; for a null surface, the reason it was not made.
void SavePng(const Surface& surface, const std::string& file);

/// Draws the text of an SVG picture at the size given, in RGBA32. Null if it cannot be drawn.
[[nodiscard]] Surface DrawSvg(std::string_view svg, int width, int height);
/// Decodes the bytes of a PNG picture, in RGBA32. Null if they hold none.
[[nodiscard]] Surface ReadPng(std::string_view png);

}  // namespace host::ui
