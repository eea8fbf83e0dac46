#pragma once

#include "game/menu/Context.h"
#include "platform/Input.h"
#include "platform/Variables.h"

namespace run {

inline bool UsesMotionController(const menu::Context& game) {
  return game.Host.Variables.Get("inputdevice0") == "Sixense";
}

/// Any button of the motion controller calibrates it; false for every other key.
inline bool CalibrateOnButton(const menu::Context& game, platform::KeyCode key) {
  if (key < platform::FirstMotionControllerKey || key > platform::LastMotionControllerKey) {
    return false;
  }
  game.Host.Input.CalibrateMotionController();
  return true;
}

}  // namespace run
