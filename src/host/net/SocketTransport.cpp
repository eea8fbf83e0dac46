/*
 * Runs TCP clients and servers on one asio context, which Poll advances without waiting. A client
 * resolves a name, connects and starts a Channel; a server accepts Channels one after another and
 * keeps them by id. Results are queued through Reporter rather than called from the handlers. The
 * handlers of pending look-ups, connects and accepts hold their Channel and ask whether it was
 * dropped before they touch the client or server, which may be gone by then.
 */
#include "host/net/SocketTransport.h"

#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <fmt/core.h>

#include <map>

#include "host/net/Address.h"
#include "host/net/Channel.h"
#include "host/net/Reporter.h"
#include "platform/Log.h"
#include "platform/Variables.h"

namespace host {

struct SocketTransport::Shared {
  platform::Log& Log;
  platform::Variables& Variables;
  CallQueue& Calls;
  asio::io_context Io;
};

namespace {

using asio::ip::tcp;
using Shared = SocketTransport::Shared;

/// A peer that sends without pause must not hold up the frame.
constexpr int MostStepsPerPoll = 256;

class Client : public platform::SocketClient {
 public:
  explicit Client(Shared& shared) : Transport(shared), Events(shared.Calls), Resolver(shared.Io) {}
  ~Client() override { Drop(); }

  void Connect(std::string_view host, int port, Callbacks callbacks) override {
    Drop();
    Events.Use(std::move(callbacks));
    const auto address = ParseAddress(host, port);
    if (!address) {
      Events.Report(&Callbacks::NotConnected);
      return;
    }
    Peer = std::make_shared<Channel>(Transport.Io, Transport.Log);
    // A failed look-up needs no handling here: it yields no endpoints, and async_connect then ends
    // with an error that reports NotConnected.
    Resolver.async_resolve(address->Name, std::to_string(address->Port),
                           [this, peer = Peer](std::error_code, const tcp::resolver::results_type& found) {
                             // The destructor drops the channel, so after a drop `this` may no
                             // longer exist.
                             if (!peer->IsDropped()) {
                               ConnectTo(found);
                             }
                           });
  }

  void Disconnect() override {
    if (!Peer) {
      return;
    }
    // An open channel is finished instead of dropped, so that messages already sent still go out.
    // The exchange empties Peer, and the Drop below then only clears IsOpen.
    if (IsOpen) {
      std::exchange(Peer, nullptr)->Finish();
    }
    Drop();
    Events.Report(&Callbacks::Disconnected);
  }

  void Send(platform::FunctionId function, std::string_view data) override {
    if (IsOpen) {
      Peer->Send(function, data);
    }
  }

 private:
  void ConnectTo(const tcp::resolver::results_type& endpoints) {
    asio::async_connect(
        Peer->Socket, endpoints, [this, peer = Peer](std::error_code error, const tcp::endpoint&) {
          if (peer->IsDropped()) {
            return;
          }
          if (error) {
            Drop();
            Events.Report(&Callbacks::NotConnected);
            return;
          }
          IsOpen = true;
          // Queued before Start, so that it precedes the first Received.
          Events.Report(&Callbacks::Connected);
          peer->Start(
              [this](auto function, auto data) { Events.Report(&Callbacks::Received, function, data); },
              [this] { Disconnect(); });
        });
  }

  void Drop() {
    IsOpen = false;
    if (Peer) {
      std::exchange(Peer, nullptr)->Drop();
    }
  }

  Shared& Transport;
  Reporter<Callbacks> Events;
  tcp::resolver Resolver;
  std::shared_ptr<Channel> Peer;
  bool IsOpen = false;
};

class Server : public platform::SocketServer {
 public:
  explicit Server(Shared& shared) : Transport(shared), Events(shared.Calls), Acceptor(shared.Io) {}
  ~Server() override { Drop(); }

  void Listen(std::string_view address, int port, Callbacks callbacks) override {
    Drop();
    Events.Use(std::move(callbacks));
    std::string wanted(address);
    if (wanted.find_first_not_of(' ') == std::string::npos) {
      // A blank address falls back to the variable, and an empty variable to the loopback address,
      // which only this machine can reach.
      wanted = Transport.Variables.Get("ListenAddress");
    }
    try {
      const Address local = ParseAddress(wanted.empty() ? "127.0.0.1" : wanted, port).value_or(Address());
      // make_address and the acceptor throw the same exception type, so a malformed address and a
      // port in use both end in Failed.
      Acceptor = tcp::acceptor(
          Transport.Io, {asio::ip::make_address(local.Name), static_cast<asio::ip::port_type>(local.Port)});
    } catch (const std::system_error& error) {
      Transport.Log.Print(fmt::format("^1Cannot listen: {}", error.what()));
      Events.Report(&Callbacks::Failed);
      return;
    }
    Events.Report(&Callbacks::Created);
    Accept();
  }

  void Send(platform::SocketId socket, platform::FunctionId function, std::string_view data) override {
    if (const auto peer = Peers.find(socket); peer != Peers.end()) {
      peer->second->Send(function, data);
    }
  }

 private:
  void Accept() {
    Next = std::make_shared<Channel>(Transport.Io, Transport.Log);
    Acceptor.async_accept(Next->Socket, [this, peer = Next](std::error_code error) {
      if (peer->IsDropped()) {
        return;
      }
      if (!error) {
        Welcome(peer);
      }
      // A failed accept is passed over; either way a fresh channel waits for the next peer.
      Accept();
    });
  }

  void Welcome(const std::shared_ptr<Channel>& peer) {
    // Ids start at 1 and go on counting across calls of Listen, so an id from an earlier session
    // does not name a new peer.
    const platform::SocketId id = ++LastId;
    Peers[id] = peer;
    Events.Report(&Callbacks::Connected, id);
    peer->Start(
        [this, id](auto function, auto data) { Events.Report(&Callbacks::Received, id, function, data); },
        [this, id] {
          Events.Report(&Callbacks::Disconnected, id);
          // From here on, a Send to this id finds no peer and does nothing.
          Peers.erase(id);
        });
  }

  void Drop() {
    std::error_code ignored;
    Acceptor.close(ignored);
    // Closing the acceptor ends the pending accept with an error, and dropping its channel keeps
    // the handler from accepting again.
    if (Next) {
      Next->Drop();
    }
    // The map is emptied first, so nothing that a Drop sets off can change it during the walk.
    for (const auto& [id, peer] : std::exchange(Peers, {})) {
      peer->Drop();
    }
  }

  Shared& Transport;
  Reporter<Callbacks> Events;
  tcp::acceptor Acceptor;
  /// The channel that waits for the next peer.
  std::shared_ptr<Channel> Next;
  std::map<platform::SocketId, std::shared_ptr<Channel>> Peers;
  platform::SocketId LastId = 0;
};

}  // namespace

SocketTransport::SocketTransport(platform::Log& log, platform::Variables& variables, CallQueue& calls)
    : State(std::make_unique<Shared>(log, variables, calls)) {}

SocketTransport::~SocketTransport() = default;

std::unique_ptr<platform::SocketClient> SocketTransport::CreateClient() {
  return std::make_unique<Client>(*State);
}

std::unique_ptr<platform::SocketServer> SocketTransport::CreateServer() {
  return std::make_unique<Server>(*State);
}

void SocketTransport::Poll() {
  // A context that has run out of work stays stopped, and poll_one would run nothing until the
  // restart.
  State->Io.restart();
  for (int step = 0; step < MostStepsPerPoll && State->Io.poll_one() > 0; ++step) {
  }
}

}  // namespace host
