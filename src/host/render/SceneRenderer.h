#pragma once

#include <memory>

namespace host {

class Assets;
struct Scene;

struct SceneOptions {
  /// The share of the view's width and height at which the scene is drawn before it is stretched to fit.
  float PixelScale = 1;
  bool DynamicShadows = true;
  int ShadowSize = 2048;
  /// Smooths edges and shadows even on a software renderer, where that is too slow for play.
  bool ForceSmooth = false;
  /// Leaves the background transparent; colours are then premultiplied by their opacity.
  bool HideSky = false;
};

/// Draws 3D scenes. It needs a current OpenGL context for all its life.
class SceneRenderer {
 public:
  explicit SceneRenderer(const Assets& assets);
  ~SceneRenderer();

  /// Fills the current viewport of the bound framebuffer, which needs a depth buffer only if it is the
  /// window. Leaves both as they were, and depth test, culling and blending off.
  void Draw(const Scene& scene, const SceneOptions& options);

 private:
  struct Passes;
  std::unique_ptr<Passes> Stages;
};

}  // namespace host
