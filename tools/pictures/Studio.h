#pragma once

#include <string_view>

#include "host/render/SceneRenderer.h"
#include "host/render/scene/RenderTarget.h"
#include "host/scene/Scene.h"
#include "host/window/Window.h"
#include "pictures/Image.h"

namespace pictures {

/// A picture that is yet to be drawn.
struct Shot {
  host::Scene Scene;
  glm::ivec2 Size{640, 360};
  bool Transparent = false;

  /// Moves the camera to where what the scene holds so far fills that share of the picture. It looks from
  /// `angles`: degrees round from +z towards +x, and degrees above the level.
  void Frame(glm::vec2 angles, float fill);
};

/// Draws shots without a display.
class Studio {
 public:
  explicit Studio(const host::Assets& assets) : Renderer(assets) {}

  [[nodiscard]] Image Draw(const Shot& shot);
  /// With a strip of text below it.
  [[nodiscard]] Image Draw(const Shot& shot, std::string_view label);

 private:
  host::Window Context{host::Window::Kind::Offscreen};
  host::SceneRenderer Renderer;
  host::RenderTarget Target;
};

}  // namespace pictures
