/*
 * Gathers vertices and indices in memory and draws them in as few calls as state changes allow.
 * SetMaterial and SetClip draw what is pending before they change anything, so both must be set
 * before the triangles they apply to are added. Begin sets the fixed state for a frame, and End
 * draws the rest.
 */
#include "host/render/flat/Batch.h"

#include <algorithm>

namespace host::flat {
namespace {

template <class Element>
void Upload(GLenum target, const std::vector<Element>& elements) {
  glBufferData(target, static_cast<GLsizeiptr>(elements.size() * sizeof(Element)), elements.data(),
               GL_STREAM_DRAW);
}

}  // namespace

PackedColor Premultiply(platform::Color color) {
  const float alpha = std::clamp(color.A, 0.0F, 1.0F);
  const auto pack = [alpha](float part) {
    // Adding a half rounds to the nearest step: full red at an alpha of 0.5 gives 127.5 + 0.5, so
    // 128.
    return static_cast<std::uint8_t>(std::clamp(part, 0.0F, 1.0F) * alpha * 255 + 0.5F);
  };
  return {pack(color.R), pack(color.G), pack(color.B), pack(1)};
}

Batch::Batch(const Assets& assets)
    : Plain(assets, "Flat.vert", "Flat.frag"),
      Textured(assets, "Flat.vert", "Flat.frag", "#define TEXTURED") {
  glBindVertexArray(Layout.Id());
  glBindBuffer(GL_ARRAY_BUFFER, VertexBuffer.Id());
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, IndexBuffer.Id());
  gl::SetAttribute(0, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, X));
  gl::SetAttribute(1, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, U));
  gl::SetAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, Color));
  glBindVertexArray(0);
}

void Batch::Begin(platform::Size window) {
  if (std::exchange(Window, window) != window) {
    for (const gl::Program* program : {&Plain, &Textured}) {
      program->Use();
      glUniform2f(program->Uniform("windowSize"), static_cast<float>(window.Width),
                  static_cast<float>(window.Height));
    }
  }
  glViewport(0, 0, static_cast<GLsizei>(window.Width), static_cast<GLsizei>(window.Height));
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_SCISSOR_TEST);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(Layout.Id());
  // Unlike the index buffer, this binding is not kept by the vertex array, and Flush uploads to
  // it.
  glBindBuffer(GL_ARRAY_BUFFER, VertexBuffer.Id());
}

void Batch::End() {
  Flush();
  glBindVertexArray(0);
  glDisable(GL_BLEND);
  glDisable(GL_SCISSOR_TEST);
}

void Batch::SetMaterial(const Material& material) {
  if (material != Current) {
    Flush();
    Current = material;
  }
}

void Batch::SetClip(const platform::Rect& clip) {
  if (clip != Clip) {
    Flush();
    Clip = clip;
  }
}

void Batch::Flush() {
  if (Indices.empty()) {
    return;
  }
  if (Current.Texture != nullptr) {
    Textured.Use();
    gl::BindAndConfigure(*Current.Texture, Current.MinFilter,
                         Current.MinFilter == GL_NEAREST ? GL_NEAREST : GL_LINEAR, Current.Wrap);
  } else {
    Plain.Use();
  }
  (Current.Blends ? glEnable : glDisable)(GL_BLEND);
  // OpenGL counts from the bottom: in a window 1000 high, a clip at 100 that is 200 high starts at
  // 700.
  glScissor(static_cast<GLint>(Clip.Left), static_cast<GLint>(Window.Height - Clip.Top - Clip.Height),
            static_cast<GLsizei>(Clip.Width), static_cast<GLsizei>(Clip.Height));
  Upload(GL_ARRAY_BUFFER, Vertices);
  Upload(GL_ELEMENT_ARRAY_BUFFER, Indices);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(Indices.size()), GL_UNSIGNED_INT, nullptr);
  // Indices count from zero again, so one taken from NextIndex before a flush must not be joined
  // after it.
  Vertices.clear();
  Indices.clear();
}

}  // namespace host::flat
