/*
 * Owns the program and drives it through its life: boot, one host frame after another until
 * RunFrame returns false, then shutdown.
 */
#include "game/app/Game.h"

#include "game/app/Logic.h"
#include "game/app/Program.h"
#include "platform/EntryPoints.h"
#include "platform/System.h"

namespace app {

Game::Game(const platform::Services& host, std::uint32_t seed)
    : Running(std::make_shared<Program>(host, seed)) {
  // The host gets the program before Boot, so it is in place when the first frame runs.
  host.EntryPoints.Program = Running;
}

Game::~Game() = default;

void Game::Main() {
  Boot();
  while (Context().Host.System.RunFrame()) {
  }
  Shutdown();
}

void Game::Boot() { Running->Boot(); }

void Game::Shutdown() { Logic().SettleAndSave(); }

menu::Context& Game::Context() { return Logic().Context; }

Logic& Game::Logic() { return Running->Logic(); }

void Game::OpenScreen(menu::ScreenId screen) { Logic().Navigator.JumpTo(screen); }

}  // namespace app
