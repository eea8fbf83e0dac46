/*
 * Small helpers that set OpenGL state on whatever is bound. The texture stays bound afterwards, so
 * a caller can go on to give it storage, as `ShadowMap::Bind` does.
 */
#include "host/render/gl/Object.h"

namespace host::gl {

void BindAndConfigure(const Texture& texture, GLenum minFilter, GLenum magFilter, GLenum wrap) {
  glBindTexture(GL_TEXTURE_2D, texture.Id());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, static_cast<GLint>(minFilter));
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, static_cast<GLint>(magFilter));
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, static_cast<GLint>(wrap));
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, static_cast<GLint>(wrap));
}

void SetAttribute(GLuint location, GLint components, GLenum type, std::size_t stride, std::size_t offset,
                  GLuint divisor) {
  glEnableVertexAttribArray(location);
  // The call records the current array buffer, so that must be bound first. The offset is in
  // bytes, passed as a pointer because the function's signature asks for one.
  glVertexAttribPointer(location, components, type, type != GL_FLOAT, static_cast<GLsizei>(stride),
                        reinterpret_cast<const void*>(offset));
  glVertexAttribDivisor(location, divisor);
}

}  // namespace host::gl
