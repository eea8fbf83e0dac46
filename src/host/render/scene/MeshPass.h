#pragma once

#include <span>

#include "host/render/gl/Program.h"
#include "host/render/scene/Culling.h"

namespace host {

class MeshBuffers;
class ShadowMap;
struct Eye;

/// Draws lit, hazy meshes.
class MeshPass {
 public:
  enum class Shadows { None, Quick, Smooth };

  MeshPass(const Assets& assets, Shadows shadows);

  /// `shadows` is null exactly if the pass was made without.
  void Draw(std::span<const VisiblePart> parts, const Eye& eye, const Atmosphere& sky,
            const ShadowMap* shadows, MeshBuffers& meshes) const;

 private:
  gl::Program Shader;
};

}  // namespace host
