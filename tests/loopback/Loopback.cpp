/*
 * Waits for conditions, finds unused loopback ports and runs an HTTP server inside the test
 * process. The server's handler asks the test's callback for a reply, records the request under a
 * lock and then answers, while the test reads copies of the records from its own thread.
 * Destruction lets held replies go before it stops the server and joins the thread.
 */
#include "loopback/Loopback.h"

#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace support {

using namespace std::chrono_literals;

bool Eventually(const std::function<void()>& step, const std::function<bool()>& done) {
  // Only what never comes takes this long, however busy the machine is.
  const auto deadline = std::chrono::steady_clock::now() + 2min;
  while (!done() && std::chrono::steady_clock::now() < deadline) {
    step();
    std::this_thread::sleep_for(200us);
  }
  // Asks once more, so that a condition met by the last step counts even if the deadline has
  // passed.
  return done();
}

int FreePort() {
  // Below the ports that the system hands out to connections and to servers that take any port, so that no
  // other test can take this one before it is used. Each process searches from a place of its own.
  constexpr int lowest = 1024;
  // Stands when the file cannot be opened, since the extraction then leaves it untouched.
  int handedOut = 32768;
  std::ifstream("/proc/sys/net/ipv4/ip_local_port_range") >> handedOut;
  const int count = std::max(handedOut - lowest, 1);
  // With 31744 ports to search, process 1000 starts at offset 29256, which is port 30280. The
  // value outlives the call, so later calls go on behind the last port tried instead of giving it
  // out again.
  static int next = static_cast<int>(::getpid() * 61L % count);
  for (int tried = 0; tried < count; ++tried) {
    const int port = lowest + next++ % count;
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address{AF_INET, htons(static_cast<std::uint16_t>(port)), {htonl(INADDR_LOOPBACK)}};
    const bool free = bind(probe, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(probe);
    if (free) {
      return port;
    }
  }
  throw std::runtime_error("no free port");
}

struct WebServer::State {
  httplib::Server Server;
  int Port = 0;
  std::thread Listener;
  std::atomic<bool> Stopping = false;
  std::mutex Guard;
  std::vector<Request> Requests;
};

WebServer::WebServer(std::function<Reply(const Request&)> answer) : Self(std::make_unique<State>()) {
  Self->Server.Post(".*", [this, answer = std::move(answer)](const auto& incoming, auto& response) {
    const Request request{incoming.path, incoming.get_header_value("Content-Type"), incoming.body};
    const Reply reply = answer(request);
    {
      // The callback has returned by now, so it may read the records itself without a deadlock.
      const std::lock_guard lock(Self->Guard);
      Self->Requests.push_back(request);
    }
    if (reply.Hang) {
      Self->Stopping.wait(false);
    }
    response.status = reply.Status;
    response.set_header("Location", reply.Location);
    response.set_content(reply.Body, "text/plain");
  });
  // Binds before the thread starts, so that the port is known by the time the constructor returns.
  Self->Port = Self->Server.bind_to_any_port("127.0.0.1");
  Self->Listener = std::thread([this] { Self->Server.listen_after_bind(); });
  Eventually([] {}, [this] { return Self->Server.is_running(); });
}

WebServer::~WebServer() {
  Self->Stopping = true;
  // Has to come before the join, because the listener does not finish while a handler still waits
  // on the flag.
  Self->Stopping.notify_all();
  Self->Server.stop();
  Self->Listener.join();
}

std::string WebServer::Address() const { return "127.0.0.1:" + std::to_string(Self->Port); }

std::vector<WebServer::Request> WebServer::Requests() const {
  const std::lock_guard lock(Self->Guard);
  return Self->Requests;
}

}  // namespace support
