/*
 * Keeps a framebuffer whose storage is made again when the wanted size or sample count differs
 * from the last. The size starts at 0, so the first `Bind` with a real size allocates, and
 * `CopyTo` relies on that.
 */
#include "host/render/scene/RenderTarget.h"

namespace host {

void RenderTarget::Bind(glm::ivec2 size, int samples) {
  glBindFramebuffer(GL_FRAMEBUFFER, Frame.Id());
  glViewport(0, 0, size.x, size.y);
  if (size == Size && samples == Samples) {
    return;
  }
  Size = size;
  Samples = samples;
  const auto attach = [&](const gl::Renderbuffer& buffer, GLenum format, GLenum attachment) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Id());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Id());
  };
  attach(Color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
  attach(Depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
}

void RenderTarget::CopyTo(GLuint framebuffer, glm::ivec2 origin, glm::ivec2 size) const {
  // Reading and drawing stay bound to different framebuffers afterwards, so call `Bind` before
  // drawing here again.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, Frame.Id());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
  glBlitFramebuffer(0, 0, Size.x, Size.y, origin.x, origin.y, origin.x + size.x, origin.y + size.y,
                    GL_COLOR_BUFFER_BIT, size == Size ? GL_NEAREST : GL_LINEAR);
}

}  // namespace host
