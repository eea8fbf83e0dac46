/*
 * Draws culled mesh parts with sun, sky and haze in coordinates relative to the eye. The view
 * matrix has no translation; the eye's position is taken off each model matrix instead, which
 * keeps numbers near the camera small and precise. The shadow texture is not bound here but left
 * bound by `ShadowMap::Draw`.
 */
#include "host/render/scene/MeshPass.h"

#include <glm/ext/matrix_transform.hpp>

#include "host/render/scene/Eye.h"
#include "host/render/scene/MeshBuffers.h"
#include "host/render/scene/ShadowMap.h"
#include "host/render/scene/Uniforms.h"

namespace host {
namespace {

/// By `MeshPass::Shadows`.
constexpr std::string_view Preludes[] = {"", "#define SHADOWS", "#define SHADOWS\n#define SMOOTH"};

}  // namespace

MeshPass::MeshPass(const Assets& assets, Shadows shadows)
    : Shader(assets, "Mesh.vert", "Mesh.frag", Preludes[static_cast<int>(shadows)]) {}

void MeshPass::Draw(std::span<const VisiblePart> parts, const Eye& eye, const Atmosphere& sky,
                    const ShadowMap* shadows, MeshBuffers& meshes) const {
  Shader.Use();
  SetUniform(Shader.Uniform("ViewProjection"), eye.Projection * eye.Rotation);
  SetUniform(Shader.Uniform("SunDirection"), sky.SunDirection);
  SetUniform(Shader.Uniform("SunLight"), sky.SunLight);
  SetUniform(Shader.Uniform("SkyLight"), sky.SkyLight);
  SetUniform(Shader.Uniform("GroundLight"), sky.GroundLight);
  SetUniform(Shader.Uniform("HazeColor"), sky.Horizon);
  SetUniform(Shader.Uniform("HazeDistance"), sky.HazeDistance);
  if (shadows != nullptr) {
    // The map's matrix expects world positions, so the eye's position is added back first.
    SetUniform(Shader.Uniform("ShadowMatrix"), glm::translate(shadows->WorldToMap(), eye.Position));
    SetUniform(Shader.Uniform("ShadowTexel"), shadows->Texel());
  }

  const GLint modelUniform = Shader.Uniform("Model");
  const GLint tintUniform = Shader.Uniform("Tint");
  const MeshInstance* current = nullptr;
  for (const auto& [instance, part, depth] : parts) {
    // Parts come sorted by depth, so those of one instance need not be neighbours. Its uniforms
    // and buffers are set again whenever the instance changes.
    if (instance != current) {
      current = instance;
      glm::mat4 model = instance->Transform;
      // The 0 leaves w alone: an instance at x = 1000 seen from 998 lies at 2.
      model[3] -= glm::vec4(eye.Position, 0);
      SetUniform(modelUniform, model);
      SetUniform(tintUniform, instance->Tint);
      meshes.Bind(instance->Geometry);
    }
    MeshBuffers::Draw(*part);
  }
}

}  // namespace host
