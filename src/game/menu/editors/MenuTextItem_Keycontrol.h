#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "game/menu/editors/ValueEditor.h"
#include "platform/Input.h"

namespace core {
class Devices;
}

namespace menu {

/// A row that binds a key to one or more actions of a device.
class MenuTextItem_Keycontrol : public ValueEditor {
 public:
  /// Both ends are included.
  struct KeyRange {
    platform::KeyCode MinKeyIndex = 0;
    platform::KeyCode MaxKeyIndex = 0;
  };

  struct Binding {
    /// The prefix of the device's variables, such as "Keyboard".
    std::string InstanceID;
    /// Action and slot, such as "CarJumpKey_0". All get the same key.
    std::vector<std::string> KeyControl;
    std::array<KeyRange, 2> AcceptedKeys;
  };

  MenuTextItem_Keycontrol(Context& game, const platform::Item& panel, std::string_view templateFile,
                          std::string_view name, core::Devices& devices, Binding binding);

  void Activate(bool /*first*/) override { ValueEditor::Activate(false); }

  /// Start and end the capture of a key.
  void ActivateKeyChange();
  void DeactivateKeyChange();
  /// During a capture, binds an accepted key or gives up on Escape; outside one, Backspace and Delete clear.
  void KeyInput(platform::KeyCode key);
  /// Ends a capture that is over. It lasts until then so that the screen does not act on its last key.
  void Update();

  /// Binds the key, or none for 0, and saves the settings.
  void SetKey(platform::KeyCode key);

  std::optional<platform::KeyCode> KeyCode;
  bool KeyChanging = false;

 private:
  /// Shows the key that one of the actions has now.
  void InitKey(const std::string& keyControl);
  /// Binds every action to a key name, or to none for the empty text.
  void SaveVar(std::string_view keyName);
  [[nodiscard]] std::string VariableOf(const std::string& keyControl) const;
  [[nodiscard]] bool Accepts(platform::KeyCode key) const;
  void ShowKey(platform::KeyCode key);
  void SetCapture(bool capturing);

  core::Devices& Devices;
  const Binding Bound;
  const platform::Item ValueItem = Item->Child("Value");
  bool DeactivateKey = false;
};

}  // namespace menu
