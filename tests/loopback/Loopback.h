#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

/// For tests that use real sockets, all on this machine.
namespace support {

/// Takes steps until `done` holds; false when it still does not after half a minute of real time.
bool Eventually(const std::function<void()>& step, const std::function<bool()>& done);

/// A port on which nothing listens.
int FreePort();

/// A real HTTP server that answers form posts on a thread of its own.
class WebServer {
 public:
  struct Request {
    std::string Path;
    std::string ContentType;
    std::string Body;
  };

  struct Reply {
    int Status = 200;
    std::string Body;
    std::string Location;
    /// Sends nothing for as long as the server lives.
    bool Hang = false;
  };

  explicit WebServer(std::function<Reply(const Request&)> answer);
  ~WebServer();

  /// In the form of "GameServerHost".
  [[nodiscard]] std::string Address() const;
  [[nodiscard]] std::vector<Request> Requests() const;

 private:
  struct State;
  std::unique_ptr<State> Self;
};

}  // namespace support
