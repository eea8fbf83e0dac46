// Talks to the LAN score server over a real socket. A line that starts with G, F or A is sent as a
// well-framed message of that kind, and any other as bare bytes. No entry may be lost in a save.
#include <arpa/inet.h>
#include <fmt/core.h>
#include <pthread.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <sstream>

#include "fuzz/Fuzzer.h"
#include "fuzz/Machine.h"
#include "game/online/lan/HighscoreServer.h"

namespace {

constexpr std::string_view Letters = "GFA";
constexpr std::array Functions = {"OnGetScores", "OnGetFriendsScores", "OnAddScore"};

/// A loopback address of this process alone, so that its port is free. It has the same length for every
/// process, so that the path through the server is the same on every run.
std::string OwnAddress() {
  const int id = ::getpid();
  return fmt::format("127.{}.{}.{}", 100 + id / 10000 % 100, 100 + id / 100 % 100, 100 + id % 100);
}

int Connect() {
  sockaddr_in address = {.sin_family = AF_INET, .sin_port = htons(online::Server::Port)};
  ::inet_pton(AF_INET, OwnAddress().c_str(), &address.sin_addr);
  const int peer = ::socket(AF_INET, SOCK_STREAM, 0);
  // Closing resets the connection, or the machine would run out of ports.
  const linger none = {.l_onoff = 1};
  ::setsockopt(peer, SOL_SOCKET, SO_LINGER, &none, sizeof none);
  // The fuzzer's own timer would interrupt the call now and then. Held off until the connection stands, it
  // cannot make the path through the input depend on the time.
  sigset_t timer;
  sigset_t usual;
  sigemptyset(&timer);
  sigaddset(&timer, SIGALRM);
  ::pthread_sigmask(SIG_BLOCK, &timer, &usual);
  const int error = ::connect(peer, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 ? 0 : errno;
  ::pthread_sigmask(SIG_SETMASK, &usual, nullptr);
  if (error != 0) {
    std::fprintf(stderr, "Cannot connect: %s\n", std::strerror(error));
  }
  fuzz::Require(error == 0, "it listens");
  return peer;
}

std::string OnTheWire(const std::string& line, const platform::Network& network) {
  const auto kind = line.empty() ? Letters.npos : Letters.find(line.front());
  if (kind == Letters.npos) {
    return line;
  }
  const std::uint32_t header[] = {htole32(line.size() - 1), htole32(network.IdOf(Functions.at(kind)))};
  return std::string(reinterpret_cast<const char*>(header), sizeof header) + line.substr(1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
  fuzz::Machine& machine = fuzz::Machine::ForNextInput();
  const platform::Services& services = machine.Host.Services();
  machine.RemovePlayerFiles();
  machine.Host.Parts().Variables.Set("ListenAddress", OwnAddress());
  online::HighscoreServer server(services);
  server.Listen();

  std::string bytes;
  std::istringstream lines({data, size});
  for (std::string line; std::getline(lines, line);) {
    bytes += OnTheWire(line, services.Network);
  }
  const int peer = Connect();
  ::send(peer, bytes.data(), bytes.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
  machine.Host.RunFrame();
  machine.Host.RunFrame();
  ::close(peer);
  machine.Host.RunFrame();

  fuzz::Require(server.SaveScores(), "the lists can be saved");
  online::HighscoreServer restarted(services);
  for (const auto& [stunt, lists] : server.Scripts) {
    fuzz::Require(restarted.Scripts[stunt].Scores.size() == lists.Scores.size(), "a save loses no entry");
  }
  return 0;
}
