#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/content/Environment.h"
#include "game/core/SavegameRecord.h"

namespace content {

struct ScoreEntry {
  double Score = 0;
  std::string Name;

  void Read(platform::TypedReader& file);
  void Write(platform::TypedWriter& file) const;
};

/// Puts the highest score first; of equal scores the older stays ahead.
void SortBestFirst(std::vector<ScoreEntry>& scores);

/// The ten best scores made on this device, and the player's id on the game server.
class Highscores final : public core::SavegameRecord {
 public:
  explicit Highscores(const Environment& environment) : Env(environment) {}

  void Read(platform::TypedReader& file) override;
  void Write(platform::TypedWriter& file) const override;

  /// Gives the entry back, whether or not it made the list.
  ScoreEntry AddScore(ScoreEntry entry);
  /// Counts from 1; a placeholder with score 0 where there is no entry.
  [[nodiscard]] ScoreEntry GetScore(int index) const;

  std::optional<int> UserID;
  std::vector<ScoreEntry> Scores;

 private:
  void KeepTheBest();

  const Environment& Env;
};

}  // namespace content
