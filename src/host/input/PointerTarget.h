#pragma once

#include "platform/Geometry.h"

namespace host {

/// The layouts as the input sees them. Positions are in virtual UI units.
class PointerTarget {
 public:
  virtual ~PointerTarget() = default;

  /// True while a layout with something visible lies on the stack, above the HUD.
  [[nodiscard]] virtual bool HasMenuOnTop() const = 0;
  /// While it is shown, the console layer is drawn and takes the pointer. Comes every frame.
  virtual void ShowConsole(bool shown) = 0;

  /// Also comes before every press and release.
  virtual void PointerMoved(platform::Point position) = 0;
  /// True when an item, such as a button, takes the press.
  virtual bool PointerPressed(platform::Point position) = 0;
  virtual void PointerReleased(platform::Point position) = 0;
  /// Ends the press in progress without a release, so that nothing is clicked.
  virtual void PointerCancelled() = 0;
  /// Positive notches turn the wheel away from the player.
  virtual void PointerScrolled(platform::Point position, double notches) = 0;
};

}  // namespace host
