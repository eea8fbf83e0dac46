#pragma once

#include <epoxy/gl.h>

#include <cstddef>
#include <utility>

/// Owners of OpenGL objects. The context must be current for as long as they live.
namespace host::gl {

/// Owns one OpenGL name, which `Kind` knows how to create and delete.
template <class Kind>
class Object {
 public:
  Object() : Name(Kind::Create()) {}
  Object(Object&& other) noexcept : Name(std::exchange(other.Name, 0)) {}
  Object& operator=(Object&& other) noexcept {
    std::swap(Name, other.Name);
    return *this;
  }
  ~Object() {
    if (Name != 0) {
      Kind::Delete(Name);
    }
  }

  [[nodiscard]] GLuint Id() const { return Name; }

 private:
  GLuint Name;
};

/// The kinds that a `glGen...` function makes and a `glDelete...` function frees.
template <auto& generate, auto& destroy>
struct Generated {
  static GLuint Create() {
    GLuint name = 0;
    generate(1, &name);
    return name;
  }
  static void Delete(GLuint name) { destroy(1, &name); }
};

using Buffer = Object<Generated<glGenBuffers, glDeleteBuffers>>;
using VertexArray = Object<Generated<glGenVertexArrays, glDeleteVertexArrays>>;
using Texture = Object<Generated<glGenTextures, glDeleteTextures>>;
using Renderbuffer = Object<Generated<glGenRenderbuffers, glDeleteRenderbuffers>>;
using Framebuffer = Object<Generated<glGenFramebuffers, glDeleteFramebuffers>>;

/// Binds a 2D texture and sets how it is sampled.
void BindAndConfigure(const Texture& texture, GLenum minFilter, GLenum magFilter,
                      GLenum wrap = GL_CLAMP_TO_EDGE);

/// Describes one attribute of the buffer bound to `GL_ARRAY_BUFFER` to the bound vertex array. Whole-number
/// types reach the shader normalised. `divisor` 1 advances it once per instance.
void SetAttribute(GLuint location, GLint components, GLenum type, std::size_t stride, std::size_t offset,
                  GLuint divisor = 0);

}  // namespace host::gl
