#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/Scope.h"
#include "game/menu/lists/ItemList.h"
#include "platform/MenuEvents.h"

namespace menu {

/// The debug console: the last lines of the log, and an edit line with a history.
class Console : public platform::ConsoleEvents {
 public:
  explicit Console(Context& game);

  void Activate() override;
  void Deactivate() override;
  void ActiveConsole_Output(std::string_view line) override;
  void ConsoleScroll(double delta) override;

  /// Removes every line of output.
  void cls();
  /// Starts the caret of an open console again after the schedulers have dropped their threads.
  void KeepCaretBlinking();

 private:
  void ProcessChar(std::string_view character);
  void Enter();
  void MoveCursor(std::size_t position);
  void Recall(std::size_t historyPosition);
  void UpdateInputString(std::string_view caret = "_");
  void ResetScroll();

  [[nodiscard]] const std::string& ShownLine() const { return Input[CurrentInput]; }

  Context& Game;
  const platform::Item Menu;
  const platform::Item ItemsPanel;
  const platform::Item ConsoleInput;
  ItemList Items;
  /// True while a line is added, so that what this logs cannot come back as another line.
  bool Writing = false;

  /// The history; its last entry is the edit line.
  std::vector<std::string> Input{""};
  std::size_t CurrentInput = 0;
  /// In bytes, always between whole characters.
  std::size_t CursorInput = 0;

  core::Thread CaretThread;
  /// Holds the keys, the typed characters and the caret; ended while the console is closed.
  core::Scope WhileOpen;
};

}  // namespace menu
