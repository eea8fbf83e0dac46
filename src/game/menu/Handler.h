#pragma once

#include <string_view>

#include "game/core/Scope.h"
#include "game/menu/Context.h"
#include "game/menu/ScreenId.h"
#include "platform/Input.h"
#include "platform/Layouts.h"

namespace menu {

/// Whatever can own the ticks and the input: a screen, the pre-run overlay or the run HUD.
class Handler {
 public:
  Handler(Context& game, ScreenId id) : Id(id), Game(game) {}
  virtual ~Handler() = default;

  /// Makes the object anew, after the layouts were reloaded.
  virtual void Refresh() = 0;

  virtual void Update(double /*elapsedTime*/) {}
  virtual void UpdatePhysics(double /*elapsedTime*/) {}
  virtual void Input(double /*elapsedTime*/) {}

  virtual void Left() {}
  virtual void Right() {}
  virtual void Up() {}
  virtual void Down() {}
  virtual void Proceed() {}
  virtual void Back() {}
  virtual void ToggleMenu() {}
  virtual void Switch() {}

  virtual void MouseClick(const platform::Item& /*item*/, platform::Point /*position*/) {}
  virtual void MouseRelease(const platform::Item& /*item*/, platform::Point /*position*/) {}
  virtual void ProcessChar(std::string_view /*character*/) {}
  virtual void KeyInput(platform::KeyCode /*key*/) {}

  /// The overlay and the HUD show themselves again when the screen that covered them closes.
  virtual void Resume() {}

  const ScreenId Id;
  /// The root of the object's layout.
  platform::Item Menu;
  /// Ends when the object is replaced.
  core::Scope Lifetime;

 protected:
  Context& Game;
};

}  // namespace menu
