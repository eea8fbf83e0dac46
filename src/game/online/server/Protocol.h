#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/TableValue.h"

/// The wire form of the game server's three requests and of their replies.
namespace online {

constexpr int GameServerPort = 80;

constexpr std::string_view GetUserPath = "/gms/vudevedizurired/OnGetUser.php";
constexpr std::string_view AddScorePath = "/gms/vudevedizurired/OnAddScore2.php";
constexpr std::string_view AddStatsPath = "/gms/vudevedizurired/OnAddScriptStats.php";

/// The three ways to ask for a user id. The reply goes to "OnReceiveUser".
std::string FacebookUserForm(std::string_view facebookId, std::string_view name);
std::string StoredUserForm(int userId);
std::string NamedUserForm(std::string_view name);
/// The id in that reply; nothing when it is not a positive whole number that the savegame can hold.
std::optional<int> ReadUserId(const core::TableValue& reply);

struct ScoreUpload {
  std::string Script;
  double Score = 0;
  std::optional<int> UserID;
  /// Facebook ids.
  std::vector<std::string> Friends;
};

/// The reply goes to "OnReceiveResults".
std::string ScoreForm(const ScoreUpload& upload);

struct ScoreRow {
  std::optional<int> Place;
  std::optional<std::string> Name;
  double Score = 0;
  /// Empty for a player without Facebook.
  std::string FacebookID;
  bool LocalUser = false;
};

struct ScoreLists {
  std::vector<ScoreRow> Scores;
  std::vector<ScoreRow> FriendsScores;
};

/// A field of the wrong type counts as absent, and an entry that is no record is left out.
ScoreLists ReadScoreLists(const core::TableValue& reply);

struct RunStatistics {
  std::string Script;
  int UserID = 0;
  std::string SelectedCarType;
  int SelectedCarPaint = 0;
  std::string SelectedCharacter;
  int SelectedCharacterSkin = 0;
  double ScriptPlayingTime = 0;
  double BoneScore = 0;
  double CoinScore = 0;
  int YellowCoinCount = 0;
  int OrangeCoinCount = 0;
  int RedCoinCount = 0;
  double BonusItemScore = 0;
  std::string DeviceName;
};

std::string StatisticsForm(const RunStatistics& run);

/// A Facebook id, which may arrive as a text or as a number; empty for none or 0.
std::string ReadFacebookId(const core::TableValue& value);

}  // namespace online
