#include "host/frame/Painter.h"

#include <SDL_image.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "host/render/gl/Object.h"
#include "host/system/SystemParts.h"
#include "host/ui/Ui.h"
#include "host/window/Letterbox.h"
#include "host/window/Window.h"

namespace host {
namespace {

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

void SaveBoundFramebuffer(int width, int height, const std::string& file) {
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> picture(
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24), &SDL_FreeSurface);
  // OpenGL's rows run upwards.
  for (int row = 0; picture && row < height; ++row) {
    glReadPixels(0, height - 1 - row, width, 1, GL_RGB, GL_UNSIGNED_BYTE,
                 static_cast<char*>(picture->pixels) + row * picture->pitch);
  }
  if (!picture || IMG_SavePNG(picture.get(), file.c_str()) != 0) {
    throw std::runtime_error(SDL_GetError());
  }
}

}  // namespace

Painter::Painter(host::Window& window, SystemParts& system)
    : Window(window), System(system), ScenePass(system.Files), UiPass(system.Files) {}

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
  const auto width = static_cast<int>(layouts.View().Window.Width);
  const auto height = static_cast<int>(layouts.View().Window.Height);
  const gl::Renderbuffer colors;
  glBindRenderbuffer(GL_RENDERBUFFER, colors.Id());
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
  const gl::Framebuffer target;
  glBindFramebuffer(GL_FRAMEBUFFER, target.Id());
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colors.Id());
  Draw(scene, layouts, true);
  SaveBoundFramebuffer(width, height, file);
}

void Painter::Draw(const Scene* scene, Ui& layouts, bool forceSmooth) {
  const Viewport view = layouts.View();
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  if (scene) {
    SceneOptions options = OptionsFrom(System.Variables);
    options.ForceSmooth = forceSmooth;
    SetViewport(Letterbox(view.Virtual, view.Window));
    ScenePass.Draw(*scene, options);
  }
  SetViewport({0, 0, view.Window.Width, view.Window.Height});
  UiPass.Draw(layouts);
}

}  // namespace host
