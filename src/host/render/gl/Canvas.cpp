/*
 * Makes an off-screen framebuffer with one colour buffer and no depth, and writes its pixels to a
 * file. The constructor leaves the framebuffer bound, which is what sends later drawing to it;
 * saving binds it again.
 */
#include "host/render/gl/Canvas.h"

#include "host/ui/Surface.h"

namespace host::gl {

Canvas::Canvas(int width, int height) : Width(width), Height(height) {
  glBindRenderbuffer(GL_RENDERBUFFER, Colors.Id());
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
  glBindFramebuffer(GL_FRAMEBUFFER, Target.Id());
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, Colors.Id());
}

void Canvas::SavePng(const std::string& file) const {
  const ui::Surface picture(SDL_CreateRGBSurfaceWithFormat(0, Width, Height, 24, SDL_PIXELFORMAT_RGB24));
  glBindFramebuffer(GL_FRAMEBUFFER, Target.Id());
  // OpenGL's rows run upwards.
  for (int row = 0; picture && row < Height; ++row) {
    // In a picture 100 high, row 0 reads OpenGL's row 99. Going row by row also respects the
    // surface's pitch.
    glReadPixels(0, Height - 1 - row, Width, 1, GL_RGB, GL_UNSIGNED_BYTE,
                 static_cast<char*>(picture->pixels) + row * picture->pitch);
  }
  ui::SavePng(picture, file);
}

}  // namespace host::gl
