#include "loopback/Loopback.h"

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace support {

using namespace std::chrono_literals;

bool Eventually(const std::function<void()>& step, const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + 30s;
  while (!done() && std::chrono::steady_clock::now() < deadline) {
    step();
    std::this_thread::sleep_for(200us);
  }
  return done();
}

int FreePort() {
  const int probe = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}};
  socklen_t size = sizeof address;
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  const bool found = bind(probe, generic, size) == 0 && getsockname(probe, generic, &size) == 0;
  close(probe);
  if (!found) {
    throw std::runtime_error("no free port");
  }
  return ntohs(address.sin_port);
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
  Self->Port = Self->Server.bind_to_any_port("127.0.0.1");
  Self->Listener = std::thread([this] { Self->Server.listen_after_bind(); });
  Eventually([] {}, [this] { return Self->Server.is_running(); });
}

WebServer::~WebServer() {
  Self->Stopping = true;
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
