/*
 * Owns an SDL window and its OpenGL context, and switches between windowed and fullscreen modes.
 * The constructor's order matters: hints come before the video subsystem, context attributes
 * before the window, and the window before its context. A constructor that throws gets no
 * destructor call, so Fail runs Close itself. Offscreen windows take the same path, but with
 * another driver and without a swap interval.
 */
#include "host/window/Window.h"

#include <SDL.h>
#include <epoxy/gl.h>
#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>

#include "host/system/Names.h"
#include "host/ui/Surface.h"

namespace host {
namespace {

constexpr int MinWidth = 480;
constexpr int MinHeight = 320;
constexpr int UsualRefreshRate = 60;
// Desktops scale it down for title bars and up to this for task switchers.
constexpr int IconSide = 128;

// A variable that is set but empty counts as not set.
bool IsSet(const char* variable) {
  const char* value = std::getenv(variable);
  return value && value[0];
}

void StartVideo(Window::Kind kind) {
  // Otherwise SDL may install its own handlers for SIGINT and SIGTERM and turn them into quit
  // events.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (kind == Window::Kind::Offscreen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  } else if (!IsSet("SDL_VIDEODRIVER")) {
    // Left to itself, SDL would settle for a driver that shows nothing.
    const char* drivers = IsSet("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
    // SDL tries the list in order, so even under Wayland X11 comes first and Wayland is the
    // fallback.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers, SDL_HINT_OVERRIDE);
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    // Thrown directly, not through Fail: the subsystem did not start, so there is nothing for
    // Close to shut down.
    throw WindowError(fmt::format("cannot open a display ({})", SDL_GetError()));
  }
}

/// The display's modes, the best first.
std::vector<SDL_DisplayMode> ModesOf(SDL_Window* window) {
  const int display = SDL_GetWindowDisplayIndex(window);
  std::vector<SDL_DisplayMode> modes;
  // On an error the count is negative, so the loop does not run and the list stays empty.
  for (int index = 0; index < SDL_GetNumDisplayModes(display); ++index) {
    if (SDL_DisplayMode mode; SDL_GetDisplayMode(display, index, &mode) == 0 && mode.h >= MinHeight) {
      modes.push_back(mode);
    }
  }
  return modes;
}

std::string NameOf(const SDL_DisplayMode& mode) { return fmt::format("{}x{}", mode.w, mode.h); }

}  // namespace

Window::Window(Kind kind, std::string_view title, platform::Size size) : IsOnScreen(kind == Kind::OnScreen) {
  StartVideo(kind);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  Native = SDL_CreateWindow(std::string(title).c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                            static_cast<int>(size.Width), static_cast<int>(size.Height),
                            SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  Context = Native ? SDL_GL_CreateContext(Native) : nullptr;
  // Epoxy gives the version as 10 * major + minor, so 33 is 3.3. It needs a current context, which
  // SDL_GL_CreateContext has just made.
  if (!Context || epoxy_gl_version() < 33) {
    Fail("OpenGL 3.3 is not available");
  }
  if (IsOnScreen) {
    SDL_SetWindowMinimumSize(Native, MinWidth, MinHeight);
    SDL_GL_SetSwapInterval(1);
  }
}

Window::~Window() { Close(); }

void Window::Fail(std::string_view what) {
  // The error text is read before Close, whose SDL calls could replace it.
  const std::string reason = fmt::format("{} ({})", what, SDL_GetError());
  Close();
  throw WindowError(reason);
}

// Also cleans up after a half-finished constructor, hence the null checks. The context goes before
// the window it belongs to.
void Window::Close() {
  if (Context) {
    SDL_GL_DeleteContext(Context);
  }
  if (Native) {
    SDL_DestroyWindow(Native);
  }
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::MakeCurrent() { SDL_GL_MakeCurrent(Native, Context); }

void Window::Present() {
  if (IsOnScreen) {
    SDL_GL_SwapWindow(Native);
  } else {
    glFinish();
  }
}

platform::Size Window::PixelSize() const {
  int width = 0;
  int height = 0;
  SDL_GL_GetDrawableSize(Native, &width, &height);
  // At least 1 by 1, so that ratios made from the size stay above zero.
  return {std::max<double>(width, 1), std::max<double>(height, 1)};
}

platform::Size Window::PointerSize() const {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(Native, &width, &height);
  return {std::max<double>(width, 1), std::max<double>(height, 1)};
}

bool Window::IsMinimised() const {
  return SDL_GetWindowFlags(Native) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
}

bool Window::IsWindowed() const { return !(SDL_GetWindowFlags(Native) & SDL_WINDOW_FULLSCREEN); }

int Window::RefreshRate() const {
  SDL_DisplayMode mode;
  const bool known = SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(Native), &mode) == 0;
  // SDL gives 0 for an unknown rate, and Desktop::BeginFrame divides by this result.
  return known && mode.refresh_rate > 0 ? mode.refresh_rate : UsualRefreshRate;
}

std::vector<std::string> Window::VideoModes() const {
  std::vector<std::string> names;
  for (const auto& mode : ModesOf(Native)) {
    // SDL lists a size once for each refresh rate and pixel format; the name is kept once.
    // Inserting at the front reverses the order: 1920x1080, 1280x720 becomes 1280x720, 1920x1080.
    if (std::ranges::count(names, NameOf(mode)) == 0) {
      names.insert(names.begin(), NameOf(mode));
    }
  }
  return names;
}

bool Window::SetVideoMode(std::string_view mode) {
  const std::string wanted = Folded(mode);
  if (wanted == "desktop" && SDL_SetWindowFullscreen(Native, SDL_WINDOW_FULLSCREEN_DESKTOP) == 0) {
    return true;
  }
  const auto modes = ModesOf(Native);
  // The first match is the best mode of that size. A "desktop" that failed above matches no name
  // here, and so ends in the window with false.
  if (const auto found = std::ranges::find(modes, wanted, NameOf);
      found != modes.end() && SDL_SetWindowDisplayMode(Native, &*found) == 0 &&
      SDL_SetWindowFullscreen(Native, SDL_WINDOW_FULLSCREEN) == 0) {
    return true;
  }
  // Reached by a request for the window and by every failure; the result tells the two apart.
  SDL_SetWindowFullscreen(Native, 0);
  return wanted == "window" || wanted.empty();
}

bool Window::SetIcon(std::string_view svg) {
  const auto icon = ui::DrawSvg(svg, IconSide, IconSide);
  if (icon) {
    // SDL makes its own copy of the icon, so the surface may go at the end of this method.
    SDL_SetWindowIcon(Native, icon.get());
  }
  return icon != nullptr;
}

}  // namespace host
