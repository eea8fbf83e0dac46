#pragma once

#include <functional>

namespace app {

struct Logic;

/// Gives the host's console the game's commands. `scriptRefresh` asks for the main module to run again.
void RegisterConsoleCommands(Logic& logic, std::function<void()> scriptRefresh);

}  // namespace app
