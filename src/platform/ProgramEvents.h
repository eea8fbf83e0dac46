#pragma once

#include <string>
#include <string_view>

#include "platform/Math.h"
#include "platform/Textures.h"

namespace platform {

/// The frame, the window and the loading of levels.
class ProgramEvents {
 public:
  virtual ~ProgramEvents() = default;

  /// Once a frame, with the real seconds since the last one.
  virtual void OnUpdate(double /*elapsedTime*/) {}
  /// After each physics tick, with the game seconds it covered.
  virtual void OnUpdatePhysics(double /*elapsedTime*/) {}
  /// After everything else of the frame but a level load and the drawing; no game code is running.
  virtual void OnFrameEnd() {}

  /// The scene or level that was asked for is ready.
  virtual void Prepare() {}
  /// The level could not be started. The player has been told, and the menu scene is loaded instead.
  virtual void LoadFailed() {}
  /// The picture and the tip of the loading screen.
  virtual Texture GeefMeHet() { return {}; }
  virtual std::string GetLoadingText() { return {}; }

  virtual void GainedFocus() {}
  virtual void LostFocus() {}
  virtual void WindowResized() {}
  virtual void KeyboardHidden() {}

  virtual void ShowSixenseInitScreen(std::string_view /*message*/) {}
  virtual void HideSixenseInitScreen() {}
  /// Shapes a device's raw acceleration into steering.
  virtual Vector GetAccelerometerValues(Vector /*acceleration*/) { return Vector(0); }
  /// Writes a joystick's default bindings, after its binding module has run.
  virtual void configuredevice(std::string_view /*instanceId*/) {}
};

}  // namespace platform
