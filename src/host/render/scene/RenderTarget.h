#pragma once

#include <glm/vec2.hpp>

#include "host/render/gl/Object.h"

namespace host {

/// Colour and depth buffers to draw into.
class RenderTarget {
 public:
  /// Binds it and sets the viewport. Its content is lost when the size or the samples change.
  void Bind(glm::ivec2 size, int samples = 0);

  /// Stretches the colours into a rectangle of another framebuffer. With samples, the sizes must agree.
  void CopyTo(GLuint framebuffer, glm::ivec2 origin, glm::ivec2 size) const;

  [[nodiscard]] GLuint Id() const { return Frame.Id(); }

 private:
  gl::Framebuffer Frame;
  gl::Renderbuffer Color;
  gl::Renderbuffer Depth;
  glm::ivec2 Size{0};
  int Samples = 0;
};

}  // namespace host
