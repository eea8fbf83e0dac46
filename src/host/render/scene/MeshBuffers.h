#pragma once

#include <map>
#include <memory>

#include "host/render/gl/Object.h"
#include "host/scene/Mesh.h"

namespace host {

/// Keeps meshes in OpenGL's buffers for as long as somebody else keeps the meshes.
class MeshBuffers {
 public:
  void Bind(const MeshPtr& mesh);
  /// Draws a part of the bound mesh.
  static void Draw(const MeshPart& part);
  void DropUnused();

 private:
  struct Buffers {
    gl::VertexArray Layout;
    gl::Buffer Vertices;
    gl::Buffer Indices;
  };

  std::map<std::weak_ptr<const Mesh>, Buffers, std::owner_less<>> Uploaded;
};

}  // namespace host
