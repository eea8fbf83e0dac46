#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/UserId.h"

namespace platform {
class SteamBridge;
}

namespace content {

/// A lap or track time of racing play, under a name or a Steam user's id.
class HighScore {
 public:
  HighScore(const platform::SteamBridge& steam, std::string name, std::optional<platform::UserId> id = {});

  /// For a Steam user, the name that they go by now.
  [[nodiscard]] std::string GetName() const;

  std::string Name;
  std::optional<platform::UserId> ID;
  double Score = 0;

 private:
  const platform::SteamBridge* Steam;
};

/// The times of races over one number of laps.
struct TrackScore {
  int LapCount = 0;
  std::vector<HighScore> Scores;
};

}  // namespace content
