#include "host/render/SceneRenderer.h"

#include <algorithm>
#include <string_view>

#include "host/render/scene/Eye.h"
#include "host/render/scene/MeshBuffers.h"
#include "host/render/scene/MeshPass.h"
#include "host/render/scene/RenderTarget.h"
#include "host/render/scene/ShadowMap.h"
#include "host/render/scene/SkyPass.h"
#include "host/render/scene/SpritePass.h"

namespace host {
namespace {

/// Every OpenGL 3.3 offers this many.
constexpr int SmoothSamples = 4;
constexpr float LeastPixelScale = 0.1F;
constexpr int SmallestShadowMap = 128;
constexpr int LargestShadowMap = 4096;

bool IsSoftwareRenderer() {
  constexpr std::string_view softwareNames[] = {"llvmpipe", "softpipe", "SwiftShader", "Software"};
  const std::string_view renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return std::ranges::any_of(softwareNames,
                             [&](std::string_view name) { return renderer.find(name) != renderer.npos; });
}

glm::ivec2 ScaledSize(glm::ivec2 size, float pixelScale) {
  const float scale = pixelScale > 0 ? std::clamp(pixelScale, LeastPixelScale, 1.0F) : 1;
  return glm::max(glm::ivec2(glm::vec2(size) * scale), 1);
}

}  // namespace

struct SceneRenderer::Passes {
  explicit Passes(const Assets& assets)
      : Shadows(assets),
        Plain(assets, MeshPass::Shadows::None),
        Quick(assets, MeshPass::Shadows::Quick),
        Smooth(assets, MeshPass::Shadows::Smooth),
        Sky(assets),
        Sprites(assets) {}

  /// Leaves the finished picture in `Picture`.
  void Draw(const Scene& scene, const SceneOptions& options, glm::ivec2 size, float aspect) {
    const bool smooth = options.ForceSmooth || !Software;
    Meshes.DropUnused();
    glActiveTexture(GL_TEXTURE0);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    if (options.DynamicShadows) {
      Shadows.Draw(scene, std::clamp(options.ShadowSize, SmallestShadowMap, LargestShadowMap), Meshes);
    }

    Picture.Bind(size);
    if (smooth) {
      Sampled.Bind(size, SmoothSamples);
    }
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    DrawView(scene, options, smooth ? Smooth : Quick, aspect);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(0);
    if (smooth) {
      Sampled.CopyTo(Picture.Id(), {0, 0}, size);
    }
  }

  void DrawView(const Scene& scene, const SceneOptions& options, const MeshPass& shadowed, float aspect) {
    const glm::mat4 view = scene.Camera.View();
    const Eye eye{scene.Camera.Position, glm::mat3(view), scene.Camera.Projection(aspect)};
    auto parts = VisibleParts(scene.Instances, eye.Projection * view);
    const auto translucent = std::ranges::stable_partition(
        parts, [](const VisiblePart& visible) { return !visible.Part->Translucent; });
    std::ranges::reverse(translucent);

    const MeshPass& pass = options.DynamicShadows ? shadowed : Plain;
    const ShadowMap* shadows = options.DynamicShadows ? &Shadows : nullptr;
    pass.Draw({parts.begin(), translucent.begin()}, eye, scene.Sky, shadows, Meshes);
    if (!options.HideSky) {
      Sky.Draw(scene, eye, Plain, Meshes);
    }

    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    pass.Draw(translucent, eye, scene.Sky, shadows, Meshes);
    Sprites.Draw(scene, eye);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
  }

  bool Software = IsSoftwareRenderer();
  MeshBuffers Meshes;
  RenderTarget Sampled;
  RenderTarget Picture;
  ShadowMap Shadows;
  MeshPass Plain;
  MeshPass Quick;
  MeshPass Smooth;
  SkyPass Sky;
  SpritePass Sprites;
};

SceneRenderer::SceneRenderer(const Assets& assets) : Stages(std::make_unique<Passes>(assets)) {}

SceneRenderer::~SceneRenderer() = default;

void SceneRenderer::Draw(const Scene& scene, const SceneOptions& options) {
  GLint framebuffer = 0;
  GLint viewport[4] = {};
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer);
  glGetIntegerv(GL_VIEWPORT, viewport);
  const glm::ivec2 origin(viewport[0], viewport[1]), size(viewport[2], viewport[3]);
  if (size.x <= 0 || size.y <= 0) {
    return;
  }

  Stages->Draw(scene, options, ScaledSize(size, options.PixelScale),
               static_cast<float>(size.x) / static_cast<float>(size.y));
  Stages->Picture.CopyTo(framebuffer, origin, size);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(origin.x, origin.y, size.x, size.y);
}

}  // namespace host
