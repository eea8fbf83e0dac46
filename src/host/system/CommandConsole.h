#pragma once

#include <map>
#include <string>

#include "platform/Console.h"
#include "platform/Handle.h"

namespace platform {
class ConsoleEvents;
class Log;
struct EntryPoints;
}  // namespace platform

namespace host {

class VariableStore;

class CommandConsole : public platform::Console {
 public:
  CommandConsole(VariableStore& variables, platform::Log& log, const platform::EntryPoints& entries)
      : Variables(variables), Log(log), Entries(entries) {}

  /// Opens or closes the console and tells the game. Does nothing while the game has no console.
  void Toggle();

  void Register(std::string_view name, Command command) override;
  void ClearCommands() override { Commands.clear(); }
  void Execute(std::string_view line) override;
  bool IsOpen() const override;

 private:
  void Call(std::string_view name, std::string_view rest);

  VariableStore& Variables;
  platform::Log& Log;
  const platform::EntryPoints& Entries;
  /// By folded name.
  std::map<std::string, Command> Commands;
  /// The console that was opened; one that replaces it starts closed.
  platform::Handle<platform::ConsoleEvents> Opened;
};

}  // namespace host
