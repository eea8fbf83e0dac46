#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string_view>

#include "platform/Network.h"
#include "platform/Services.h"

namespace online {

/// A socket client that sends named messages and hands the answers to handlers by name.
class Client {
 public:
  using Handler = std::function<void(std::string_view data)>;

  explicit Client(const platform::Services& host);
  Client(const Client&) = delete;
  Client& operator=(const Client&) = delete;

  void SetFunction(std::string_view name, Handler handler);
  /// Connects to "GameServerHost", on the game server's port unless the setting names another.
  void Connect();
  void Disconnect();
  void Send(std::string_view function, std::string_view data);

  bool IsConnected = false;

 private:
  void Connected() { Report("Client:Connected", true); }
  void NotConnected() { Report("Client:NotConnected", false); }
  void Disconnected() { Report("Client:Disconnected", false); }
  void Report(std::string_view event, bool connected);
  void Receive(platform::FunctionId function, std::string_view data);

  platform::Services Host;
  std::map<platform::FunctionId, Handler> FunctionTable;
  std::unique_ptr<platform::SocketClient> Transport;
};

}  // namespace online
