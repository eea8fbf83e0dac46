#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/content/Environment.h"
#include "game/content/Highscores.h"
#include "game/content/RacingScores.h"
#include "game/core/SavegameRecord.h"

namespace content {

/// One stunt and the player's record on it.
class Mission final : public core::SavegameRecord {
 public:
  /// The values of `GoalIndex`.
  static constexpr int NoMedal = 1;
  static constexpr int BronzeMedal = 2;
  static constexpr int SilverMedal = 3;
  static constexpr int GoldMedal = 4;

  Mission(const Environment& environment, const std::string& name);

  /// The record for that number of laps, made on first use.
  TrackScore& GetTrackScores(int lapCount);
  void AddLapScore(HighScore score);
  void AddTrackScore(int lapCount, HighScore score);

  platform::Texture LoadTexture();
  void UnloadTexture();

  void Read(platform::TypedReader& file) override;
  void Write(platform::TypedWriter& file) const override;

  /// Bronze wins a stunt; one without goal scores is won by place 0.
  [[nodiscard]] bool Won(int place, double score) const;
  /// The score of the next medal, or of gold once that is earned.
  [[nodiscard]] int GetGoalScore() const;
  /// Rebuilds the three goal lines, with `goalScore` in the first.
  void UpdateInstructionText(double goalScore);
  /// The pull on the thrown driver, where the stunt has its own.
  [[nodiscard]] std::optional<double> GetGravity() const { return WorldGravity; }

  /// The level's name.
  std::string Name;
  /// Translation keys.
  std::string Title;
  std::string Description;
  platform::Texture Texture;
  /// Bronze, silver and gold.
  std::vector<int> GoalScores;
  int GoalIndex = NoMedal;
  int WinCount = 0;
  int LoseCount = 0;
  int PlayCount = 0;
  int HighestPos = 99;
  double HighestScore = 0;
  /// In seconds.
  double TotalPlaytime = 0;
  bool Available = false;
  std::vector<std::string> InstructionText{"Placeholder"};
  std::optional<double> WorldGravity;
  /// The runs since the program started. Not saved.
  std::vector<ScoreEntry> Scores;

  /// What a win and a loss set off; either may be empty.
  std::function<void()> Unlock;
  std::function<void()> Lose;

  // The records of racing play. Not saved.
  std::vector<HighScore> LapScores;
  std::vector<TrackScore> TrackScores;
  content::Highscores Highscores;

 private:
  const Environment& Env;
};

}  // namespace content
