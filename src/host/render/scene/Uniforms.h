/*
 * Passes a value to the program in use, so the program must be made current first; matrices go
 * column by column, as glm stores them.
 */
#pragma once

#include <epoxy/gl.h>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace host {

inline void SetUniform(GLint location, float value) { glUniform1f(location, value); }
inline void SetUniform(GLint location, const glm::vec3& value) { glUniform3fv(location, 1, &value.x); }
inline void SetUniform(GLint location, const glm::mat4& value) {
  glUniformMatrix4fv(location, 1, GL_FALSE, &value[0].x);
}

}  // namespace host
