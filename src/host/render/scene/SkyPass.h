#pragma once

#include "host/render/gl/Program.h"
#include "host/scene/Mesh.h"

namespace host {

class MeshBuffers;
class MeshPass;
struct Eye;
struct Scene;

/// Fills what the scene left empty with the sky, its sun, clouds and stars.
class SkyPass {
 public:
  explicit SkyPass(const Assets& assets);

  /// `plain` is a pass without shadows.
  void Draw(const Scene& scene, const Eye& eye, const MeshPass& plain, MeshBuffers& meshes);

 private:
  void DrawGradient(const Scene& scene, const Eye& eye) const;

  gl::Program Shader;
  gl::VertexArray NoVertices;
  /// The clouds and stars around the origin, and how many of each it was made for.
  MeshPtr Decoration;
  float Clouds = -1;
  float Stars = -1;
};

}  // namespace host
