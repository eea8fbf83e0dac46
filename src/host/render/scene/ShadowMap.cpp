/*
 * Renders the depth of shadow casters from the sun's side into a square texture. `Draw` sizes the
 * map, aims it at the shadow focus and draws the casters; `WorldToMap` and `Texel` then describe
 * that last drawing. It changes the framebuffer and the viewport, so the next pass must bind its
 * own.
 */
#include "host/render/scene/ShadowMap.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "host/render/scene/Culling.h"
#include "host/render/scene/MeshBuffers.h"
#include "host/render/scene/Uniforms.h"

namespace host {
namespace {

/// How far the map reaches towards and away from the sun, in shadow radii.
constexpr float DepthReach = 4;

}  // namespace

ShadowMap::ShadowMap(const Assets& assets)
    : Shader(assets, "Shadow.vert", "Shadow.frag"), TransformUniform(Shader.Uniform("Transform")) {}

void ShadowMap::Draw(const Scene& scene, int size, MeshBuffers& meshes) {
  Bind(size);
  // Needs the size that `Bind` has just stored, to work out a texel's side.
  Aim(scene);
  glClear(GL_DEPTH_BUFFER_BIT);
  Shader.Use();
  // What is nearer to the sun than the map reaches still casts its shadow.
  glEnable(GL_DEPTH_CLAMP);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Pushes the stored depth slightly away from the sun, more so on slopes, so that lit surfaces do
  // not shadow themselves.
  glPolygonOffset(1, 2);
  for (const auto& [instance, part, depth] : VisibleParts(scene.Instances, ViewProjection)) {
    if (part->CastsShadow) {
      SetUniform(TransformUniform, ViewProjection * instance->Transform);
      meshes.Bind(instance->Geometry);
      MeshBuffers::Draw(*part);
    }
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
  glDisable(GL_DEPTH_CLAMP);
}

glm::mat4 ShadowMap::WorldToMap() const {
  // Adds 1 and then halves, which takes -1 to 0 and 1 to 1. The projection is orthographic, so no
  // division by w is needed.
  return glm::translate(glm::scale(glm::mat4(1), glm::vec3(0.5F)), glm::vec3(1)) * ViewProjection;
}

void ShadowMap::Bind(int size) {
  glBindFramebuffer(GL_FRAMEBUFFER, Frame.Id());
  glViewport(0, 0, size, size);
  gl::BindAndConfigure(Depth, GL_LINEAR, GL_LINEAR);
  if (size != Size) {
    Size = size;
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, size, size, 0, GL_DEPTH_COMPONENT, GL_FLOAT,
                 nullptr);
    // Lookups return the result of a depth comparison, and linear filtering blends those results.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, Depth.Id(), 0);
    // There is no colour attachment, and the framebuffer would be incomplete if it expected one.
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
  }
}

void ShadowMap::Aim(const Scene& scene) {
  const float radius = scene.ShadowRadius;
  // A radius of 64 on a map of 1024 gives 128 / 1024 = 0.125. A focus at 10.3 is then rounded to
  // 82 texels, 10.25.
  TexelSize = 2 * radius / static_cast<float>(Size);
  // Looks along the sunlight from the origin, not from the focus, so the texel grid stays fixed in
  // the world while the sun does.
  const glm::mat4 view = SceneCamera{.Position = glm::vec3(0), .Target = -scene.Sky.SunDirection}.View();
  // Moving in whole texels keeps the shadows' edges from crawling.
  const glm::vec3 focus =
      glm::round(glm::vec3(view * glm::vec4(scene.ShadowFocus, 1)) / TexelSize) * TexelSize;
  const auto projection =
      glm::ortho(-radius, radius, -radius, radius, -DepthReach * radius, DepthReach * radius);
  ViewProjection = glm::translate(projection, -focus) * view;
}

}  // namespace host
