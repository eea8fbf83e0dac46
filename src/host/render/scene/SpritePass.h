#pragma once

#include "host/render/gl/Program.h"

namespace host {

struct Eye;
struct Scene;

/// Draws the particles, the furthest first.
class SpritePass {
 public:
  explicit SpritePass(const Assets& assets);

  void Draw(const Scene& scene, const Eye& eye) const;

 private:
  gl::Program Shader;
  gl::VertexArray Layout;
  gl::Buffer Vertices;
};

}  // namespace host
