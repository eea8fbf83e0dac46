#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "platform/Network.h"

namespace platform {
class Log;
}

namespace host {

class CallQueue;
class CurlLibrary;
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

  /// libcurl, loaded at the first real request; null if it cannot be, and then `Missing` says why.
  CurlLibrary* Curl();

  platform::Log& Log;
  CallQueue& Calls;
  LocalScoreService& LocalScores;
  std::chrono::milliseconds Patience;
  std::unique_ptr<CurlLibrary> Library;
  std::string Missing;
};

}  // namespace host
