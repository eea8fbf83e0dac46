#pragma once

#include <string_view>

#include "host/render/gl/Object.h"

namespace host {
class Assets;
}

namespace host::gl {

/// A linked pair of shaders from data/Shaders.
class Program {
 public:
  /// The files hold no `#version` line; `prelude`, such as "#define SHADOWS\n", is put before each. Throws
  /// `std::runtime_error` with the compiler's message.
  Program(const Assets& assets, std::string_view vertexFile, std::string_view fragmentFile,
          std::string_view prelude = {});

  void Use() const { glUseProgram(Linked.Id()); }
  /// Look a location up once and keep it.
  [[nodiscard]] GLint Uniform(const char* name) const { return glGetUniformLocation(Linked.Id(), name); }

 private:
  struct Kind {
    static GLuint Create() { return glCreateProgram(); }
    static void Delete(GLuint name) { glDeleteProgram(name); }
  };

  Object<Kind> Linked;
};

}  // namespace host::gl
