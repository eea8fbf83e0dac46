#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "host/system/CallQueue.h"
#include "platform/Network.h"

namespace platform {
class Log;
class Variables;
}  // namespace platform

namespace host {

class HttpTransport;
class LocalScoreService;
class SocketTransport;

/// The HTTP and socket transports. Nothing here blocks, and every callback comes from `Update`. It must
/// outlive the connections that it makes.
class Network : public platform::Network {
 public:
  /// `playerFolder` is where the scores are kept while there is no game server.
  Network(platform::Log& log, platform::Variables& variables, const std::string& playerFolder,
          std::chrono::milliseconds patience = std::chrono::seconds(10));
  ~Network() override;

  /// Once a frame.
  void Update();

  [[nodiscard]] platform::FunctionId IdOf(std::string_view functionName) const override;
  [[nodiscard]] std::unique_ptr<platform::HttpConnection> CreateHttpConnection() override;
  [[nodiscard]] std::unique_ptr<platform::SocketClient> CreateSocketClient() override;
  [[nodiscard]] std::unique_ptr<platform::SocketServer> CreateSocketServer() override;

 private:
  SocketTransport& Sockets();

  platform::Log& Log;
  platform::Variables& Variables;
  CallQueue Calls;
  std::unique_ptr<LocalScoreService> LocalScores;
  std::unique_ptr<HttpTransport> Http;
  std::unique_ptr<SocketTransport> Lan;
};

}  // namespace host
