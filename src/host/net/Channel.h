#pragma once

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/Network.h"

namespace platform {
class Log;
}

namespace host {

/// One open socket, which carries messages in the form that `SocketTransport` describes. Its pending
/// operations keep it alive; once it is dropped they call nobody.
class Channel : public std::enable_shared_from_this<Channel> {
 public:
  Channel(asio::io_context& io, platform::Log& log) : Socket(io), Log(log) {}

  void Start(std::function<void(platform::FunctionId, std::string)> received, std::function<void()> closed);
  void Send(platform::FunctionId function, std::string_view data);
  /// Sends what is waiting and then says goodbye. Nothing more is reported.
  void Finish();
  /// Closes the socket at once, without reporting it.
  void Drop();
  [[nodiscard]] bool IsDropped() const { return Dropped; }

  asio::ip::tcp::socket Socket;

 private:
  static constexpr std::size_t WordSize = 4;

  /// A completion handler that goes on with `next`, or ends the channel on an error.
  auto Then(void (Channel::*next)());
  [[nodiscard]] std::uint32_t HeaderWord(std::size_t index) const;
  void ReadHeader();
  void ReadData();
  void Deliver();
  void Flush();
  void Written();
  void Close();

  platform::Log& Log;
  std::function<void(platform::FunctionId, std::string)> Received;
  std::function<void()> Closed;
  bool Finishing = false;
  bool Dropped = false;
  std::array<char, 2 * WordSize> Header{};
  std::string Data;
  std::string Writing;
  std::string Waiting;
};

}  // namespace host
