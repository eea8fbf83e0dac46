/*
 * Draws a scene into whichever framebuffer and viewport are bound when Draw is called. Shadows
 * come first, then the view, which goes either straight to the window or into Picture and from
 * there to the destination. Within the view the order is opaque parts, sky, translucent parts and
 * sprites, since blending needs what lies behind to be there already. An OpenGL context must be
 * current from construction on.
 */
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
  // Zero or less means full size, and other scales are held between 0.1 and 1. At 0.5, 1920 x 1080
  // gives 960 x 540; the outer max keeps tiny sizes from rounding down to 0.
  const float scale = pixelScale > 0 ? std::clamp(pixelScale, LeastPixelScale, 1.0F) : 1;
  return glm::max(glm::ivec2(glm::vec2(size) * scale), 1);
}

/// A framebuffer and a viewport in it.
struct Destination {
  // Has to be read before a pass binds a target of its own.
  static Destination Current() {
    GLint framebuffer = 0;
    GLint viewport[4] = {};
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer);
    glGetIntegerv(GL_VIEWPORT, viewport);
    return {static_cast<GLuint>(framebuffer), {viewport[0], viewport[1]}, {viewport[2], viewport[3]}};
  }

  void Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, Framebuffer);
    glViewport(Origin.x, Origin.y, Size.x, Size.y);
  }

  [[nodiscard]] bool IsWindow() const { return Framebuffer == 0; }
  [[nodiscard]] float Aspect() const { return static_cast<float>(Size.x) / static_cast<float>(Size.y); }

  GLuint Framebuffer;
  glm::ivec2 Origin;
  glm::ivec2 Size;
};

}  // namespace

struct SceneRenderer::Passes {
  explicit Passes(const Assets& assets)
      : Shadows(assets),
        Plain(assets, MeshPass::Shadows::None),
        Quick(assets, MeshPass::Shadows::Quick),
        Smooth(assets, MeshPass::Shadows::Smooth),
        Sky(assets),
        Sprites(assets) {}

  void Draw(const Scene& scene, const SceneOptions& options, const Destination& to) {
    Meshes.DropUnused();
    glActiveTexture(GL_TEXTURE0);
    // A scissor left on by the caller would also cut clears and framebuffer copies.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    if (options.DynamicShadows) {
      Shadows.Draw(scene, std::clamp(options.ShadowSize, SmallestShadowMap, LargestShadowMap), Meshes);
    }

    const bool smooth = options.ForceSmooth || !Software;
    const glm::ivec2 size = ScaledSize(to.Size, options.PixelScale);
    if (to.IsWindow() && !smooth && size == to.Size) {
      // Copying a whole picture costs a software renderer as much as drawing the sky.
      to.Bind();
      glClear(GL_DEPTH_BUFFER_BIT);
      DrawView(scene, options, Quick, to.Aspect());
    } else {
      // The aspect is the destination's, because the scaled size is rounded to whole pixels and
      // could distort the view slightly.
      DrawPicture(scene, options, smooth, size, to.Aspect());
      Picture.CopyTo(to.Framebuffer, to.Origin, to.Size);
      // Either branch ends with the destination bound, ready for what the caller draws next.
      to.Bind();
    }
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(0);
  }

  /// Leaves the view in `Picture`.
  void DrawPicture(const Scene& scene, const SceneOptions& options, bool smooth, glm::ivec2 size,
                   float aspect) {
    // Picture is bound at this size even when smoothing, as it receives the copy of Sampled below.
    // Sampled is bound after it, so that the clear and the view go there.
    Picture.Bind(size);
    if (smooth) {
      Sampled.Bind(size, SmoothSamples);
    }
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    DrawView(scene, options, smooth ? Smooth : Quick, aspect);
    if (smooth) {
      Sampled.CopyTo(Picture.Id(), {0, 0}, size);
    }
  }

  void DrawView(const Scene& scene, const SceneOptions& options, const MeshPass& shadowed, float aspect) {
    const glm::mat4 view = scene.Camera.View();
    const Eye eye{scene.Camera.Position, glm::mat3(view), scene.Camera.Projection(aspect)};
    auto parts = VisibleParts(scene.Instances, eye.Projection * view);
    // Both groups keep the order that VisibleParts gave, and then only the translucent one is
    // reversed: with b and d translucent, A b C d becomes A C b d and then A C d b.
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
    // Alpha has factors of its own so that coverage adds up: a half-opaque layer over alpha 0
    // gives 0.5, and a second one 0.5 + 0.5 * 0.5 = 0.75. With GL_SRC_ALPHA the first would give
    // only 0.25.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    pass.Draw(translucent, eye, scene.Sky, shadows, Meshes);
    Sprites.Draw(scene, eye);
    // The mask also governs glClear, so if it stayed off the next frame's depth clear would do
    // nothing.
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
  // An empty viewport has nothing to show, and a height of 0 would make Aspect divide by zero.
  if (const Destination to = Destination::Current(); to.Size.x > 0 && to.Size.y > 0) {
    Stages->Draw(scene, options, to);
  }
}

}  // namespace host
