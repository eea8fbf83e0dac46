#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Geometry.h"

namespace platform {

/// The profile the game behaves as. `Win32` is the desktop: keyboard, debug console and file watches.
enum class Device { Win32, Android, IOS, N3DS };

constexpr std::string_view DeviceName(Device device) {
  switch (device) {
    case Device::Android:
      return "Android";
    case Device::IOS:
      return "IOS";
    case Device::N3DS:
      return "3DS";
    case Device::Win32:
      break;
  }
  return "Win32";
}

/// The machine, the window and the frame loop.
class System {
 public:
  virtual ~System() = default;

  [[nodiscard]] virtual Device Platform() const = 0;
  /// How fast the machine is; 0 when the host cannot tell.
  [[nodiscard]] virtual int PerformanceIndex() const = 0;
  [[nodiscard]] virtual std::size_t MemoryInUse() const = 0;

  /// Opens the window and the video, sound and input devices behind it.
  virtual void OpenWindow(std::string_view title, Size size) = 0;
  /// The window's current size in pixels.
  [[nodiscard]] virtual Size Resolution() const = 0;
  [[nodiscard]] virtual bool IsWindowed() const = 0;
  /// The display's modes, as texts such as "1920x1080".
  [[nodiscard]] virtual std::vector<std::string> VideoModes() const = 0;

  /// Runs one frame, calling the entry points; false once the program is to end.
  virtual bool RunFrame() = 0;
  virtual void Quit() = 0;

  virtual void ShowMessageBox(std::string_view title, std::string_view text) = 0;
  /// Opens an http or https address in the player's browser; an empty one opens nothing.
  virtual void OpenWebPage(std::string_view address) = 0;
  virtual void ShowKeyboard() = 0;
  virtual void HideKeyboard() = 0;

  /// The last two steps of the menu's start, in this order. The first makes ready what the run HUD is built
  /// from, so that the first run need not wait for it; the second takes up the host's own options as their
  /// variables stand now.
  virtual void LoadHudFunctions() = 0;
  virtual void LoadOptions() = 0;
};

/// Where an Android device keeps the game's files.
class AndroidBridge {
 public:
  virtual ~AndroidBridge() = default;

  [[nodiscard]] virtual std::string InternalStoragePath() const = 0;
  [[nodiscard]] virtual std::string ExternalStoragePath() const = 0;
  /// The data package, relative to the external storage.
  [[nodiscard]] virtual std::string ExpansionPackagePath() const = 0;
};

}  // namespace platform
