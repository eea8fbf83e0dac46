/*
 * Talks to the game server through callbacks. `Connect` reports success or failure through a
 * replaceable operation, and the successful one is the place to send the request. The reply comes
 * back through `Receive`, which reads it as a record and passes it to the handler registered under
 * the name it carries.
 */
#include "game/online/server/HTTPClient.h"

#include "game/core/TableText.h"
#include "game/online/server/Protocol.h"
#include "platform/Log.h"
#include "platform/Variables.h"

namespace online {

// The default operations read `Host` only when they are called, so it does not matter that it is
// initialised after them.
HTTPClient::HTTPClient(const platform::Services& host)
    : Connected([this] { Host.Log.Print("HTTPClient:Connected"); }),
      NotConnected([this] { Host.Log.Print("HTTPClient:NotConnected"); }),
      Host(host),
      Client(host.Network.CreateHttpConnection()) {}

void HTTPClient::SetFunction(std::string_view name, Handler handler) {
  FunctionTable[Host.Network.IdOf(name)] = std::move(handler);
}

void HTTPClient::Connect() {
  // Operations and handlers are called through copies, since they may replace themselves.
  const auto report = [this](bool connected) {
    // Set before the operation runs, so that the operation already sees the new state.
    IsConnected = connected;
    const auto operation = connected ? Connected : NotConnected;
    operation();
  };
  Client->Connect(Host.Variables.Get("GameServerHost"), GameServerPort,
                  {.Connected = [report] { report(true); },
                   .NotConnected = [report] { report(false); },
                   .Disconnected = [this] { Disconnected(); },
                   .Received = [this](std::string_view body) { Receive(body); }});
}

void HTTPClient::Disconnect() {
  Client->Disconnect();
  IsConnected = false;
}

// A connection that drops after opening only clears the flag; `NotConnected` is not called for it.
void HTTPClient::Disconnected() {
  Host.Log.Print("HTTPClient:Disconnected");
  IsConnected = false;
}

void HTTPClient::Send(std::string_view path, std::string_view form) { Client->Send(path, form); }

void HTTPClient::Receive(std::string_view body) {
  Host.Log.Print("HTTPClient:Receive_HTTPData");
  const core::TableValue reply = core::UnSerialize(body);
  // Text that does not parse to a record stops here, before a field is read from it.
  if (reply.Record() == nullptr) {
    Host.Log.Print("^1No correct data was received from the game server");
    return;
  }
  const auto name = reply["Function"].Text();
  // A reply without a name, or with one that has no handler, is dropped without a log entry.
  const auto found = name ? FunctionTable.find(Host.Network.IdOf(*name)) : FunctionTable.end();
  if (found != FunctionTable.end()) {
    const Handler handler = found->second;
    handler(reply);
  }
}

}  // namespace online
