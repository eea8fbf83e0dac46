#include "host/net/SocketTransport.h"

#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/read.hpp>
#include <asio/write.hpp>
#include <fmt/core.h>

#include <array>
#include <map>

#include "host/net/Address.h"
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

/// A peer that sends without pause, or never reads, must not hold up the frame or fill the memory.
constexpr int MostStepsPerPoll = 256;
constexpr std::size_t MostUnsent = 8 * MaxMessageSize;

void AppendWord(std::string& bytes, std::uint32_t word) {
  for (unsigned shift = 0; shift < 32; shift += 8) {
    bytes += static_cast<char>(word >> shift);
  }
}

/// One open socket. Its pending operations keep it alive; once it is dropped they call nobody.
class Channel : public std::enable_shared_from_this<Channel> {
 public:
  explicit Channel(Shared& shared) : Socket(shared.Io), Log(shared.Log) {}

  void Start(std::function<void(platform::FunctionId, std::string)> received, std::function<void()> closed) {
    Received = std::move(received);
    Closed = std::move(closed);
    ReadHeader();
  }

  void Send(platform::FunctionId function, std::string_view data) {
    if (data.size() > MaxMessageSize || Waiting.size() > MostUnsent) {
      Log.Print("^1A message is too long to send, or its peer does not read");
      return;
    }
    AppendWord(Waiting, static_cast<std::uint32_t>(data.size()));
    AppendWord(Waiting, function);
    Waiting += data;
    Flush();
  }

  /// Sends what is waiting and then says goodbye. Nothing more is reported.
  void Finish() {
    Finishing = true;
    Flush();
  }

  /// Closes the socket at once, without reporting it.
  void Drop() {
    Dropped = true;
    std::error_code ignored;
    Socket.close(ignored);
  }

  [[nodiscard]] bool IsDropped() const { return Dropped; }

  tcp::socket Socket;

 private:
  /// A completion handler that goes on with `next`, or ends the channel on an error.
  auto Then(void (Channel::*next)()) {
    return [self = shared_from_this(), next](std::error_code error, std::size_t /*bytes*/) {
      if (!self->Dropped) {
        (self.get()->*(error ? &Channel::Close : next))();
      }
    };
  }

  [[nodiscard]] std::uint32_t HeaderWord(std::size_t index) const {
    std::uint32_t word = 0;
    for (unsigned byte = 0; byte < 4; ++byte) {
      word |= std::uint32_t{Header.at(index * 4 + byte)} << (8 * byte);
    }
    return word;
  }

  void ReadHeader() { asio::async_read(Socket, asio::buffer(Header), Then(&Channel::ReadData)); }

  void ReadData() {
    if (HeaderWord(0) > MaxMessageSize) {
      Log.Print("^1A peer announced a message that is too long");
      Close();
      return;
    }
    Data.resize(HeaderWord(0));
    asio::async_read(Socket, asio::buffer(Data), Then(&Channel::Deliver));
  }

  void Deliver() {
    if (!Finishing) {
      Received(HeaderWord(1), std::exchange(Data, {}));
    }
    ReadHeader();
  }

  void Flush() {
    if (Dropped || !Writing.empty()) {
      return;
    }
    if (!Waiting.empty()) {
      Writing.swap(Waiting);
      asio::async_write(Socket, asio::buffer(Writing), Then(&Channel::Written));
    } else if (Finishing) {
      // Closing with an answer unread would reset the connection, and could cost the peer our last messages.
      std::error_code ignored;
      Socket.shutdown(tcp::socket::shutdown_send, ignored);
    }
  }

  void Written() {
    Writing.clear();
    Flush();
  }

  void Close() {
    Drop();
    if (!Finishing) {
      Closed();
    }
  }

  platform::Log& Log;
  std::function<void(platform::FunctionId, std::string)> Received;
  std::function<void()> Closed;
  bool Finishing = false;
  bool Dropped = false;
  std::array<unsigned char, 8> Header{};
  std::string Data;
  std::string Writing;
  std::string Waiting;
};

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
    Peer = std::make_shared<Channel>(Transport);
    Resolver.async_resolve(address->Name, std::to_string(address->Port),
                           [this, peer = Peer](std::error_code, const tcp::resolver::results_type& found) {
                             if (!peer->IsDropped()) {
                               ConnectTo(found);
                             }
                           });
  }

  void Disconnect() override {
    if (!Peer) {
      return;
    }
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
      wanted = Transport.Variables.Get("ListenAddress");
    }
    try {
      const Address local = ParseAddress(wanted.empty() ? "127.0.0.1" : wanted, port).value_or(Address());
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
    Next = std::make_shared<Channel>(Transport);
    Acceptor.async_accept(Next->Socket, [this, peer = Next](std::error_code error) {
      if (peer->IsDropped()) {
        return;
      }
      if (!error) {
        Welcome(peer);
      }
      Accept();
    });
  }

  void Welcome(const std::shared_ptr<Channel>& peer) {
    const platform::SocketId id = ++LastId;
    Peers[id] = peer;
    Events.Report(&Callbacks::Connected, id);
    peer->Start(
        [this, id](auto function, auto data) { Events.Report(&Callbacks::Received, id, function, data); },
        [this, id] {
          Events.Report(&Callbacks::Disconnected, id);
          Peers.erase(id);
        });
  }

  void Drop() {
    std::error_code ignored;
    Acceptor.close(ignored);
    if (Next) {
      Next->Drop();
    }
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
  State->Io.restart();
  for (int step = 0; step < MostStepsPerPoll && State->Io.poll_one() > 0; ++step) {
  }
}

}  // namespace host
