#pragma once

#include <bitset>
#include <map>
#include <optional>
#include <vector>

#include "host/input/Bindings.h"
#include "host/input/Controls.h"
#include "host/input/HeldKeys.h"
#include "host/input/Listeners.h"
#include "host/input/RawInput.h"
#include "host/input/ScreenButtons.h"

namespace platform {
class Modules;
struct EntryPoints;
}  // namespace platform

namespace host {

class CommandConsole;
class PointerTarget;
struct SystemParts;

enum class RunState { None, DriverInCar, DriverOut };

/// Turns raw events into key events, menu actions, typed text, pointer events and the car's controls.
class InputService final : public platform::Input, public RawInput {
 public:
  InputService(SystemParts& system, PointerTarget& layouts);

  /// Once a frame, after the raw events and `MenuInput`: repeats the newest held menu action and lets the
  /// screen buttons follow the run and the menus.
  void Update(RunState run);
  /// Once a tick. A key that went down and up since the last call counts as held for this one.
  [[nodiscard]] Controls TakeControls();

  /// While the on-screen keyboard is shown, Return only types and Escape or a Back key only closes it.
  void ShowKeyboard(bool shown) { KeyboardShown = shown; }

  [[nodiscard]] std::size_t ListenerCount() const { return Listeners.Count(); }

  [[nodiscard]] platform::KeyCode CodeOf(std::string_view keyName) const override;
  [[nodiscard]] std::string NameOf(platform::KeyCode key) const override;
  [[nodiscard]] std::string DisplayName(platform::KeyCode key) const override;
  [[nodiscard]] bool IsDown(platform::KeyCode key) const override;
  [[nodiscard]] double Pressure(platform::KeyCode key) const override;
  ListenerId AddListener(platform::KeyCode key, platform::KeyEdge edge,
                         std::function<void()> listener) override;
  void RemoveListener(ListenerId listener) override;
  void SetScreenButton(platform::KeyCode key, platform::Rect area) override;
  /// There is no motion controller to calibrate.
  void CalibrateMotionController() override {}

  void KeyDown(platform::KeyCode key) override;
  void KeyUp(platform::KeyCode key) override;
  void Type(std::string_view text) override;
  void FingerDown(FingerId finger, platform::Point position) override;
  void FingerMoved(FingerId finger, platform::Point position) override;
  void FingerUp(FingerId finger, platform::Point position) override;
  void Scroll(double notches) override;
  void JoystickPlugged(PadId pad, UsbProduct product) override;
  void PadKey(PadId pad, platform::KeyCode key, double pressure) override;
  void PadUnplugged(PadId pad) override;
  void Tilt(platform::Vector acceleration) override;
  void ReleaseAll() override;

 private:
  /// Every change of a physical key comes through here. Listeners from `newListeners` on miss it.
  void SetPressure(platform::KeyCode key, KeySource source, double pressure, ListenerId newListeners);
  void SetPressure(platform::KeyCode key, KeySource source, double pressure);
  [[nodiscard]] std::vector<Action> ActionsOf(platform::KeyCode key, KeySource source) const;
  /// True when the press went to the console or the on-screen keyboard and does nothing else.
  bool TakeForTyping(const HeldKey& key);
  void Press(const HeldKey& key);
  void ReleaseMenuActions();
  void Announce(platform::KeyCode key, platform::KeyEdge edge, ListenerId newListeners);
  void ToggleConsole();

  [[nodiscard]] bool IsDriving() const;
  void UpdateTouchedButtons(ListenerId newListeners);
  void UpdateScreenButtons(ListenerId newListeners);

  const platform::Variables& Variables;
  platform::Modules& Modules;
  platform::EntryPoints& Game;
  CommandConsole& Console;
  PointerTarget& Layouts;

  host::Bindings Bindings;
  host::Listeners Listeners;
  HeldKeys Held;
  ScreenButtons Buttons;
  RunState Run = RunState::None;
  /// The newest last.
  std::vector<Action> HeldMenuActions;
  bool MenuActionIsFresh = false;
  /// The driving actions pressed since the last tick.
  std::bitset<ActionCount> Tapped;

  /// The fingers that came down during a run, with no menu on top.
  std::map<FingerId, platform::Point> DrivingFingers;
  std::optional<FingerId> PointerFinger;
  platform::Point Pointer;
  bool PressedOnItem = false;

  /// While the console is open, the id of the first listener that hears presses.
  ListenerId FirstConsoleListener = 0;
  bool KeyboardShown = false;
};

}  // namespace host
