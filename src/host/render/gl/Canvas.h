#pragma once

#include <string>

#include "host/render/gl/Object.h"

namespace host::gl {

/// A picture in memory, which all drawing goes to once it is made.
class Canvas {
 public:
  Canvas(int width, int height);

  /// Throws `std::runtime_error` with the reason it cannot.
  void SavePng(const std::string& file) const;

 private:
  int Width;
  int Height;
  Renderbuffer Colors;
  Framebuffer Target;
};

}  // namespace host::gl
