/*
 * Turns the scene's sprites into squares that face the camera and draws them in one call. Draw
 * takes the sorted, tinted sprites from InView, makes six vertices of each and fills the buffer
 * that the constructor set up with the vertex array. The corners are already in camera space, so a
 * projection is the one matrix that the shader is given. Draw sets no blending or depth state
 * itself.
 */
#include "host/render/scene/SpritePass.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <span>

#include "host/render/scene/Eye.h"
#include "host/render/scene/Uniforms.h"
#include "host/scene/Scene.h"

namespace host {
namespace {

struct SpriteVertex {
  glm::vec3 Position;
  glm::vec4 Color;
  glm::vec3 CornerAndForm;
};

constexpr glm::vec2 Corners[] = {{-1, -1}, {1, -1}, {1, 1}, {-1, -1}, {1, 1}, {-1, 1}};

// A sprite fades away between these distances, in its own radii, before it can blot out the view.
constexpr float FadeStart = 7;
constexpr float FadeEnd = 3;

/// The sprites that show, lit and in the camera's space.
std::vector<Sprite> InView(const Scene& scene, const Eye& eye) {
  // Sky and weakened sun are added whatever their direction, then capped at 1: a red of 0.64 and
  // 0.50 gives 0.99.
  const glm::vec3 light = glm::min(scene.Sky.SkyLight + scene.Sky.SunLight * 0.7F, 1.0F);
  std::vector<Sprite> sprites;
  for (Sprite sprite : scene.Sprites) {
    sprite.Position = eye.Rotation * glm::vec4(sprite.Position - eye.Position, 1);
    // The camera looks along -z, so a sprite behind it has a negative distance and fails the next
    // test.
    const float distance = -sprite.Position.z;
    if (sprite.Radius > 0 && distance > sprite.Radius * FadeEnd) {
      // With a radius of 2, opacity is 0 at distance 6, a half at 10 and 1 from 14 on.
      const float opacity = glm::smoothstep(FadeEnd, FadeStart, distance / sprite.Radius);
      sprite.Color *= glm::vec4(sprite.Glows ? glm::vec3(1) : light, opacity);
      sprites.push_back(sprite);
    }
  }
  // The lowest z is the furthest away. Sprites at equal depth keep the scene's order, so they do
  // not swap places at random.
  std::ranges::stable_sort(sprites, {}, [](const Sprite& sprite) { return sprite.Position.z; });
  return sprites;
}

}  // namespace

SpritePass::SpritePass(const Assets& assets) : Shader(assets, "Sprite.vert", "Sprite.frag") {
  glBindVertexArray(Layout.Id());
  glBindBuffer(GL_ARRAY_BUFFER, Vertices.Id());
  gl::SetAttribute(0, 3, GL_FLOAT, sizeof(SpriteVertex), offsetof(SpriteVertex, Position));
  gl::SetAttribute(1, 4, GL_FLOAT, sizeof(SpriteVertex), offsetof(SpriteVertex, Color));
  gl::SetAttribute(2, 3, GL_FLOAT, sizeof(SpriteVertex), offsetof(SpriteVertex, CornerAndForm));
  glBindVertexArray(0);
}

void SpritePass::Draw(const Scene& scene, const Eye& eye) const {
  std::vector<SpriteVertex> vertices;
  for (const Sprite& sprite : InView(scene, eye)) {
    const glm::vec3 right = glm::vec3(std::cos(sprite.Angle), std::sin(sprite.Angle), 0) * sprite.Radius;
    // `right` turned by 90 degrees: at angle 0 and radius 2, right is (2, 0, 0) and up is (0, 2,
    // 0).
    const glm::vec3 up(-right.y, right.x, 0);
    for (const glm::vec2& corner : Corners) {
      vertices.push_back({sprite.Position + right * corner.x + up * corner.y,
                          sprite.Color,
                          {corner, static_cast<int>(sprite.Form)}});
    }
  }
  if (vertices.empty()) {
    return;
  }
  Shader.Use();
  SetUniform(Shader.Uniform("Projection"), eye.Projection);
  glBindVertexArray(Layout.Id());
  glBindBuffer(GL_ARRAY_BUFFER, Vertices.Id());
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(vertices).size_bytes()), vertices.data(),
               GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
}

}  // namespace host
