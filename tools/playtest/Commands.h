#pragma once

#include <string_view>

#include "playtest/pilot/Monkey.h"
#include "playtest/pilot/Pilot.h"

namespace playtest {

/// What a script works on.
struct Stage {
  explicit Stage(const Options& options) : Game(options), Monkey(Game, options.Seed) {}

  Pilot Game;
  playtest::Monkey Monkey;
};

/// Runs one line of a script; throws `Failure` when it is malformed or does not hold.
void RunCommand(Stage& stage, std::string_view line);

}  // namespace playtest
