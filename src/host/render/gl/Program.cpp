/*
 * Builds a shader program from two asset files: each is read, given a version line and the
 * prelude, compiled and attached, and then both are linked. A missing file, a failed compilation
 * or a failed link throws, and the owning objects free what was made so far.
 */
#include "host/render/gl/Program.h"

#include <fmt/core.h>

#include <array>
#include <stdexcept>
#include <string>

#include "host/system/Assets.h"

namespace host::gl {
namespace {

using Message = std::array<char, 2048>;

// `glCreateShader` takes the stage and returns the name, so it does not fit `gl::Generated`.
template <GLenum stage>
struct ShaderKind {
  static GLuint Create() { return glCreateShader(stage); }
  static void Delete(GLuint name) { glDeleteShader(name); }
};

template <GLenum stage>
void Attach(GLuint program, const Assets& assets, std::string_view file, std::string_view prelude) {
  const std::string path = fmt::format("Shaders/{}", file);
  const auto body = assets.Read(path);
  if (!body) {
    throw std::runtime_error(fmt::format("The shader {} is missing", path));
  }
  const std::string source = fmt::format("#version 330 core\n{}\n#line 1\n{}", prelude, *body);
  const char* text = source.c_str();

  // Deleted at the end of the function. Once attached, OpenGL keeps the shader until the program
  // lets go of it.
  const Object<ShaderKind<stage>> shader;
  glShaderSource(shader.Id(), 1, &text, nullptr);
  glCompileShader(shader.Id());
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader.Id(), GL_COMPILE_STATUS, &compiled);
  if (compiled == GL_FALSE) {
    Message message{};
    glGetShaderInfoLog(shader.Id(), message.size(), nullptr, message.data());
    throw std::runtime_error(fmt::format("{}: {}", path, message.data()));
  }
  glAttachShader(program, shader.Id());
}

}  // namespace

Program::Program(const Assets& assets, std::string_view vertexFile, std::string_view fragmentFile,
                 std::string_view prelude) {
  Attach<GL_VERTEX_SHADER>(Linked.Id(), assets, vertexFile, prelude);
  Attach<GL_FRAGMENT_SHADER>(Linked.Id(), assets, fragmentFile, prelude);
  glLinkProgram(Linked.Id());
  GLint linked = GL_FALSE;
  glGetProgramiv(Linked.Id(), GL_LINK_STATUS, &linked);
  if (linked == GL_FALSE) {
    Message message{};
    glGetProgramInfoLog(Linked.Id(), message.size(), nullptr, message.data());
    throw std::runtime_error(fmt::format("{} with {}: {}", vertexFile, fragmentFile, message.data()));
  }
}

}  // namespace host::gl
