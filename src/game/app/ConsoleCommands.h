#pragma once

namespace app {

struct Logic;

/// Gives the host's console the game's commands.
void RegisterConsoleCommands(Logic& logic);

}  // namespace app
