/*
 * Draws a frame in two layers, the scene and then the layouts, after making the window's context
 * current. Showing sends it to the default framebuffer and presents it, while saving sends it to a
 * canvas of the window's size and writes that as a PNG. Both go through the same drawing routine,
 * which takes its scene options from the game's variables on each frame.
 */
#include "host/frame/Painter.h"

#include <algorithm>

#include "host/render/gl/Canvas.h"
#include "host/system/SystemParts.h"
#include "host/ui/Ui.h"
#include "host/window/Letterbox.h"
#include "host/window/Window.h"

namespace host {
namespace {

// Zero or a negative number counts as unset and gives the renderer's usual value. Others are
// clamped: a ShadowSize of 100 becomes 256.
SceneOptions OptionsFrom(const platform::Variables& variables) {
  const auto within = [&variables](const char* name, double least, double most, double unset) {
    const double value = variables.GetNumber(name);
    return value > 0 ? std::clamp(value, least, most) : unset;
  };
  const SceneOptions usual;
  return {.PixelScale = static_cast<float>(within("PixelScale", 0.1, 1, usual.PixelScale)),
          .DynamicShadows = variables.GetNumber("DynamicShadows") != 0,
          .ShadowSize = static_cast<int>(within("ShadowSize", 256, 4096, usual.ShadowSize))};
}

void SetViewport(platform::Rect area) {
  glViewport(static_cast<GLint>(area.Left), static_cast<GLint>(area.Top), static_cast<GLsizei>(area.Width),
             static_cast<GLsizei>(area.Height));
}

}  // namespace

Painter::Painter(host::Window& window, SystemParts& system)
    : Window(window), System(system), UiPass(system.Files) {}

// The renderers go next, and free what they hold in this context.
Painter::~Painter() { Window.MakeCurrent(); }

void Painter::Show(const Scene* scene, Ui& layouts) {
  Window.MakeCurrent();
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  Draw(scene, layouts, false);
  Window.Present();
}

void Painter::Save(const Scene* scene, Ui& layouts, const std::string& file) {
  Window.MakeCurrent();
  const platform::Size size = layouts.View().Window;
  const gl::Canvas canvas(static_cast<int>(size.Width), static_cast<int>(size.Height));
  Draw(scene, layouts, true);
  canvas.SavePng(file);
}

void Painter::Draw(const Scene* scene, Ui& layouts, bool forceSmooth) {
  const Viewport view = layouts.View();
  // The viewport does not limit a clear, so the bars around a letterboxed scene turn black too.
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  if (scene) {
    SceneOptions options = OptionsFrom(System.Variables);
    options.ForceSmooth = forceSmooth;
    SetViewport(Letterbox(view.Virtual, view.Window));
    if (!ScenePass) {
      ScenePass.emplace(System.Files);
    }
    ScenePass->Draw(*scene, options);
  }
  // The scene's viewport may be smaller than the window, and the layouts need all of it.
  SetViewport({0, 0, view.Window.Width, view.Window.Height});
  UiPass.Draw(layouts);
}

}  // namespace host
