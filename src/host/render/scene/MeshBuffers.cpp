/*
 * Uploads a mesh when it is first bound and reuses its buffers afterwards, so later changes to its
 * vertices are not seen. `Bind` must come before `Draw`. The map holds weak pointers ordered by
 * owner, whose order survives the mesh's end, until `DropUnused` removes the entry.
 */
#include "host/render/scene/MeshBuffers.h"

#include <cstddef>
#include <span>

namespace host {
namespace {

template <class Element>
void Upload(GLenum target, const gl::Buffer& buffer, const std::vector<Element>& elements) {
  glBindBuffer(target, buffer.Id());
  glBufferData(target, static_cast<GLsizeiptr>(std::span(elements).size_bytes()), elements.data(),
               GL_STATIC_DRAW);
}

}  // namespace

void MeshBuffers::Bind(const MeshPtr& mesh) {
  const auto [entry, isNew] = Uploaded.try_emplace(mesh);
  const Buffers& buffers = entry->second;
  // Bound before the uploads, because the vertex array records the index buffer and the
  // attributes.
  glBindVertexArray(buffers.Layout.Id());
  if (isNew) {
    Upload(GL_ARRAY_BUFFER, buffers.Vertices, mesh->Vertices);
    Upload(GL_ELEMENT_ARRAY_BUFFER, buffers.Indices, mesh->Indices);
    gl::SetAttribute(0, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, Position));
    gl::SetAttribute(1, 4, GL_BYTE, sizeof(MeshVertex), offsetof(MeshVertex, Normal));
    gl::SetAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(MeshVertex), offsetof(MeshVertex, Color));
  }
}

void MeshBuffers::Draw(const MeshPart& part) {
  // OpenGL wants the start in bytes: first index 6 becomes 24.
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(part.IndexCount), GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(part.FirstIndex * sizeof(std::uint32_t)));
}

void MeshBuffers::DropUnused() {
  std::erase_if(Uploaded, [](const auto& entry) { return entry.first.expired(); });
}

}  // namespace host
