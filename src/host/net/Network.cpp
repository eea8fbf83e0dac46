/*
 * Joins the HTTP and socket transports behind one interface and drives them from Update. Both put
 * their callbacks into the shared Calls queue, so callers hear of results when that queue is
 * delivered. The socket transport is made with the first client or server.
 */
#include "host/net/Network.h"

#include "host/net/HttpTransport.h"
#include "host/net/LocalScoreService.h"
#include "host/net/SocketTransport.h"

namespace host {

Network::Network(platform::Log& log, platform::Variables& variables, const std::string& playerFolder,
                 std::chrono::milliseconds patience)
    : Log(log),
      Variables(variables),
      LocalScores(std::make_unique<LocalScoreService>(log, playerFolder + "/Highscores.db")),
      Http(std::make_unique<HttpTransport>(log, Calls, *LocalScores, patience)) {}

Network::~Network() = default;

void Network::Update() {
  // Polling comes before Deliver, so that what the transports queue now is already waiting when it
  // runs.
  Http->Poll();
  if (Lan) {
    Lan->Poll();
  }
  Calls.Deliver();
}

platform::FunctionId Network::IdOf(std::string_view functionName) const {
  // FNV-1a, so that both ends of a socket arrive at the same ids without agreeing on them.
  platform::FunctionId hash = 2166136261U;
  for (const char letter : functionName) {
    // Without the cast, a byte above 127 would be sign-extended where char is signed, and the ids
    // would differ between platforms.
    hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619U;
  }
  return hash;
}

std::unique_ptr<platform::HttpConnection> Network::CreateHttpConnection() { return Http->CreateConnection(); }

std::unique_ptr<platform::SocketClient> Network::CreateSocketClient() { return Sockets().CreateClient(); }

std::unique_ptr<platform::SocketServer> Network::CreateSocketServer() { return Sockets().CreateServer(); }

SocketTransport& Network::Sockets() {
  if (!Lan) {
    Lan = std::make_unique<SocketTransport>(Log, Variables, Calls);
  }
  return *Lan;
}

}  // namespace host
