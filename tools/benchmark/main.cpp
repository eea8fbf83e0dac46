// Measures the whole game and prints each figure next to its aim: see docs/speed.md.

#include <fmt/core.h>
#include <sys/resource.h>

#include <functional>
#include <span>
#include <thread>

#include "balance/Search.h"
#include "benchmark/Session.h"
#include "benchmark/Start.h"
#include "game/content/Content.h"

namespace benchmark {
namespace {

constexpr int Starts = 5;
constexpr int AttemptsToChooseFrom = 16;
constexpr int Rounds = 5;
/// The rounds draw only a sample of their frames.
constexpr int SampleEvery = 60;

// A unit and its size in seconds or bytes, in which all values are kept until they are printed:
// 0.016 / 1e-3 is 16 ms.
struct Unit {
  std::string_view Name;
  double Size;
};
constexpr Unit Milliseconds{"ms", 1e-3};
constexpr Unit Megabytes{"MB", 1 << 20};

struct Stunt {
  std::string Name;
  int BestAttempt = 0;
  /// The rounds repeat the same run, so whatever one took longer for was other programs' doing.
  Recording Quickest;

  // Merges a run into the quickest one, sample by sample. KeepLesser fills up missing places with
  // the largest double, so the first run is taken as it is. Logic is not merged: its figure comes
  // straight from a single recording.
  void Add(const Recording& run) {
    for (const auto part : {&Recording::Loads, &Recording::Frames, &Recording::Ticks}) {
      (Quickest.*part).KeepLesser(run.*part);
    }
  }

  // The first load opens the stunt and the last is the retry that PlayStunt ends with, so both
  // rely on the order in which the loads were noted.
  [[nodiscard]] double Load() const { return Quickest.Loads.front(); }
  [[nodiscard]] double Retry() const { return Quickest.Loads.back(); }
  [[nodiscard]] double MeanFrame() const { return Quickest.Frames.Mean(); }
  [[nodiscard]] double MeanTick() const { return Quickest.Ticks.Mean(); }
  [[nodiscard]] double WorstTick() const { return Quickest.Ticks.Worst(); }
};

/// Those named, or else all, each with the best of a few attempts: a good throw sets the most things flying.
std::vector<Stunt> ChooseThrows(std::span<char*> names) {
  std::vector<balance::Trial> trials;
  for (const char* name : names) {
    trials.push_back({name});
  }
  // The pilot is needed just for its content, and is gone before the search starts.
  if (const playtest::Pilot pilot; trials.empty()) {
    for (const content::Chapter* chapter : pilot.Content().Hurlbolt.Chapters) {
      for (const auto& stunt : chapter->Races) {
        trials.push_back({stunt->Name});
      }
    }
  }
  const int cores = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
  std::vector<Stunt> stunts;
  for (const auto& outcomes : Search(trials, {.Attempts = AttemptsToChooseFrom, .Workers = cores})) {
    const auto best = std::ranges::max_element(outcomes, {}, &balance::Outcome::Score);
    // Outcomes come in the order of the trials, and one stunt is added for each, so the size so
    // far is the index of the current trial.
    stunts.push_back({trials[stunts.size()].Stunt, static_cast<int>(best - outcomes.begin())});
  }
  return stunts;
}

// Takes the value in seconds or bytes but the aim in the unit: 0.0175 against 16 prints 17.50 ms
// and MISSED. Meeting the aim exactly is no miss.
void Print(std::string_view figure, std::string_view where, double value, double aim,
           Unit unit = Milliseconds) {
  fmt::print("{:30}{:16}{:8.2f} {}   aim {:5} {}{}\n", figure, where, value / unit.Size, unit.Name, aim,
             unit.Name, value / unit.Size > aim ? "   MISSED" : "");
  std::fflush(stdout);
}

void PrintFrames(std::string_view where, const Recording& recording) {
  Print("frame, median", where, recording.Frames.Median(), 16);
  Print("frame, 99th percentile", where, recording.Frames.Percentile(99), 25);
  Print("logic and layout, mean", where, recording.Logic.Mean(), 0.1);
}

// Linux gives ru_maxrss in kibibytes. RUSAGE_SELF leaves out child processes, such as those that
// TimeStart runs.
double PeakMemory() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) * 1024;
}

void Run(std::span<char*> names) {
  Samples starts;
  // Done before this process opens a game of its own, which would compete with the starts.
  std::generate_n(std::back_inserter(starts), Starts, TimeStart);
  Print("start to first frame", "", starts.Median(), 300);

  std::vector<Stunt> stunts = ChooseThrows(names);
  // One session serves all rounds, so memory that a run fails to give back adds up and shows as
  // growth.
  Session session;
  PrintFrames("garage", session.BrowseGarage());

  Samples memory;
  for (int round = 0; round < Rounds; ++round) {
    for (Stunt& stunt : stunts) {
      stunt.Add(session.PlayStunt(stunt.Name, stunt.BestAttempt, SampleEvery));
    }
    // Taken after all stunts have had their turn, so the samples of different rounds are
    // comparable.
    memory.push_back(session.Memory());
  }
  const Stunt& heaviest = *std::ranges::max_element(stunts, {}, &Stunt::MeanFrame);
  // The rounds drew too few frames for percentiles, so the stunt with the dearest ones is played
  // once more with each frame drawn.
  PrintFrames(heaviest.Name, session.PlayStunt(heaviest.Name, heaviest.BestAttempt, 1));

  // Each figure looks for its own worst stunt, so the lines may name different ones.
  const auto printHeaviest = [&](std::string_view name, auto figure, double aim) {
    const Stunt& stunt = *std::ranges::max_element(stunts, {}, figure);
    Print(name, stunt.Name, std::invoke(figure, stunt), aim);
  };
  printHeaviest("load to first frame", &Stunt::Load, 100);
  printHeaviest("retry to first frame", &Stunt::Retry, 50);
  printHeaviest("physics tick, mean", &Stunt::MeanTick, 0.5);
  printHeaviest("physics tick, worst", &Stunt::WorstTick, 4);
  Print("memory, peak", "", PeakMemory(), 200, Megabytes);
  // Counted from the end of round 1, which leaves out what the first loads keep: 410 MB then and
  // 411.5 MB at the end is a growth of 1.5.
  Print("memory, growth after round 1", fmt::format("{} runs", Rounds * stunts.size()),
        memory.back() - memory.front(), 2, Megabytes);
}

}  // namespace
}  // namespace benchmark

int main(int count, char** arguments) try {
  const auto words = std::span(arguments, static_cast<std::size_t>(count)).subspan(1);
  // Must come before the test for a leading dash, or the child that TimeStart runs would print the
  // help.
  if (!words.empty() && words.front() == benchmark::FirstFrameOption) {
    benchmark::ShowFirstFrame();
  } else if (!words.empty() && words.front()[0] == '-') {
    fmt::print(
        "Measures the game's speed and memory, in all stunts or in those named.\n\n  benchmark [STUNT...]\n");
  } else {
    benchmark::Run(words);
  }
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return 1;
}
