#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/online/lan/Server.h"

namespace online {

/// A score server for a local network, with a list for each stunt.
///
/// A client sends its score with "OnGetScores" and gets the places around it, may ask "OnGetFriendsScores",
/// and enters the list by sending its name with "OnAddScore". A message that makes no sense is logged and
/// dropped.
class HighscoreServer : public Server {
 public:
  /// Best first. Each entry is a record with a `Score`, and with whatever else its request carried.
  using ScoreList = std::vector<core::TableValue>;

  struct StuntScores {
    ScoreList Scores;
    /// The number of score requests, and the sum of their scores.
    double PlayCount = 0;
    double AvgScore = 0;

    bool operator==(const StuntScores&) const = default;
  };

  /// Starts with the lists in "Scores.dat".
  explicit HighscoreServer(const platform::Services& host);

  /// Only this writes the file. False when it could not be written.
  [[nodiscard]] bool SaveScores() const;

  /// By stunt name.
  std::map<std::string, StuntScores> Scripts;

 private:
  void OnGetScores(Connection& connection, std::string_view data);
  void OnGetFriendsScores(const Connection& connection, std::string_view data);
  void OnAddScore(Connection& connection, std::string_view data);
  void LoadScores();
};

}  // namespace online
