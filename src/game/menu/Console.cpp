/*
 * Prints log lines into a bounded list and edits a command line with a history. Activate restarts
 * WhileOpen and ties the typed characters, the arrow keys and the caret to it, so Deactivate drops
 * them all by ending that one scope. Typed characters change the last entry of Input, and cursor
 * moves redraw the line through UpdateInputString.
 */
#include "game/menu/Console.h"

#include <algorithm>
#include <utility>

#include "game/core/KeyListeners.h"
#include "game/core/Text.h"
#include "game/menu/Dispatch.h"
#include "game/menu/widgets/MenuLabel.h"
#include "platform/Console.h"

namespace menu {
namespace {

constexpr int MaxLines = 51;
constexpr double LineHeight = 20;
/// Where the output stands when its newest line shows.
constexpr double ScrollRest = -20;
constexpr double BlinkSeconds = 0.5;

}  // namespace

Console::Console(Context& game)
    : Game(game),
      Menu(game.Host.Layouts.CreateConsole("Console.rvMenu")),
      ItemsPanel(Menu->Child("Main")->Child("Items")),
      ConsoleInput(Menu->Child("ConsoleInput")),
      Items(game) {
  // The console starts closed; with the scope ended, KeepCaretBlinking does nothing until
  // Activate.
  WhileOpen.End();
  UpdateInputString();
  cls();
}

void Console::Activate() {
  WhileOpen.Restart();
  Game.Menus.TakeOverProcessChar(WhileOpen, [this](std::string_view character) { ProcessChar(character); });

  const auto bind = [this](std::string_view key, core::KeyListeners::Listener action) {
    Game.Keys.AddKeyListeners(WhileOpen, {key}, core::KeyTrigger::TimedDown, std::move(action));
  };
  bind("RVK_LEFT", [this] { MoveCursor(core::PreviousCharacter(ShownLine(), CursorInput)); });
  bind("RVK_RIGHT", [this] { MoveCursor(core::NextCharacter(ShownLine(), CursorInput)); });
  bind("RVK_UP", [this] {
    if (CurrentInput > 0) {
      Recall(CurrentInput - 1);
    }
  });
  bind("RVK_DOWN", [this] {
    if (CurrentInput + 1 < Input.size()) {
      Recall(CurrentInput + 1);
    }
  });
  KeepCaretBlinking();
}

void Console::Deactivate() { WhileOpen.End(); }

void Console::ActiveConsole_Output(std::string_view line) {
  if (!Menu || std::exchange(Writing, true)) {
    return;
  }
  // The oldest line goes before the new one comes, so the list stays at 51 lines.
  if (Items.Count() >= MaxLines) {
    Items.DelItem(0);
  }
  Items.Add<MenuLabel>(line, ItemsPanel, "Console_LineTemplate.rvMenu", line);
  Items.Format(0, 0, 0, LineHeight);
  Writing = false;
}

void Console::ConsoleScroll(double delta) {
  // The limit stops the output at -20: from 10, a delta of 50 gives -20 and not -40.
  ItemsPanel->SetPosition({0, std::max(ItemsPanel->Position().Y - delta, ScrollRest)});
}

void Console::cls() {
  Items.Clear();
  ResetScroll();
}

void Console::KeepCaretBlinking() {
  // A caret thread that still runs is kept, since a second one would blink against it.
  if (WhileOpen.Ended() || (CaretThread && !core::HasEnded(CaretThread))) {
    return;
  }
  CaretThread = WhileOpen.Spawn(Game.GameThread, [this]() -> core::Task {
    for (bool shown = true;; shown = !shown) {
      UpdateInputString(shown ? "_" : " ");
      co_await Game.GameThread.Sleep(BlinkSeconds);
    }
  });
}

void Console::ProcessChar(std::string_view character) {
  // Typing in a recalled line edits a copy of it.
  Input.back() = ShownLine();
  CurrentInput = Input.size() - 1;
  std::string& line = Input.back();

  if (character == "\r") {
    // `line` must not be used after this, because Enter inserts into Input and that can move the
    // strings.
    Enter();
  } else if (character == "\b") {
    const std::size_t start = core::PreviousCharacter(line, CursorInput);
    line.erase(start, CursorInput - start);
    MoveCursor(start);
  } else {
    line.insert(CursorInput, character);
    // The cursor counts bytes, so a two-byte character moves it by 2.
    MoveCursor(CursorInput + character.size());
  }
}

void Console::Enter() {
  const std::string line = std::exchange(Input.back(), {});
  // An immediate repeat is not stored again: after a and b, entering b adds nothing, while
  // entering a gives a, b, a. The size test keeps the index from wrapping below zero when there is
  // no history.
  if (Input.size() == 1 || line != Input[Input.size() - 2]) {
    Input.insert(Input.end() - 1, line);
  }
  Recall(Input.size() - 1);

  Game.Log(line);
  Game.Host.Console.Execute(line);
}

void Console::MoveCursor(std::size_t position) {
  CursorInput = std::min(position, ShownLine().size());
  UpdateInputString();
}

void Console::Recall(std::size_t historyPosition) {
  CurrentInput = historyPosition;
  MoveCursor(ShownLine().size());
}

void Console::UpdateInputString(std::string_view caret) {
  // The caret goes into a copy, so Input never holds it.
  ConsoleInput->SetText(std::string(ShownLine()).insert(CursorInput, caret));
}

void Console::ResetScroll() { ItemsPanel->SetPosition({0, ScrollRest}); }

}  // namespace menu
