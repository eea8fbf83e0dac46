#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/Cars.h"
#include "platform/Math.h"

namespace run {

enum class Medal { Bronze = 1, Silver, Gold };

/// One coin, or one bonus, of a run.
struct ScoreRecord {
  int Type = 0;
  double Points = 0;

  bool operator==(const ScoreRecord&) const = default;
};

/// The run of one car. All points are whole numbers.
struct Player {
  [[nodiscard]] bool Done() const { return Finished || Dead; }
  [[nodiscard]] platform::Driver Driver() const { return Car->GetDriver(0); }
  /// Where the driver is in the world.
  [[nodiscard]] platform::Vector Position() const { return Driver()->BoneMatrix("Butt")[3]; }

  platform::Car Car;
  std::string CarName;
  std::optional<double> HP;
  int LapCount = 0;
  double LastLapTime = 0;
  bool Finished = false;
  bool Dead = false;

  /// What the medals, the win and the highscores go by.
  double Score = 0;
  /// By bone group.
  std::map<std::string, double, std::less<>> BoneScore;
  std::vector<ScoreRecord> CoinScore;
  /// By score type.
  std::map<int, std::vector<ScoreRecord>> BonusItemScore;
  /// The last medal won in this run.
  std::optional<Medal> EarnedMedal;
};

/// One row of a run's final result.
struct FinalPlayer {
  std::string Name;
  std::string CarName;
  double Score = 0;

  bool operator==(const FinalPlayer&) const = default;
};

}  // namespace run
