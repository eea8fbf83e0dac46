/*
 * Reads the options in order, then runs the game. Help, version and an unknown option each end the
 * program before a host is created.
 */
#include <fmt/core.h>

#include <exception>
#include <random>
#include <string_view>

#include "game/app/Game.h"
#include "host/frame/Host.h"

namespace {

constexpr std::string_view Help = R"(Wreckon Hurlbolt: drive, aim, and throw the driver at the target.

usage: hurlbolt [--log]

  --log      also write the log to the standard output
  --help     show this text
  --version  show the version

Progress, settings and logs are kept in {}.
)";

void Play(bool showLog) {
  // Host and game share one seed, drawn afresh for each start.
  const std::uint32_t seed = std::random_device()();
  host::Host host({.System = {.Home = host::PlayerFiles::DefaultFolder(),
                              .Log = {.Echo = showLog ? stdout : nullptr},
                              .Seed = seed}});
  // The game is a temporary, so it is gone before the host whose services it uses.
  app::Game(host.Services(), seed).Main();
}

}  // namespace

int main(int argc, char** argv) {
  bool showLog = false;
  for (int index = 1; index < argc; ++index) {
    const std::string_view option = argv[index];
    if (option == "--help") {
      fmt::print(Help, host::PlayerFiles::DefaultFolder());
      return 0;
    }
    if (option == "--version") {
      fmt::print("hurlbolt {}\n", HURLBOLT_VERSION);
      return 0;
    }
    if (option != "--log") {
      fmt::print(stderr, "hurlbolt: unknown option {}; try --help\n", option);
      return 2;
    }
    showLog = true;
  }

  try {
    Play(showLog);
  } catch (const std::exception& error) {
    // Failures while starting or playing end with status 1, a wrong option with 2.
    fmt::print(stderr, "hurlbolt: {}\n", error.what());
    return 1;
  }
}
