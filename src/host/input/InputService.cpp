/*
 * Turns changes in key pressure into menu calls, typed characters, listener calls and the controls
 * of a tick. A change first updates the held keys; the console or the on-screen keyboard may then
 * take a press for itself, and otherwise it goes to the menus, is noted as a tap for driving, and
 * is announced to the listeners. Update runs once a frame to repeat held menu actions, and
 * TakeControls once a tick to join the held keys with the taps noted since the last one.
 */
#include "host/input/InputService.h"

#include <algorithm>
#include <utility>

#include "host/input/PointerTarget.h"
#include "host/system/SystemParts.h"

namespace host {
namespace {

using platform::KeyCode;
using platform::KeyEdge;

// An analogue key goes down at the first pressure and up at the second, so a trembling stick presses once.
constexpr double PressPressure = 0.5;
constexpr double ReleasePressure = 0.35;

constexpr std::size_t Index(Action action) { return static_cast<std::size_t>(action); }

/// The character of a key that the window sends no text for.
std::string_view ControlCharacter(KeyCode key) {
  if (key == keys::Backspace) {
    return "\b";
  }
  return key == keys::Return || key == keys::KeypadEnter ? "\r" : "";
}

// Bytes after the first in a UTF-8 character have the bits 10 at the top: 0xA9 & 0xC0 is 0x80.
bool ContinuesCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

}  // namespace

InputService::InputService(SystemParts& system, PointerTarget& layouts)
    : Variables(system.Variables),
      Modules(system.Modules),
      Game(system.Entries),
      Console(system.Console),
      Layouts(layouts),
      Bindings(system.Variables) {}

void InputService::Update(RunState run) {
  // A tap made in one state must not act in the next, such as a jump of the car once the driver is
  // out.
  if (std::exchange(Run, run) != run) {
    Tapped.reset();
  }
  Layouts.ShowConsole(Console.IsOpen());
  UpdateTouchedButtons(Listeners.NextId());
  UpdateScreenButtons(Listeners.NextId());

  // A new press was already sent by Press, so its repeats begin an update later. Of several held
  // actions the latest one repeats.
  if (!std::exchange(MenuActionIsFresh, false) && !HeldMenuActions.empty()) {
    Game.Menu->MenuKeyDown(*MenuKeyOf(HeldMenuActions.back()), false, true);
  }
}

Controls InputService::TakeControls() {
  // Taken before the check below, so taps left over when a menu or the console opens are dropped
  // instead of acting after it closes.
  const auto tapped = std::exchange(Tapped, {});
  if (Console.IsOpen() || Layouts.HasMenuOnTop()) {
    return {};
  }
  const auto value = [&](Action action) {
    const double pressure = Held.Pressure(action);
    // A key pressed and released between two ticks has no pressure left, but its tap still counts
    // as 1 for one tick.
    return static_cast<float>(pressure == 0 && tapped[Index(action)] ? 1 : pressure);
  };
  const auto held = [&](Action action) { return tapped[Index(action)] || Held.IsDown(action); };
  // Opposite directions cancel out: 0.8 to the left and 0.3 to the right steer by 0.5.
  return {.Gas = value(Action::Gas),
          .Brake = value(Action::Brake),
          .Steer = value(Action::SteerLeft) - value(Action::SteerRight),
          .Handbrake = held(Action::Handbrake),
          .Boost = held(Action::Boost),
          .LookBack = held(Action::LookBack),
          .DriverLeft = value(Action::DriverLeft) - value(Action::DriverRight),
          .DriverForward = value(Action::DriverUp) - value(Action::DriverDown),
          .Jump = held(Action::Jump),
          .Respawn = held(Action::Respawn),
          .ChangeCamera = held(Action::ChangeCamera),
          .Horn = held(Action::Horn)};
}

KeyCode InputService::CodeOf(std::string_view keyName) const { return keys::CodeOf(keyName); }

std::string InputService::NameOf(KeyCode key) const { return keys::NameOf(key); }

std::string InputService::DisplayName(KeyCode key) const { return keys::DisplayName(key); }

bool InputService::IsDown(KeyCode key) const {
  if (keys::IsScreenButton(key)) {
    return Buttons.IsDown(key);
  }
  // The Shift of a capital typed into the console must not aim the driver.
  return std::ranges::any_of(
      Held.All(), [&](const HeldKey& held) { return held.Key == key && held.Down && !held.Typing; });
}

double InputService::Pressure(KeyCode key) const {
  return keys::IsScreenButton(key) ? Buttons.IsDown(key) : Held.Pressure(key);
}

InputService::ListenerId InputService::AddListener(KeyCode key, KeyEdge edge,
                                                   std::function<void()> listener) {
  return Listeners.Add(key, edge, std::move(listener));
}

void InputService::RemoveListener(ListenerId listener) { Listeners.Remove(listener); }

void InputService::SetScreenButton(KeyCode key, platform::Rect area) { Buttons.Define(key, area); }

void InputService::KeyDown(KeyCode key) {
  // A key that is already held starts no new press when it is reported again, but Backspace goes
  // on deleting.
  if (!Held.Find(key, Keyboard)) {
    SetPressure(key, Keyboard, 1);
  } else if (key == keys::Backspace) {
    Type(ControlCharacter(key));
  }
}

void InputService::KeyUp(KeyCode key) { SetPressure(key, Keyboard, 0); }

void InputService::Type(std::string_view text) {
  // The console key's own character follows its press.
  if (Game.Console && Held.IsDown(keys::Console)) {
    return;
  }
  while (!text.empty()) {
    // Starting at the second byte takes at least one byte each time, so the loop ends even on
    // malformed text. "é1" is passed on as two bytes, then one.
    const auto next = std::find_if_not(text.begin() + 1, text.end(), ContinuesCharacter);
    Game.Menu->ProcessChar({text.begin(), next});
    text = {next, text.end()};
  }
}

void InputService::SetPressure(KeyCode key, KeySource source, double pressure) {
  // The id is read before any handler runs, which tells listeners added during this press from
  // older ones.
  SetPressure(key, source, pressure, Listeners.NextId());
}

void InputService::SetPressure(KeyCode key, KeySource source, double pressure, ListenerId newListeners) {
  HeldKey* held = Held.Find(key, source);
  if (key == keys::None || (!held && pressure <= 0)) {
    return;
  }
  if (!held) {
    held = &Held.Add(
        {.Key = key, .Source = source, .Typing = Console.IsOpen(), .Actions = ActionsOf(key, source)});
  }

  // Another source may hold the same key. Listeners hear of the first one going down and the last
  // one coming up.
  const bool keyWasDown = Held.IsDown(key);
  const bool wasDown = held->Down;
  held->Pressure = std::min(pressure, 1.0);
  // At 0.4 a key that was down stays down, and one that was up stays up.
  held->Down = pressure >= (wasDown ? ReleasePressure : PressPressure);
  // A copy, because the removal below and the game's handlers can invalidate the pointer.
  const HeldKey changed = *held;
  if (pressure <= 0) {
    Held.Remove(key, source);
  }
  // A press taken for typing ends here. Its release still goes on, so that menu actions can end.
  if (changed.Down == wasDown || (changed.Down && TakeForTyping(changed))) {
    return;
  }

  if (changed.Down) {
    Press(changed);
  } else {
    ReleaseMenuActions();
  }
  // Screen buttons are announced by UpdateScreenButtons instead.
  if (!keys::IsScreenButton(key) && Held.IsDown(key) != keyWasDown) {
    Announce(key, changed.Down ? KeyEdge::Down : KeyEdge::Up, newListeners);
  }
  UpdateScreenButtons(newListeners);
}

std::vector<Action> InputService::ActionsOf(KeyCode key, KeySource source) const {
  // Where a tap is bound to Proceed, one on the back button must not go on as well.
  if (Console.IsOpen() || (key == keys::Mouse0 && source == Fingers && PressedOnItem)) {
    return {};
  }
  std::vector<Action> actions = Bindings.ActionsOf(key, source);
  if (const auto action = ScreenButtons::ActionOf(key)) {
    actions.push_back(*action);
  }
  return actions;
}

bool InputService::TakeForTyping(const HeldKey& key) {
  if (key.Key == keys::Console && Game.Console) {
    ToggleConsole();
    return true;
  }

  // Settled before Type calls into the game, which could change the state that decides who gets
  // this press.
  const bool keyboardHasFocus = KeyboardShown && !Console.IsOpen();
  const bool closesKeyboard = keyboardHasFocus && (key.Key == keys::Escape || Works(key, Action::Back));
  const std::string_view character = ControlCharacter(key.Key);
  Type(character);
  if (closesKeyboard) {
    KeyboardShown = false;
    Game.Program->KeyboardHidden();
  }
  return closesKeyboard || (keyboardHasFocus && !character.empty());
}

void InputService::Press(const HeldKey& key) {
  if (Console.IsOpen()) {
    return;
  }
  // Read before the game hears of the key, so a press that resumes the game is not also a driving
  // tap.
  const bool ticking = IsDriving() && Variables.GetNumber("IntPause") == 0;
  Game.Menu->KeyInput(key.Key);

  for (const Action action : key.Actions) {
    if (const auto menuKey = MenuKeyOf(action)) {
      // A second key for an action that is already held does not raise it again.
      if (std::ranges::find(HeldMenuActions, action) == HeldMenuActions.end()) {
        HeldMenuActions.push_back(action);
        MenuActionIsFresh = true;
        Game.Menu->MenuKeyDown(*menuKey, true, true);
      }
    } else if (ticking) {
      Tapped.set(Index(action));
    }
  }
  if (Works(key, Action::Jump) && !keys::IsScreenButton(key.Key)) {
    Buttons.JumpPressed(Run == RunState::DriverOut);
  }
}

void InputService::ReleaseMenuActions() {
  // Walks a copy, since the loop erases from the list. An action with two keys down ends when both
  // are up.
  for (const Action action : std::vector(HeldMenuActions)) {
    if (!Held.IsDown(action)) {
      std::erase(HeldMenuActions, action);
      Game.Menu->MenuKeyDown(*MenuKeyOf(action), false, false);
    }
  }
}

void InputService::Announce(KeyCode key, KeyEdge edge, ListenerId newListeners) {
  // While the console is open, a press starts at the listeners added since it was toggled.
  // Releases start at 0, so older listeners learn that their key came up.
  Listeners.Notify(key, edge, Console.IsOpen() && edge == KeyEdge::Down ? FirstConsoleListener : 0,
                   newListeners);
}

void InputService::ToggleConsole() {
  FirstConsoleListener = Listeners.NextId();
  Console.Toggle();
  Layouts.ShowConsole(Console.IsOpen());
  // The order matters: once the held keys work no action, ReleaseMenuActions ends every menu
  // action still held.
  Held.DropActions();
  ReleaseMenuActions();
}

bool InputService::IsDriving() const {
  return Run != RunState::None && !Console.IsOpen() && !Layouts.HasMenuOnTop();
}

void InputService::UpdateScreenButtons(ListenerId newListeners) {
  const bool covered = Console.IsOpen() || Layouts.HasMenuOnTop();
  // Relies on the screen buttons' codes following one another without a gap.
  for (KeyCode button = keys::FirstScreenButton; keys::IsScreenButton(button); ++button) {
    if (Buttons.Follow(button, Held, Run != RunState::None, covered)) {
      Announce(button, Buttons.IsDown(button) ? KeyEdge::Down : KeyEdge::Up, newListeners);
    }
  }
}

}  // namespace host
