/*
 * Puts the real input service between two recording ends and turns what comes out into one line of
 * text for a test to compare. One recorder serves as menu, console and program entry and as
 * pointer target, so events of all these kinds share a string in the order they arrive. Reading
 * the events through the fixture empties that string.
 */
#pragma once

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <string>
#include <utility>
#include <vector>

#include "host/input/InputService.h"
#include "host/input/Keys.h"
#include "host/input/PointerTarget.h"
#include "support/SystemFixture.h"

namespace support {

/// Stands on both sides of the input, as the game and as the layouts, and writes down what reaches it.
struct InputRecorder : platform::MenuEvents,
                       platform::ConsoleEvents,
                       platform::ProgramEvents,
                       host::PointerTarget {
  void MenuKeyDown(platform::MenuKey key, bool down, bool pressed) override {
    // Indexed by the number behind the menu key, so the order must follow that enum and a key must
    // lie within 0 to 9. Values 2 and 4 leave only the sign.
    constexpr const char* Names[] = {"Proceed", "Back", "",   "Toggle", "",
                                     "Left",    "Down", "Up", "Right",  "Switch"};
    // Down wins over pressed: a press, a repeat and a release of the first key read "+Proceed
    // =Proceed -Proceed".
    Note(fmt::format("{}{}", down ? "+" : pressed ? "=" : "-", Names[static_cast<int>(key)]));
  }
  void ProcessChar(std::string_view character) override { Note(fmt::format("'{}'", character)); }
  void Activate() override { Note("open"); }
  void Deactivate() override { Note("close"); }
  void KeyboardHidden() override { Note("hidden"); }
  void configuredevice(std::string_view instanceId) override { Note(instanceId); }
  // The changed sign lets a test tell a reading that came through here from a raw one.
  platform::Vector GetAccelerometerValues(platform::Vector acceleration) override { return -acceleration; }

  bool HasMenuOnTop() const override { return MenuOnTop; }
  void ShowConsole(bool shown) override { ConsoleShown = shown; }
  void PointerMoved(platform::Point /*position*/) override {}
  bool PointerPressed(platform::Point position) override {
    Note(fmt::format("press({},{})", position.X, position.Y));
    // Runs after the note, so whatever the hook causes is written behind the press.
    OnPress();
    return false;
  }
  void PointerReleased(platform::Point /*position*/) override { Note("release"); }
  void PointerCancelled() override { Note("cancel"); }
  void PointerScrolled(platform::Point /*position*/, double notches) override {
    Note(fmt::format("scroll({})", notches));
  }

  void Note(std::string_view event) { Events += fmt::format("{}{}", Events.empty() ? "" : " ", event); }

  std::string Events;
  bool MenuOnTop = false;
  bool ConsoleShown = false;
  // Lets a test act in the middle of a press. The default does nothing, since calling an empty
  // function would throw.
  std::function<void()> OnPress = [] {};
};

/// The input service on the game's own keyboard bindings.
struct InputFixture : testing::Test {
  InputFixture() {
    System.Entries.Menu = Game;
    System.Entries.Console = Game;
    System.Entries.Program = Game;
    UseDevice("Keyboard");
  }

  void UseDevice(const std::string& device) {
    EXPECT_TRUE(System.Modules.Run("InputDevices\\" + device));
    System.Variables.Set("inputdevice0", device);
  }

  static platform::KeyCode Key(const std::string& name) { return host::keys::CodeOf("RVK_" + name); }

  /// What was noted since the last call. For a menu action + is the press, = a repeat and - the release.
  std::string Events() { return std::exchange(Game->Events, {}); }

  // The order of these members matters: the service is built from the other two, so they come
  // before it and are destroyed after it.
  support::SystemFixture System;
  std::shared_ptr<InputRecorder> Game = std::make_shared<InputRecorder>();
  host::InputService Input{System, *Game};
};

}  // namespace support
