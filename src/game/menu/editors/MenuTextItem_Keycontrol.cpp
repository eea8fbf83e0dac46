/*
 * Lets the player bind one key to a group of actions. ActivateKeyChange opens a capture, KeyInput
 * stores an accepted key or gives up, and Update closes the capture afterwards. The bindings live
 * in configuration variables as key names, while the row itself keeps the code of the key it
 * shows.
 */
#include "game/menu/editors/MenuTextItem_Keycontrol.h"

#include <algorithm>
#include <utility>

#include "game/core/Devices.h"
#include "game/core/Palette.h"
#include "platform/Variables.h"

namespace menu {
namespace {

// Stands for no binding: SetKey stores it as an empty name and ShowKey as an empty KeyCode.
constexpr platform::KeyCode NoKey = 0;
constexpr platform::KeyCode Escape = 1;
constexpr platform::KeyCode Backspace = 14;
constexpr platform::KeyCode Return = 28;
constexpr platform::KeyCode Delete = 211;

}  // namespace

MenuTextItem_Keycontrol::MenuTextItem_Keycontrol(Context& game, const platform::Item& panel,
                                                 std::string_view templateFile, std::string_view name,
                                                 core::Devices& devices, Binding binding)
    : ValueEditor(game, panel, templateFile, name), Devices(devices), Bound(std::move(binding)) {
  ValueItem->SetColor(core::White);
  // Each call overwrites the text of the one before, so the row ends up showing the key of the
  // last action.
  for (const std::string& keyControl : Bound.KeyControl) {
    InitKey(keyControl);
  }
}

void MenuTextItem_Keycontrol::InitKey(const std::string& keyControl) {
  ShowKey(Game.Host.Input.CodeOf(Game.Host.Variables.Get(VariableOf(keyControl))));
}

void MenuTextItem_Keycontrol::ActivateKeyChange() {
  Devices.CheckPressure();
  SetCapture(true);
}

void MenuTextItem_Keycontrol::DeactivateKeyChange() { SetCapture(false); }

void MenuTextItem_Keycontrol::KeyInput(platform::KeyCode key) {
  if (!KeyChanging) {
    if (key == Backspace || key == Delete) {
      SetKey(NoKey);
    }
  } else if (key == Escape) {
    // Only raises a flag, leaving KeyChanging set until Update, and keeps the old binding.
    DeactivateKey = true;
  } else if (key != Return && Accepts(key) && Devices.PressureChanged(key)) {
    SetKey(key);
    DeactivateKey = true;
  }
}

void MenuTextItem_Keycontrol::Update() {
  if (std::exchange(DeactivateKey, false)) {
    DeactivateKeyChange();
  }
}

void MenuTextItem_Keycontrol::SetKey(platform::KeyCode key) {
  SaveVar(key == NoKey ? "" : Game.Host.Input.NameOf(key));
  ShowKey(key);
  // Saves once, after all the actions have their new key.
  Game.Host.Variables.Save();
}

void MenuTextItem_Keycontrol::SaveVar(std::string_view keyName) {
  for (const std::string& keyControl : Bound.KeyControl) {
    Game.Host.Variables.Set(VariableOf(keyControl), keyName);
  }
}

std::string MenuTextItem_Keycontrol::VariableOf(const std::string& keyControl) const {
  // "Keyboard" and "CarJumpKey_0" give "Keyboard_CarJumpKey_0".
  return Bound.InstanceID + "_" + keyControl;
}

// One matching range is enough. A range left at its defaults runs from 0 to 0 and so adds no real
// key.
bool MenuTextItem_Keycontrol::Accepts(platform::KeyCode key) const {
  return std::any_of(Bound.AcceptedKeys.begin(), Bound.AcceptedKeys.end(),
                     [key](KeyRange range) { return range.MinKeyIndex <= key && key <= range.MaxKeyIndex; });
}

void MenuTextItem_Keycontrol::ShowKey(platform::KeyCode key) {
  KeyCode = key == NoKey ? std::nullopt : std::optional(key);
  ValueItem->SetText(KeyCode ? Game.Host.Input.DisplayName(key) : "[EMPTY]");
}

void MenuTextItem_Keycontrol::SetCapture(bool capturing) {
  KeyChanging = capturing;
  // The name gets the same color either way; the color of the value is what shows a capture.
  NameItem->FadeTo(core::OrangeText);
  ValueItem->FadeTo(capturing ? core::OrangeText : core::White);
  Game.PlaySound(SelectionSound);
}

}  // namespace menu
