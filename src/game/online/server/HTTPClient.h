#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string_view>

#include "game/core/TableValue.h"
#include "platform/Network.h"
#include "platform/Services.h"

namespace online {

/// A connection to the game server. Each reply is a record whose field `Function` names its handler.
/// Destroying the client drops its request.
class HTTPClient {
 public:
  using Handler = std::function<void(const core::TableValue& reply)>;

  explicit HTTPClient(const platform::Services& host);
  HTTPClient(const HTTPClient&) = delete;
  HTTPClient& operator=(const HTTPClient&) = delete;
  virtual ~HTTPClient() = default;

  void SetFunction(std::string_view name, Handler handler);

  /// Connects to "GameServerHost". Send the request from `Connected`.
  void Connect();
  void Disconnect();
  void Send(std::string_view path, std::string_view form);
  void Receive(std::string_view body);

  /// Whoever makes a request replaces these; until then they only log.
  std::function<void()> Connected;
  std::function<void()> NotConnected;
  bool IsConnected = false;

 private:
  void Disconnected();

  platform::Services Host;
  std::map<platform::FunctionId, Handler> FunctionTable;
  std::unique_ptr<platform::HttpConnection> Client;
};

}  // namespace online
