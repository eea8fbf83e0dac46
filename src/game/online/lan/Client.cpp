/*
 * Links named messages to a socket: `SetFunction` and `Send` turn names into the same network ids,
 * and an arriving id picks its handler from the table. Handlers should be set before `Connect`,
 * since a message without one is dropped silently.
 */
#include "game/online/lan/Client.h"

#include "game/online/server/Protocol.h"
#include "platform/Log.h"
#include "platform/Variables.h"

namespace online {

Client::Client(const platform::Services& host) : Host(host), Transport(host.Network.CreateSocketClient()) {}

void Client::SetFunction(std::string_view name, Handler handler) {
  // Setting a name again replaces its handler.
  FunctionTable[Host.Network.IdOf(name)] = std::move(handler);
}

void Client::Connect() {
  // The callbacks hold `this`, so the client must stay at its address while the transport can call
  // them.
  Transport->Connect(Host.Variables.Get("GameServerHost"), GameServerPort,
                     {.Connected = [this] { Connected(); },
                      .NotConnected = [this] { NotConnected(); },
                      .Disconnected = [this] { Disconnected(); },
                      .Received = std::bind_front(&Client::Receive, this)});
}

void Client::Disconnect() {
  Transport->Disconnect();
  // Cleared here without waiting for the `Disconnected` callback.
  IsConnected = false;
}

void Client::Send(std::string_view function, std::string_view data) {
  Transport->Send(Host.Network.IdOf(function), data);
}

void Client::Report(std::string_view event, bool connected) {
  Host.Log.Print(event);
  IsConnected = connected;
}

void Client::Receive(platform::FunctionId function, std::string_view data) {
  if (const auto found = FunctionTable.find(function); found != FunctionTable.end()) {
    // A copy, since the handler may replace itself.
    const Handler handler = found->second;
    handler(data);
  }
}

}  // namespace online
