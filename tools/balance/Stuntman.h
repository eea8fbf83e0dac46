#pragma once

#include <array>
#include <set>
#include <string>
#include <string_view>

#include "balance/Attempt.h"
#include "host/world/level/Level.h"
#include "platform/Cars.h"
#include "playtest/pilot/Pilot.h"

namespace run {
struct Player;
}

namespace balance {

/// A stunt, and the car to try it with; empty for the first one.
struct Trial {
  std::string Stunt;
  std::string Car;
};

/// How an attempt went. Plain data, since it passes between processes.
struct Outcome {
  bool Played = false;
  /// False when the run was still going after all the time there is.
  bool Finished = false;
  int Score = 0;
  /// As the game awarded it: 0 for none to 3 for gold.
  int Medal = 0;
  int WalletCoins = 0;
  int BodyPoints = 0;
  int CoinPoints = 0;
  /// On the speedometer, at the eject.
  int Speed = 0;
  double FlightSeconds = 0;
  /// In the level's space: where the driver first scored a body hit, and where they ended.
  std::array<float, 3> FirstHit{};
  std::array<float, 3> End{};
  /// The bonus records, as "type x count" pairs.
  std::array<char, 48> Bonuses{};
};

/// Plays attempts with the keyboard, as a player would, and writes down what it presses.
class Stuntman {
 public:
  /// The level is read at the first attempt of a stunt.
  [[nodiscard]] Attempt Plan(const std::string& stunt, int number);
  Outcome Play(const Trial& trial, const Attempt& attempt);

  /// The last attempt, with the first car, as a playtest script.
  [[nodiscard]] const std::string& Script() const { return Written; }
  /// Has the script take a picture into that folder every so often.
  void PlanShots(std::string folder) { ShotFolder = std::move(folder); }

  [[nodiscard]] const content::Content& Content() const { return Pilot.Content(); }
  /// For what is done between attempts.
  [[nodiscard]] playtest::Pilot& Controls() { return Pilot; }

 private:
  void Study(const std::string& stunt);
  void Start(const Trial& trial);
  void Drive(const Attempt& attempt, Outcome& outcome);
  void Fly(const Attempt& attempt, Outcome& outcome);
  void Record(Outcome& outcome) const;

  /// Null once the run is over.
  [[nodiscard]] const run::Player* Player() const;
  [[nodiscard]] bool InPlay() const;
  [[nodiscard]] glm::vec3 InLevel(glm::vec3 position, float w = 1) const;

  void Hold(std::string_view key, bool held);
  /// Holds the first key for a positive direction and the second for a negative one.
  void Lean(std::string_view positive, std::string_view negative, int direction);
  void ReleaseKeys();
  void Frame();
  void Write(std::string_view line);

  playtest::Pilot Pilot{{.KeepLog = false}};
  std::string Studied;
  host::Level Level;
  glm::mat4 ToLevel{1};
  std::set<std::string_view> Held;

  std::string Written;
  std::string ShotFolder;
  int Frames = 0;
  int UnwrittenFrames = 0;
};

}  // namespace balance
