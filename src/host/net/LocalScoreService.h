#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "host/net/Database.h"

namespace platform {
class Log;
}

namespace host {

/// Stands in for the game server: answers its three requests, in their wire form, from a file that holds
/// this machine's users and each one's best score per stunt.
class LocalScoreService {
 public:
  /// The file is opened at the first request that needs it.
  LocalScoreService(platform::Log& log, std::string file) : Log(log), File(std::move(file)) {}

  /// The reply's body; nothing for a request that makes no sense, or when the file cannot be used.
  std::optional<std::string> Answer(std::string_view path, std::string_view form);

 private:
  using Form = std::map<std::string, std::string>;

  Database& Scores();
  std::string GetUser(Form& form);
  std::optional<std::string> AddScore(Form& form);

  platform::Log& Log;
  std::string File;
  std::optional<Database> Opened;
};

}  // namespace host
