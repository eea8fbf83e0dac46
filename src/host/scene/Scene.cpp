/*
 * Derives the view and projection matrices from a camera's position, target and lens.
 */
#include "host/scene/Scene.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/trigonometric.hpp>

namespace host {

glm::mat4 SceneCamera::View() const {
  constexpr float nearlyVertical = 1e-4F;
  // Looking at its own position gives no direction to normalise, so the camera then looks along
  // +z.
  const glm::vec3 sight = Target == Position ? glm::vec3(0, 0, 1) : glm::normalize(Target - Position);
  // A sight line parallel to the up vector would leave lookAt without a side, so a vertical one
  // uses z as up.
  const bool vertical = glm::length(glm::vec2(sight.x, sight.z)) < nearlyVertical;
  const glm::vec3 up = vertical ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
  return glm::translate(glm::lookAt(glm::vec3(0), sight, up), -Position);
}

glm::mat4 SceneCamera::Projection(float aspect) const {
  // Applied after the perspective, the shift is multiplied by w and survives the division as a
  // constant offset in the picture.
  return glm::translate(glm::mat4(1), {Shift, 0}) *
         glm::perspective(glm::radians(FieldOfView), aspect, Near, Far);
}

}  // namespace host
