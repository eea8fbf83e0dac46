#pragma once

#include <optional>
#include <string>

#include "host/render/SceneRenderer.h"
#include "host/render/UiRenderer.h"

namespace host {

class Window;
struct SystemParts;

/// Draws whole frames, the scene and the layouts over it, with a window's context.
class Painter {
 public:
  /// The window's context must be current, and the window must outlive the painter.
  Painter(host::Window& window, SystemParts& system);
  ~Painter();

  /// Draws a frame in the window and shows it. `scene` may be null.
  void Show(const Scene* scene, Ui& layouts);
  /// Draws a frame into a PNG file. Throws `std::runtime_error` when that cannot be written.
  void Save(const Scene* scene, Ui& layouts, const std::string& file);

 private:
  void Draw(const Scene* scene, Ui& layouts, bool forceSmooth);

  host::Window& Window;
  SystemParts& System;
  /// Made for the first scene, so that the splash screen does not wait for its shaders.
  std::optional<SceneRenderer> ScenePass;
  UiRenderer UiPass;
};

}  // namespace host
