#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string_view>

#include "game/core/TableValue.h"
#include "platform/Network.h"
#include "platform/Services.h"

namespace online {

/// A socket server that keeps a record for each connection and hands its messages to handlers by name.
class Server {
 public:
  static constexpr int Port = 1236;

  struct Connection {
    platform::SocketId Socket = 0;
    /// For the handlers; it goes with the connection.
    core::Table Memory;
  };
  using Handler = std::function<void(Connection& connection, std::string_view data)>;

  explicit Server(const platform::Services& host);
  Server(const Server&) = delete;
  Server& operator=(const Server&) = delete;
  virtual ~Server() = default;

  void SetFunction(std::string_view name, Handler handler);
  /// Listens on "ListenAddress", and on loopback while that is empty.
  void Listen(int port = Port);
  void Send(const Connection& connection, std::string_view function, std::string_view data);

 protected:
  platform::Services Host;

 private:
  void Connect(platform::SocketId socket);
  void Disconnect(platform::SocketId socket);
  void Receive(platform::SocketId socket, platform::FunctionId function, std::string_view data);

  std::map<platform::SocketId, Connection> Connections;
  std::map<platform::FunctionId, Handler> FunctionTable;
  std::unique_ptr<platform::SocketServer> Transport;
};

}  // namespace online
