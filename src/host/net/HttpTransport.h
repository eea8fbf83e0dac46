#pragma once

#include <chrono>
#include <memory>

#include "platform/Network.h"

namespace platform {
class Log;
}

namespace host {

class CallQueue;
class LocalScoreService;

/// Form posts through libcurl, or to the local score service where no host is named.
class HttpTransport {
 public:
  /// `patience` is how long a request may take, from `Connect` to the end of its reply.
  HttpTransport(platform::Log& log, CallQueue& calls, LocalScoreService& localScores,
                std::chrono::milliseconds patience);
  HttpTransport(const HttpTransport&) = delete;
  HttpTransport& operator=(const HttpTransport&) = delete;
  ~HttpTransport();

  std::unique_ptr<platform::HttpConnection> CreateConnection();
  /// Moves every transfer on as far as it goes without waiting.
  void Poll();

 private:
  class Connection;

  /// libcurl's multi handle, made at the first real request.
  void* Multi();

  platform::Log& Log;
  CallQueue& Calls;
  LocalScoreService& LocalScores;
  std::chrono::milliseconds Patience;
  void* Transfers = nullptr;
};

}  // namespace host
