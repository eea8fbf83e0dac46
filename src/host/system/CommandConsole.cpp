/*
 * Runs lines of text as commands, variable queries or assignments, and opens and closes the game's
 * console. Execute cuts the leading name off a line and tries it as a registered command first and
 * as a variable second, so a command hides a variable of the same name. Commands are stored and
 * looked up by folded name, so their case does not matter.
 */
#include "host/system/CommandConsole.h"

#include <fmt/core.h>

#include <utility>

#include "host/system/Names.h"
#include "host/system/SettingsText.h"
#include "host/system/VariableStore.h"
#include "platform/EntryPoints.h"
#include "platform/Log.h"

namespace host {
namespace {

constexpr std::string_view NameLetters = "abcdefghijklmnopqrstuvwxyz0123456789_.[]";

}  // namespace

void CommandConsole::Toggle() {
  if (IsOpen()) {
    // Changed before the console is told, so that IsOpen already gives the new state inside
    // Deactivate or Activate.
    Opened = {};
    Entries.Console->Deactivate();
  } else {
    Opened = Entries.Console;
    Entries.Console->Activate();
  }
}

bool CommandConsole::IsOpen() const { return Opened && Opened == Entries.Console; }

void CommandConsole::Register(std::string_view name, Command command) {
  Commands[Folded(name)] = std::move(command);
}

void CommandConsole::Execute(std::string_view line) {
  line = Trimmed(line);
  if (line.empty()) {
    return;
  }
  // The offset is found in the folded copy but cuts the original, so folding must keep the length.
  const auto name = line.substr(0, Folded(line).find_first_not_of(NameLetters));
  const auto tail = line.substr(name.size());
  const auto rest = Trimmed(tail);
  if (Commands.contains(Folded(name))) {
    Call(name, rest);
  } else if (rest.empty() && Variables.Has(name)) {
    Log.Print(fmt::format("{} = {}", name, Quoted(Variables.Get(name))));
  } else if (name.empty() || rest.empty() || rest.starts_with('(') ||
             !(tail.starts_with(' ') || tail.starts_with('='))) {
    Log.Print(fmt::format("^1Unknown command or variable: {}", line));
  } else {
    // `speed 2`, `speed=2` and `speed = 2` all pass "2".
    Variables.Set(name, Unquoted(rest.starts_with('=') ? Trimmed(rest.substr(1)) : rest));
  }
}

void CommandConsole::Call(std::string_view name, std::string_view rest) {
  if (!rest.empty() && !(rest.starts_with('(') && rest.ends_with(')'))) {
    Log.Print(fmt::format("^1A command's arguments go in parentheses: {}(...)", name));
    return;
  }
  // Copies, since a command may clear the commands and the line it came from.
  const auto command = Commands.at(Folded(name));
  command(rest.empty() ? std::string() : std::string(Trimmed(rest.substr(1, rest.size() - 2))));
}

}  // namespace host
