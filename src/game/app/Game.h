#pragma once

#include <cstdint>
#include <memory>

#include "game/menu/ScreenId.h"
#include "platform/Services.h"

namespace menu {
struct Context;
}

namespace app {

class Program;
struct Logic;

/// The whole game, on a host that outlives it.
class Game {
 public:
  Game(const platform::Services& host, std::uint32_t seed);
  ~Game();

  /// Boots, runs frames until the host reports the end, and shuts down.
  void Main();
  /// Sets up the platform and the settings, builds the game and opens the splash screen.
  void Boot();
  /// Pays what the player is still owed and writes the savegame.
  void Shutdown();

  /// For tools and tests, after `Boot`. The console's `ScriptRefresh` replaces both.
  [[nodiscard]] menu::Context& Context();
  [[nodiscard]] app::Logic& Logic();
  /// For tools and tests: gives a screen the input by the end of the next frame, with whatever it needs.
  void OpenScreen(menu::ScreenId screen);

 private:
  std::shared_ptr<Program> Running;
};

}  // namespace app
