#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "host/render/gl/Program.h"
#include "platform/Geometry.h"

/// The drawing of layouts. Everything here is in window pixels from the top left.
namespace host::flat {

/// Red, green, blue and alpha, the first three multiplied by the last.
using PackedColor = std::array<std::uint8_t, 4>;

/// Clamps the components.
[[nodiscard]] PackedColor Premultiply(platform::Color color);

struct Vertex {
  float X = 0;
  float Y = 0;
  float U = 0;
  float V = 0;
  PackedColor Color{};
};

/// What triangles must share to be drawn together.
struct Material {
  /// Null draws the vertices' colours alone.
  const gl::Texture* Texture = nullptr;
  GLenum MinFilter = GL_LINEAR;
  GLenum Wrap = GL_CLAMP_TO_EDGE;
  bool Blends = true;

  bool operator==(const Material&) const = default;
};

/// Collects triangles, and draws them whenever the material or the clipping changes.
class Batch {
 public:
  using Index = std::uint32_t;

  explicit Batch(const Assets& assets);

  void Begin(platform::Size window);
  void End();
  /// Draws what has been collected. Call it before a texture in use is overwritten or freed.
  void Flush();

  void SetMaterial(const Material& material);
  /// In whole pixels.
  void SetClip(const platform::Rect& clip);

  [[nodiscard]] Index NextIndex() const { return static_cast<Index>(Vertices.size()); }
  void AddVertex(const Vertex& vertex) { Vertices.push_back(vertex); }
  /// Joins four vertices, given in their order around the quadrilateral.
  void Join(Index a, Index b, Index c, Index d) { Indices.insert(Indices.end(), {a, b, c, a, c, d}); }

 private:
  gl::Program Plain;
  gl::Program Textured;
  gl::VertexArray Layout;
  gl::Buffer VertexBuffer;
  gl::Buffer IndexBuffer;

  platform::Size Window;
  Material Current;
  platform::Rect Clip;
  std::vector<Vertex> Vertices;
  std::vector<Index> Indices;
};

}  // namespace host::flat
