#pragma once

#include <string_view>

#include "platform/Input.h"
#include "platform/Layouts.h"

namespace platform {

/// Keys, typing and the pointer. Pointer positions are relative to the item that was hit.
class MenuEvents {
 public:
  virtual ~MenuEvents() = default;

  /// Once a frame, before the update.
  virtual void MenuInput(double /*elapsedTime*/) {}
  virtual void MenuUpdatePostPhysics(double /*elapsedTime*/) {}

  /// `down` is true only for the press. `pressed` is true then and in every frame while the key is held,
  /// and false for the release.
  virtual void MenuKeyDown(MenuKey /*key*/, bool /*down*/, bool /*pressed*/) {}
  virtual void KeyInput(KeyCode /*key*/) {}
  /// One whole UTF-8 character; backspace is "\b" and return "\r".
  virtual void ProcessChar(std::string_view /*character*/) {}

  virtual void ActiveMenu_MouseClick(const Item& /*item*/, Point /*position*/) {}
  virtual void ActiveMenu_MouseRelease(const Item& /*item*/, Point /*position*/) {}
  virtual void ActiveMenu_MouseDoubleClick(const Item& /*item*/, Point /*position*/) {}
  virtual void ActiveMenu_MouseActivate(const Item& /*item*/) {}
  virtual void ActiveMenu_MouseDeactivate(const Item& /*item*/) {}
  virtual void ActiveMenu_MouseSwipeBegan() {}
  virtual void ActiveMenu_MouseSwipeChanged(Point /*delta*/) {}
  virtual void ActiveMenu_MouseSwipeEnded(Point /*velocity*/) {}

  // The handlers that a layout can name on its own buttons.
  virtual void ActiveMenu_Back_Click(const Item& /*item*/) {}
  virtual void ActiveMenu_Back_Release(const Item& /*item*/) {}
  virtual void ActiveMenu_Proceed_Click(const Item& /*item*/) {}
  virtual void ActiveMenu_Proceed_Release(const Item& /*item*/) {}
  virtual void ActiveMenu_Left(const Item& /*item*/) {}
  virtual void ActiveMenu_Right(const Item& /*item*/) {}
  virtual void ActiveMenu_LoadBackground() {}
};

/// The game's half of the debug console. The host opens the console only while there is one.
class ConsoleEvents {
 public:
  virtual ~ConsoleEvents() = default;

  virtual void Activate() {}
  virtual void Deactivate() {}
  /// Gets every log line.
  virtual void ActiveConsole_Output(std::string_view /*line*/) {}
  virtual void ConsoleScroll(double /*delta*/) {}
};

}  // namespace platform
