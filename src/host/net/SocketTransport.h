#pragma once

#include <memory>

#include "platform/Network.h"

namespace platform {
class Log;
class Variables;
}  // namespace platform

namespace host {

class CallQueue;

/// Messages over TCP. On the wire a message is the length of its data and its function id, four bytes each
/// and little-endian, followed by the data. A peer that announces more than 1 MiB is cut off. A client
/// that disconnects still delivers what it has sent.
class SocketTransport {
 public:
  struct Shared;

  SocketTransport(platform::Log& log, platform::Variables& variables, CallQueue& calls);
  ~SocketTransport();

  std::unique_ptr<platform::SocketClient> CreateClient();
  std::unique_ptr<platform::SocketServer> CreateServer();
  /// Does what can be done without waiting.
  void Poll();

 private:
  std::unique_ptr<Shared> State;
};

}  // namespace host
