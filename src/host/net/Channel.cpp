/*
 * Carries messages over one socket, each with a header of two words, the data's length and the
 * function. Reading goes round from `ReadHeader` through `ReadData` to `Deliver`; sending gathers
 * bytes in `Waiting`, which `Flush` and `Written` pass on one write at a time. `Start` must come
 * first, since it sets the callbacks that `Deliver` and `Close` use.
 */
#include "host/net/Channel.h"

#include <asio/read.hpp>
#include <asio/write.hpp>

#include <utility>

#include "host/net/Address.h"
#include "host/system/LittleEndian.h"
#include "platform/Log.h"

namespace host {
namespace {

/// A peer that never reads must not fill the memory.
constexpr std::size_t MostUnsent = 8 * MaxMessageSize;

}  // namespace

auto Channel::Then(void (Channel::*next)()) {
  return [self = shared_from_this(), next](std::error_code error, std::size_t /*bytes*/) {
    // A read and a write may both fail. The first failure drops the channel, so the second stops
    // here and `Closed` is called once.
    if (!self->Dropped) {
      (self.get()->*(error ? &Channel::Close : next))();
    }
  };
}

void Channel::Start(std::function<void(platform::FunctionId, std::string)> received,
                    std::function<void()> closed) {
  Received = std::move(received);
  Closed = std::move(closed);
  ReadHeader();
}

void Channel::Send(platform::FunctionId function, std::string_view data) {
  if (data.size() > MaxMessageSize || Waiting.size() > MostUnsent) {
    Log.Print("^1A message is too long to send, or its peer does not read");
    return;
  }
  // The length leaves out the header: 5 bytes for function 3 go out as 05 00 00 00 03 00 00 00 and
  // then the data.
  AppendLittleEndian(Waiting, data.size(), WordSize);
  AppendLittleEndian(Waiting, function, WordSize);
  Waiting += data;
  Flush();
}

void Channel::Finish() {
  Finishing = true;
  Flush();
}

void Channel::Drop() {
  Dropped = true;
  std::error_code ignored;
  Socket.close(ignored);
}

std::uint32_t Channel::HeaderWord(std::size_t index) const {
  return static_cast<std::uint32_t>(FromLittleEndian({&Header.at(index * WordSize), WordSize}));
}

void Channel::ReadHeader() { asio::async_read(Socket, asio::buffer(Header), Then(&Channel::ReadData)); }

void Channel::ReadData() {
  if (HeaderWord(0) > MaxMessageSize) {
    Log.Print("^1A peer announced a message that is too long");
    Close();
    return;
  }
  Data.resize(HeaderWord(0));
  asio::async_read(Socket, asio::buffer(Data), Then(&Channel::Deliver));
}

void Channel::Deliver() {
  if (!Finishing) {
    // The callback may drop the channel; the read begun below then fails, and its handler does
    // nothing.
    Received(HeaderWord(1), std::exchange(Data, {}));
  }
  ReadHeader();
}

void Channel::Flush() {
  if (Dropped || !Writing.empty()) {
    return;
  }
  if (!Waiting.empty()) {
    // `Writing` must not change during a write, so new messages gather in `Waiting` and leave
    // together in the next one.
    Writing.swap(Waiting);
    asio::async_write(Socket, asio::buffer(Writing), Then(&Channel::Written));
  } else if (Finishing) {
    // Closing with an answer unread would reset the connection, and could cost the peer our last messages.
    std::error_code ignored;
    Socket.shutdown(asio::ip::tcp::socket::shutdown_send, ignored);
  }
}

void Channel::Written() {
  // An empty `Writing` is the sign that no write is under way, without which `Flush` would return
  // at once.
  Writing.clear();
  Flush();
}

void Channel::Close() {
  Drop();
  if (!Finishing) {
    Closed();
  }
}

}  // namespace host
