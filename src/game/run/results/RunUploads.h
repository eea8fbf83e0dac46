#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/online/server/HighscoreClient.h"

namespace run {

struct Player;
struct RunContext;

/// The two requests that a finished run makes of the game server. They go on when the run is left, and their
/// outcome is reported to whichever screen is active then.
class RunUploads : public std::enable_shared_from_this<RunUploads> {
 public:
  RunUploads(RunContext& run, std::shared_ptr<const Player> player);

  /// Sends the statistics, and the score if the server knows the player.
  void Send();

  /// The run's clock, which the HUD keeps up to date while it lasts. The statistics read it when their
  /// connection opens, so a late one counts the seconds up to the results as well.
  double PlayingTime = 0;

  /// The highscores that came back for the score.
  [[nodiscard]] const std::optional<online::ScoreLists>& Results() const { return HighscoreClient.Results; }
  /// True from the score's upload until it is answered or fails.
  [[nodiscard]] bool Waiting() const { return Unanswered; }

 private:
  void SendScore(const std::string& script, int userId);
  void SendStatistics(online::RunStatistics statistics);
  [[nodiscard]] std::optional<int> UserID() const;

  RunContext& Run;
  std::shared_ptr<const Player> Driver;
  online::HighscoreClient HighscoreClient;
  online::HighscoreClient StatsClient;
  bool Unanswered = false;
};

}  // namespace run
