/*
 * Runs the socket side of a local server. The transport reports connects, disconnects and
 * messages; a connect creates a record in the connection table, a disconnect erases it, and a
 * message goes to the handler registered under its function id. Registering and sending both turn
 * names into ids through the same network service, so callers deal in names only.
 */
#include "game/online/lan/Server.h"

#include <fmt/core.h>

#include "platform/Log.h"

namespace online {

Server::Server(const platform::Services& host) : Host(host), Transport(host.Network.CreateSocketServer()) {}

void Server::SetFunction(std::string_view name, Handler handler) {
  // Registering a name again replaces its handler.
  FunctionTable[Host.Network.IdOf(name)] = std::move(handler);
}

void Server::Listen(int port) {
  Transport->Listen(" ", port,
                    {.Created = [this] { Host.Log.Print("Created server"); },
                     .Failed = [this] { Host.Log.Print("Failed creating server"); },
                     .Connected = std::bind_front(&Server::Connect, this),
                     .Disconnected = std::bind_front(&Server::Disconnect, this),
                     .Received = std::bind_front(&Server::Receive, this)});
}

void Server::Send(const Connection& connection, std::string_view function, std::string_view data) {
  Transport->Send(connection.Socket, Host.Network.IdOf(function), data);
}

void Server::Connect(platform::SocketId socket) {
  // Assigns a fresh record, so `Memory` starts out empty even if the socket id was used before.
  Connections[socket] = {.Socket = socket};
  Host.Log.Print(fmt::format("Server:Connect {}", socket));
}

void Server::Disconnect(platform::SocketId socket) {
  Connections.erase(socket);
  Host.Log.Print(fmt::format("Server:Disconnect {}", socket));
}

void Server::Receive(platform::SocketId socket, platform::FunctionId function, std::string_view data) {
  const auto connection = Connections.find(socket);
  const auto found = FunctionTable.find(function);
  if (connection == Connections.end()) {
    Host.Log.Print("Invalid socket data received");
  } else if (found == FunctionTable.end()) {
    Host.Log.Print(fmt::format("Invalid function data received{}", function));
  } else {
    // A copy, since the handler may replace itself.
    const Handler handler = found->second;
    // The handler gets the stored record itself, so what it puts into `Memory` is still there at
    // the connection's next message.
    handler(connection->second, data);
  }
}

}  // namespace online
