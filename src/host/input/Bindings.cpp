/*
 * Finds the actions a key works by comparing it with the keys that the binding variables name. A
 * variable's name is put together from a device prefix, the action's row in the table and a slot
 * number. The variables are read on each lookup, so nothing here has to be refreshed when a
 * binding changes.
 */
#include "host/input/Bindings.h"

#include <fmt/core.h>

#include <algorithm>

#include "host/input/Keys.h"
#include "platform/Variables.h"

namespace host {
namespace {

using platform::MenuKey;

constexpr int SlotCount = 4;

struct ActionRow {
  std::string_view Variable;
  std::optional<MenuKey> Menu = {};
};

/// In the order of `Action`.
constexpr std::array<ActionRow, ActionCount> ActionRows = {{
    {"MenuKeys[3]", MenuKey::ToggleMenu},
    {"MenuKeys[1]", MenuKey::Back},
    {"MenuKeys[0]", MenuKey::Proceed},
    {"MenuKeys[5]", MenuKey::Left},
    {"MenuKeys[6]", MenuKey::Down},
    {"MenuKeys[7]", MenuKey::Up},
    {"MenuKeys[8]", MenuKey::Right},
    {"MenuKeys[9]", MenuKey::Switch},
    {"ForwardKey"},
    {"ReverseKey"},
    {"LeftKey"},
    {"RightKey"},
    {"CharacterKeys[0]"},
    {"CharacterKeys[1]"},
    {"CharacterKeys[2]"},
    {"CharacterKeys[3]"},
    {"HandbrakeKey"},
    {"BoostKey"},
    {"CarJumpKey"},
    {"RespawnKey"},
    {"HornKey"},
    {"LookBackKey"},
    {"ChangeCameraKey"},
}};

// The enum's value is the row's index. A row left out at the end would still compile, with an
// empty variable name.
const ActionRow& RowOf(Action action) { return ActionRows[static_cast<std::size_t>(action)]; }

}  // namespace

std::optional<MenuKey> MenuKeyOf(Action action) { return RowOf(action).Menu; }

void Bindings::AddJoystick(PadId pad, std::string prefix) { Joysticks[pad] = std::move(prefix); }

void Bindings::RemoveJoystick(PadId pad) { Joysticks.erase(pad); }

std::vector<Action> Bindings::ActionsOf(platform::KeyCode key, KeySource source) const {
  std::vector<std::string> prefixes = {Variables.Get("inputdevice0")};
  for (const auto& [pad, prefix] : Joysticks) {
    // With pads 0 and 1 plugged in, a joystick key on pad 1 is tried under pad 1's prefix and the
    // active device's, but not under pad 0's.
    if (!keys::IsJoystickKey(key) || source == pad || source == Keyboard) {
      prefixes.push_back(prefix);
    }
  }

  std::vector<Action> actions;
  for (int index = 0; index < ActionCount; ++index) {
    const auto action = static_cast<Action>(index);
    if (std::ranges::any_of(prefixes,
                            [&](const std::string& prefix) { return Binds(prefix, action, key); })) {
      actions.push_back(action);
    }
  }
  return actions;
}

bool Bindings::Binds(const std::string& prefix, Action action, platform::KeyCode key) const {
  for (int slot = 0; slot < SlotCount; ++slot) {
    // For the prefix "pad" and the horn this reads "pad_HornKey_0" to "pad_HornKey_3".
    if (keys::CodeOf(Variables.Get(fmt::format("{}_{}_{}", prefix, RowOf(action).Variable, slot))) == key) {
      return true;
    }
  }
  return false;
}

}  // namespace host
