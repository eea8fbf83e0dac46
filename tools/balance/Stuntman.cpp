/*
 * Plays a planned attempt by pressing keys in the running game, and writes the same steps down as
 * a script. A run passes through start, drive, flight and record in that order, and the drive and
 * the flight end early when the run does. The keys of these two go through a set of held keys, so
 * only changes reach the game and the script. Counted frames gather until the next script line,
 * which puts them before itself as one wait.
 */
#include "balance/Stuntman.h"

#include <fmt/core.h>
#include <glm/matrix.hpp>

#include <cmath>

#include "game/content/Content.h"
#include "game/menu/Dispatch.h"
#include "game/menu/Navigator.h"
#include "game/run/hud/HUD_Hurlbolt.h"
#include "game/run/scoring/Breakdown.h"
#include "host/frame/Host.h"
#include "host/world/Measures.h"

namespace balance {
namespace {

constexpr int FramesPerSecond = playtest::Pilot::FramesPerSecond;
// Multiplies first, since dividing first would drop the fraction of a second.
constexpr int CountdownFrames = host::CountdownTicks * FramesPerSecond / host::TicksPerSecond;
/// The tutorial holds the car a second longer, and then wants a fresh press of the gas.
constexpr int TutorialWaitFrames = 70;
constexpr int LongestDriveFrames = 40 * FramesPerSecond;
constexpr int LongestFlightFrames = 60 * FramesPerSecond;
constexpr int FramesBetweenShots = 40;

constexpr double DegreesPerFrame = 0.75;
/// The game seconds that pass in a frame of aiming: half speed, of a simulation that runs at 0.7.
constexpr double AimingStep = 0.5 * 0.7 / FramesPerSecond;
constexpr double SpeedometerScale = 0.27;

/// The driver steers for where the car would be this much further on, and ignores a small miss.
constexpr float LookAhead = 250;
constexpr float LaneTolerance = 6;
constexpr float RailClearance = 30;

// Within the tolerance there is no direction: with a tolerance of 6, a value of 5 gives 0 and -7
// gives -1.
int Sign(double value, double tolerance = 0) { return value > tolerance ? 1 : value < -tolerance ? -1 : 0; }

}  // namespace

void Stuntman::Study(const std::string& stunt) {
  if (stunt != Studied) {
    Level = host::ReadLevel(Pilot.Host().Parts().Files, stunt);
    // The shapes are of no use here, and would count towards the game's memory in the benchmark.
    Level.Scenery.clear();
    Level.Deck.clear();
    Level.Pieces.clear();
    ToLevel = glm::inverse(Level.Origin);
    // Set last, so that a stunt whose reading throws is not taken for studied.
    Studied = stunt;
  }
}

Attempt Stuntman::Plan(const std::string& stunt, int number) {
  Study(stunt);
  return PlanAttempt(number, Level.Eject, Level.Gravity);
}

Outcome Stuntman::Play(const Trial& trial, const Attempt& attempt) {
  Study(trial.Stunt);
  Start(trial);
  Outcome outcome{.Played = true};
  Drive(attempt, outcome);
  Fly(attempt, outcome);
  // Needs the player on the HUD, so it comes before anything that waits for the results.
  Record(outcome);
  // Held keys would otherwise stay down into the next attempt.
  ReleaseKeys();
  // Also flushes the frames not yet written, so that none spill into the next script.
  Write("until RaceResultsHurlbolt");
  return outcome;
}

void Stuntman::Start(const Trial& trial) {
  Written.clear();
  Frames = 0;
  const std::string command = fmt::format("StartStunt(\"{}\")", trial.Stunt);
  Pilot.Console(command);
  Write("console " + command);

  content::Content& content = Pilot.Content();
  // The change of car is not written down, so the script replays the run as the console command
  // alone starts it.
  if (!trial.Car.empty()) {
    content.Hurlbolt.SetSelectedCar(content.FindCar(trial.Car));
    if (content.SetUpRun(content::RunStarter::CharacterSelect)) {
      Pilot.Context().Navigator.StartRun(content.GameData);
    }
  }
  Pilot.Until("HUD_CutsceneBars");
  Write("until HUD_CutsceneBars");
  content.CurrentStunt()->GoalIndex = 1;
  Pilot.Press("RVK_RETURN");
  Write("press RVK_RETURN");

  const int wait = CountdownFrames + (trial.Stunt == "StuntTutorial" ? TutorialWaitFrames : 0);
  // Counts only frames played here, so the wait runs from the key press and not from the loading
  // before it.
  while (Frames < wait) {
    Frame();
  }
}

void Stuntman::Drive(const Attempt& attempt, Outcome& outcome) {
  // 45 degrees take 60 frames. At least one is needed, or the loop below would not drive at all.
  const int aimFrames = std::max(1, static_cast<int>(std::lround(attempt.Angle / DegreesPerFrame)));
  const double start = Level.Track.StartZ();
  glm::vec3 before(0);
  int aimed = 0;

  for (int frame = 0; frame < LongestDriveFrames && InPlay() && aimed < aimFrames; ++frame) {
    const platform::Car car = Player()->Car;
    const platform::Matrix placement = car->GetMatrix();
    const glm::vec3 position = InLevel(placement[3]);
    // 0 at the start of the track and 1 at the eject point.
    const double progress = (position.z - start) / (attempt.EjectAt - start);
    // The tutorial stops the car for its aiming lesson.
    const bool stopped = progress > 0.1 && std::exchange(before, position) == position;
    // Aiming must begin early enough to end at the eject point. At a speed of 1000, one second of
    // aiming covers 350, so it starts 350 before that point.
    const bool inReach = position.z + car->Speed() * AimingStep * aimFrames >= attempt.EjectAt;
    const bool mayAim = Studied == "StuntTutorial" ? stopped : inReach;
    // Once begun, aiming goes on whatever the conditions say later.
    if (aimed > 0 || (mayAim && !attempt.StaysSeated)) {
      ++aimed;
    }

    const auto deck = Level.Track.At(position.z);
    // A lane of 0.5 on a deck with a half width of 130 aims 50 off the middle. A deck narrower
    // than the clearance, or none, gives the middle.
    const double lane = deck ? attempt.Lane * std::max(0.0F, deck->HalfWidth - RailClearance) : 0;
    // A direction is passed with 0 as its last part, so that the matrix turns it without shifting
    // it.
    const double miss = lane - (position.x + LookAhead * InLevel(placement[2], 0).x);
    // With 60 frames of aiming, a flick of -4 steers right in frames 57 to 60.
    const bool flicking = aimed > 0 && aimFrames - aimed < std::abs(attempt.Flick);
    Lean("RVK_LEFT", "RVK_RIGHT", flicking ? Sign(attempt.Flick) : Sign(miss, LaneTolerance));
    Hold("RVK_UP", true);
    // The small slack lets a boost planned from 0 hold even if the car stands slightly behind the
    // start.
    Hold("RVK_LCONTROL", attempt.BoostFrom < 1 && progress >= attempt.BoostFrom - 0.01);
    Hold("RVK_LSHIFT", aimed > 0);
    // Overwritten in each frame, so the value of the last one driven remains.
    outcome.Speed = static_cast<int>(car->Speed() * SpeedometerScale);
    Frame();
  }
  ReleaseKeys();
}

void Stuntman::Fly(const Attempt& attempt, Outcome& outcome) {
  int frame = 0;
  bool hit = false;
  while (frame < (attempt.StaysSeated ? 0 : LongestFlightFrames) && InPlay()) {
    // A paused run is a tutorial page, which a click turns.
    const bool paused = Pilot.Variable("IntPause") == "1";
    // Presses and releases in turn while paused, so that each page gets a fresh click.
    Hold("RVK_MOUSE0", paused && !Held.contains("RVK_MOUSE0"));
    if (frame >= attempt.LeanAt) {
      Lean("RVK_LEFT", "RVK_RIGHT", attempt.LeanLeft);
      Lean("RVK_UP", "RVK_DOWN", attempt.LeanForward);
    }
    // The count starts at 0, so a jump at -1 never matches.
    Hold("RVK_LSHIFT", frame == attempt.JumpAt);
    Frame();
    // Paused frames do not count, which keeps the planned timings and the flight time to the
    // flight itself.
    frame += paused ? 0 : 1;

    // Asks again whether the run goes on, because the frame just played may have ended it and left
    // no player to read.
    if (!hit && InPlay() && !Player()->BoneScore.empty()) {
      const glm::vec3 place = InLevel(Player()->Position());
      outcome.FirstHit = {place.x, place.y, place.z};
      hit = true;
    }
  }
  outcome.FlightSeconds = static_cast<double>(frame) / FramesPerSecond;
}

void Stuntman::Record(Outcome& outcome) const {
  const run::Player* player = Player();
  if (player == nullptr) {
    throw playtest::Failure("the HUD", Pilot.Screen());
  }
  const run::Breakdown sums(*player);
  const glm::vec3 end = InLevel(player->Position());
  outcome.Finished = player->Done();
  outcome.Score = static_cast<int>(player->Score);
  outcome.Medal = player->EarnedMedal ? static_cast<int>(*player->EarnedMedal) : 0;
  outcome.WalletCoins = sums.WalletCoins();
  outcome.BodyPoints = static_cast<int>(sums.AllBones);
  outcome.CoinPoints = static_cast<int>(sums.CoinPoints());
  outcome.End = {end.x, end.y, end.z};

  std::string bonuses;
  for (const auto& [type, records] : player->BonusItemScore) {
    bonuses += fmt::format(" {}x{}", type, records.size());
  }
  // Copies at most 47 characters and cuts the rest, so that the last byte stays zero and ends the
  // text.
  bonuses.copy(outcome.Bonuses.data(), outcome.Bonuses.size() - 1);
}

const run::Player* Stuntman::Player() const {
  const auto* hud = dynamic_cast<const run::HUD_Hurlbolt*>(Pilot.Context().Menus.HUD());
  return hud != nullptr ? hud->LocalPlayer() : nullptr;
}

bool Stuntman::InPlay() const { return Player() != nullptr && !Player()->Done(); }

glm::vec3 Stuntman::InLevel(glm::vec3 position, float w) const { return ToLevel * glm::vec4(position, w); }

void Stuntman::Hold(std::string_view key, bool held) {
  // The set keeps views and not copies, so the text of a key must outlive its hold, as a literal
  // does.
  if (held && Held.insert(key).second) {
    Pilot.Down(key);
    Write(fmt::format("down {}", key));
  } else if (!held && Held.erase(key) > 0) {
    Pilot.Up(key);
    Write(fmt::format("up {}", key));
  }
}

void Stuntman::Lean(std::string_view positive, std::string_view negative, int direction) {
  Hold(positive, direction > 0);
  Hold(negative, direction < 0);
}

void Stuntman::ReleaseKeys() {
  while (!Held.empty()) {
    // Takes the first key each time, since letting go erases it from the set and would upset an
    // iteration.
    Hold(*Held.begin(), false);
  }
}

void Stuntman::Frame() {
  Pilot.Frames();
  ++UnwrittenFrames;
  // Frame 400, once past the countdown, becomes picture 010.
  if (++Frames >= CountdownFrames && Frames % FramesBetweenShots == 0 && !ShotFolder.empty()) {
    Write(fmt::format("shot {}/{}-{:03}.png", ShotFolder, Studied, Frames / FramesBetweenShots));
  }
}

void Stuntman::Write(std::string_view line) {
  // The wait goes before the line because its frames passed before that step. With no frames there
  // is no wait.
  if (const int frames = std::exchange(UnwrittenFrames, 0); frames > 0) {
    Written += fmt::format("wait {:.4f}\n", static_cast<double>(frames) / FramesPerSecond);
  }
  Written += fmt::format("{}\n", line);
}

}  // namespace balance
