#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/run/Player.h"

namespace menu {
struct Context;
}

namespace run {

class Medals;
class ScoreDisplay;
struct ScoreType;

/// Turns body hits and scoring objects into a player's score and records, until that player is done.
class Scoring {
 public:
  Scoring(const menu::Context& game, Player& player, Medals& medals, ScoreDisplay& display)
      : Game(game), Scorer(player), Goals(medals), Display(display) {}

  void CharacterDamage(double value, std::string_view boneName);
  void StuntScore(int type, double score);
  /// Runs the clock of the body hits' rate limit.
  void Update(double elapsedTime) { ScoreTimer += elapsedTime; }
  /// The bonus for the pins knocked over, at the end of the run. It is recorded and adds no points.
  void RecordPinBonus();

  /// The body-hit points that have gone through the rate limit's buffer.
  [[nodiscard]] double BufferedPoints() const { return ScoreBufferTmp; }

 private:
  [[nodiscard]] bool PassesRateLimit(double points);
  /// Gives the points to add, or nothing when the event is to be ignored.
  [[nodiscard]] std::optional<double> ApplyRule(int type, double points);
  void ProcessCoin(int type, double points);
  /// False, with nothing recorded, when the type has a record already.
  bool RecordOnce(int type, double points);
  void Record(int type, double points);
  void AddScoreBonus(int type, double points, std::string_view text);
  [[nodiscard]] int GetScoreBonus(int type) const;
  [[nodiscard]] std::string Describe(const ScoreType& type, double points, int count) const;
  void ScoreChanged();

  const menu::Context& Game;
  Player& Scorer;
  Medals& Goals;
  ScoreDisplay& Display;

  double ScoreBuffer = 0;
  double ScoreTimer = 0;
  double ScoreBufferTmp = 0;
  /// The grinds so far.
  int SpecialCounter = 0;
  int BowlingpinCounter = 0;
};

}  // namespace run
