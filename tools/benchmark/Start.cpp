/*
 * Times a start of the game by running this same executable again. The child boots the game, runs
 * one frame and prints a line, whose first byte ends the timing in the parent.
 */
#include "benchmark/Start.h"

#include <fmt/core.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>

#include "game/app/Game.h"
#include "host/frame/FrameCost.h"
#include "host/frame/Host.h"
#include "host/system/NativeFile.h"

namespace benchmark {

void ShowFirstFrame() {
  if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
  }
  const host::TempFolder home;
  host::Host host({.System = {.Home = home.Path()}});
  app::Game game(host.Services(), 1);
  game.Boot();
  host.RunFrame();
  std::puts("shown");
  // Output to a pipe is buffered, so without this the line would arrive only at exit.
  std::fflush(stdout);
}

double TimeStart() {
  const std::string command = fmt::format("/proc/{}/exe {} 2>/dev/null", getpid(), FirstFrameOption);
  // Outlives the timed part, because pclose waits for the child to end.
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> output(nullptr, pclose);
  double seconds = 0;
  host::Timed(seconds, [&] {
    output.reset(popen(command.c_str(), "r"));
    if (!output || std::fgetc(output.get()) == EOF) {
      throw std::runtime_error(fmt::format("the game does not start; try {}", FirstFrameOption));
    }
  });
  return seconds;
}

}  // namespace benchmark
