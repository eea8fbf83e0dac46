#pragma once

#include <memory>

namespace host {

class Assets;
class Ui;

/// Draws the layouts. The OpenGL context must be current for as long as it lives.
class UiRenderer {
 public:
  explicit UiRenderer(Assets& assets);
  ~UiRenderer();

  /// Draws over what the bound framebuffer holds, whose size is that of `Ui::SetWindowSize`. Sets all the
  /// state it needs, and leaves blending, the depth test, culling and the scissor test off.
  void Draw(Ui& ui);

 private:
  struct Parts;
  std::unique_ptr<Parts> Self;
};

}  // namespace host
