/*
 * Plays one planned stunt throw on a level and prints what came of it. The command line becomes a
 * flight plan, the rig loads the level, and the simulation reports back through a per-tick
 * callback that prints scores as they appear. Problems that surface as a runtime_error end up in
 * main, which prints the message to stderr and returns 1.
 */
#include <fmt/core.h>

#include <chrono>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/system/NativeFile.h"
#include "host/system/Parsing.h"
#include "host/system/SystemParts.h"
#include "host/world/level/Level.h"
#include "throw/Flight.h"
#include "throw/Rig.h"
#include "throw/Sheet.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::string_view Usage =
    "usage: throw LEVEL [--eject Z] [--angle DEGREES] [--yaw DEGREES] [--gas] [--left AMOUNT]\n"
    "             [--forward AMOUNT] [--from SECONDS] [--until SECONDS] [--jump SECONDS]\n"
    "             [--sheet FILE.png]";

struct Options {
  std::string Level;
  stunt::FlightPlan Plan;
  std::string Sheet;
};

// The first word is the level, and a flag left out keeps the plan's own default. A flag takes the
// next word whatever it looks like, so "--sheet --gas" names a file "--gas"; a repeated flag
// overwrites the earlier value.
Options ReadOptions(const std::vector<std::string>& words) {
  Options options;
  stunt::FlightPlan& plan = options.Plan;
  // These pointers lead into the local options, so a parsed number lands directly in the plan.
  const std::map<std::string, float*> numbers = {
      {"--eject", &plan.EjectAt},   {"--angle", &plan.Angle},    {"--yaw", &plan.Yaw},
      {"--left", &plan.Left},       {"--from", &plan.SteerFrom}, {"--until", &plan.SteerUntil},
      {"--forward", &plan.Forward},
  };
  try {
    options.Level = words.at(0);
    for (std::size_t index = 1; index < words.size(); ++index) {
      const std::string& word = words[index];
      if (word == "--gas") {
        plan.Boost = false;
      } else if (word == "--sheet") {
        options.Sheet = words.at(++index);
      } else if (word == "--jump") {
        plan.JumpAt = host::ParseNumber<float>(words.at(++index)).value();
      } else {
        *numbers.at(word) = host::ParseNumber<float>(words.at(++index)).value();
      }
    }
  } catch (const std::exception&) {
    throw std::runtime_error(std::string(Usage));
  }
  return options;
}

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

std::string Place(const glm::vec3& at) { return fmt::format("{:.0f} {:.0f} {:.0f}", at.x, at.y, at.z); }

void Load(stunt::Rig& rig, const std::string& level) {
  if (!rig.Load(level)) {
    throw std::runtime_error(rig.Complaint);
  }
}

void Describe(stunt::Rig& rig, const Options& options, const host::Level& level) {
  const auto loading = Clock::now();
  Load(rig, options.Level);
  fmt::print("load {:.0f} ms, {} pieces\n", MillisecondsSince(loading), level.Pieces.size());

  // Lives outside the callback so that each score is visited once: if the list grows from 2 to 4
  // entries in a tick, only indexes 2 and 3 are looked at.
  std::size_t told = 0;
  int ticks = 0;
  const auto playing = Clock::now();
  const auto flight = stunt::Play(rig, level, options.Plan, [&](const glm::vec3& position, float seconds) {
    ++ticks;
    for (const auto& scores = rig.Events->Scores; told < scores.size(); ++told) {
      if (scores[told].Type < host::score_type::YellowCoin) {
        fmt::print("  {:5.2f} s at {}: type {}, {} points\n", seconds, Place(position), scores[told].Type,
                   scores[told].Points);
      }
    }
  });
  if (!flight) {
    throw std::runtime_error("the car does not get to the place of the throw");
  }
  fmt::print("thrown from {} at car speed {:.0f}; apex {:.0f}; first hit at {} after {:.2f} s\n",
             Place(flight->Start), flight->CarSpeed, flight->Apex, Place(flight->Impact), flight->ImpactTime);
  fmt::print("{} at {} after {:.2f} s; score {} ({} of it body hits); coins pay {}; {:.2f} ms a tick\n",
             rig.Events->Failed ? "failed" : "at rest", Place(flight->End), flight->Duration,
             rig.Events->Total(), rig.Events->HitPoints, rig.Events->Wallet(),
             MillisecondsSince(playing) / ticks);
  // Comes after the printing because saving the sheet plays the flight again on the same rig,
  // whose events supply the figures above.
  if (!options.Sheet.empty()) {
    stunt::SaveSheet(rig, options.Level, level, options.Plan, *flight, options.Sheet);
  }
}

}  // namespace

int main(int count, char** words) {
  try {
    const Options options = ReadOptions({words + 1, words + count});
    // Declared before the system and the rig, so the folder is destroyed after both.
    const host::TempFolder home;
    host::SystemParts system({.Home = home.Path()});
    stunt::Rig rig(system);
    Load(rig, options.Level);
    const host::Level level = host::ReadLevel(system.Files, options.Level);
    Describe(rig, options, level);
    return 0;
  } catch (const std::runtime_error& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
