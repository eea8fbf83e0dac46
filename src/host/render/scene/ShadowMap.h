#pragma once

#include <glm/mat4x4.hpp>

#include "host/render/gl/Program.h"

namespace host {

class MeshBuffers;
struct Scene;

/// The scene's depth as the sun sees it, around the shadow focus.
class ShadowMap {
 public:
  explicit ShadowMap(const Assets& assets);

  /// Leaves the map bound as the current texture.
  void Draw(const Scene& scene, int size, MeshBuffers& meshes);

  /// From the world to the map's texture coordinates and depth.
  [[nodiscard]] glm::mat4 WorldToMap() const;
  /// A texel's side in the world.
  [[nodiscard]] float Texel() const { return TexelSize; }

 private:
  void Bind(int size);
  void Aim(const Scene& scene);

  gl::Program Shader;
  GLint TransformUniform;
  gl::Framebuffer Frame;
  gl::Texture Depth;
  int Size = 0;
  float TexelSize = 0;
  glm::mat4 ViewProjection{1};
};

}  // namespace host
