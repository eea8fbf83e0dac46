#pragma once

#include <optional>

#include "game/online/server/HTTPClient.h"
#include "game/online/server/Protocol.h"

namespace online {

/// The client of all three game-server requests.
class HighscoreClient : public HTTPClient {
 public:
  using HTTPClient::HTTPClient;

  /// The answer to a score upload, once it has come.
  std::optional<ScoreLists> Results;
};

}  // namespace online
