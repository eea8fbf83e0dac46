#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Geometry.h"

struct SDL_Window;

namespace host {

/// There is no display, or it has no OpenGL 3.3. The message is one line for the player.
class WindowError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A window with a depth buffer and an OpenGL 3.3 core context, which is current once the window is made.
class Window {
 public:
  /// An `Offscreen` window needs no display and is never seen: it is there for its context.
  enum class Kind { OnScreen, Offscreen };

  /// Throws `WindowError`.
  explicit Window(Kind kind, std::string_view title = {}, platform::Size size = {64, 64});
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  void MakeCurrent();
  /// Shows what was drawn, waiting for the display's refresh where the driver can. Offscreen, it only
  /// waits for the drawing to end.
  void Present();

  [[nodiscard]] platform::Size PixelSize() const;
  /// The size in the units of mouse positions, which are larger than pixels on a dense display.
  [[nodiscard]] platform::Size PointerSize() const;
  [[nodiscard]] bool IsMinimised() const;
  [[nodiscard]] bool IsWindowed() const;
  /// Of the display that shows the window, in hertz.
  [[nodiscard]] int RefreshRate() const;

  /// The display's modes, as texts such as "1920x1080", the smallest first.
  [[nodiscard]] std::vector<std::string> VideoModes() const;
  /// Takes "Window", "Desktop" or one of `VideoModes`. Any other gives the window, and false.
  bool SetVideoMode(std::string_view mode);
  /// Gives the window the picture of an SVG as its icon, for the desktop's title bars and task lists. False
  /// if it cannot be drawn.
  bool SetIcon(std::string_view svg);

 private:
  [[noreturn]] void Fail(std::string_view what);
  void Close();

  bool IsOnScreen;
  SDL_Window* Native = nullptr;
  void* Context = nullptr;
};

}  // namespace host
