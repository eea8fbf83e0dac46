#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

namespace platform {

/// Names a kind of message. The same name always gives the same id.
using FunctionId = std::uint32_t;
using SocketId = std::uint64_t;

// Every callback below runs in a later frame, on the logic thread, and never after its object is destroyed.
// A host is `name` or `name:port`; a port given there wins over the `port` argument.

class HttpConnection {
 public:
  struct Callbacks {
    std::function<void()> Connected;
    /// The server could not be reached, or the request failed.
    std::function<void()> NotConnected;
    std::function<void()> Disconnected;
    std::function<void(std::string_view body)> Received;
  };

  virtual ~HttpConnection() = default;

  /// An empty host reaches the scores kept on this machine. Connecting again drops an open request.
  virtual void Connect(std::string_view host, int port, Callbacks callbacks) = 0;
  virtual void Disconnect() = 0;
  /// Posts a form; the reply's body comes through `Received`.
  virtual void Send(std::string_view path, std::string_view form) = 0;
};

class SocketClient {
 public:
  struct Callbacks {
    std::function<void()> Connected;
    std::function<void()> NotConnected;
    std::function<void()> Disconnected;
    std::function<void(FunctionId, std::string_view data)> Received;
  };

  virtual ~SocketClient() = default;

  virtual void Connect(std::string_view host, int port, Callbacks callbacks) = 0;
  virtual void Disconnect() = 0;
  virtual void Send(FunctionId function, std::string_view data) = 0;
};

class SocketServer {
 public:
  struct Callbacks {
    std::function<void()> Created;
    std::function<void()> Failed;
    std::function<void(SocketId)> Connected;
    std::function<void(SocketId)> Disconnected;
    std::function<void(SocketId, FunctionId, std::string_view data)> Received;
  };

  virtual ~SocketServer() = default;

  /// A blank address stands for the variable "ListenAddress", and for loopback while that is empty.
  virtual void Listen(std::string_view address, int port, Callbacks callbacks) = 0;
  virtual void Send(SocketId socket, FunctionId function, std::string_view data) = 0;
};

class Network {
 public:
  virtual ~Network() = default;

  [[nodiscard]] virtual FunctionId IdOf(std::string_view functionName) const = 0;
  [[nodiscard]] virtual std::unique_ptr<HttpConnection> CreateHttpConnection() = 0;
  [[nodiscard]] virtual std::unique_ptr<SocketClient> CreateSocketClient() = 0;
  [[nodiscard]] virtual std::unique_ptr<SocketServer> CreateSocketServer() = 0;
};

}  // namespace platform
