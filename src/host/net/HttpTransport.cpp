/*
 * Carries form posts over HTTP without blocking and reports their outcome through queued
 * callbacks. Connect starts a transfer that only opens a socket, Send starts another that posts
 * over it, and both advance in Poll, which hands each finished one back to its connection through
 * TransferEnded. With an empty host no transfer is made, and Send has the local scores answer at
 * once. Connections use the transport's libcurl and call queue by reference, so they must be gone
 * before the transport is.
 */
#include "host/net/HttpTransport.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>

#include "host/net/Address.h"
#include "host/net/CurlLibrary.h"
#include "host/net/LocalScoreService.h"
#include "host/net/Reporter.h"
#include "platform/Log.h"

namespace host {

/// A request is two transfers, because its path and form are known only once the connection is open: the
/// first opens a socket, and the second posts over that socket.
class HttpTransport::Connection : public platform::HttpConnection {
 public:
  explicit Connection(HttpTransport& transport) : Transport(transport), Events(transport.Calls) {}
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  ~Connection() override { Close(); }

  void Connect(std::string_view host, int port, Callbacks callbacks) override {
    Close();
    Events.Use(std::move(callbacks));
    if (host.empty()) {
      Status = State::Local;
      Events.Report(&Callbacks::Connected);
      return;
    }
    const auto address = ParseAddress(host, port);
    if (!address) {
      Fail(fmt::format("\"{}\" is no host name", host));
      return;
    }
    // A colon marks an IPv6 address, which needs brackets in a URL: ::1 becomes [::1], or its
    // colons would run into the port's.
    const bool isV6 = address->Name.find(':') != std::string::npos;
    Origin = fmt::format("http://{}:{}", isV6 ? "[" + address->Name + "]" : address->Name, address->Port);
    Deadline = Clock::now() + Transport.Patience;
    // Set before the start, because a missing libcurl makes StartTransfer fail and close, and the
    // Closed state must then stand.
    Status = State::Opening;
    if (StartTransfer("/")) {
      Curl().EasySetOption(Transfer, CURLOPT_CONNECT_ONLY, 1L);
    }
  }

  void Disconnect() override {
    if (Status != State::Closed) {
      Close();
      Events.Report(&Callbacks::Disconnected);
    }
  }

  // In any other state, such as while still opening or already posting, the call does nothing.
  void Send(std::string_view path, std::string_view form) override {
    if (Status == State::Local) {
      const auto reply = Transport.LocalScores.Answer(path, form);
      reply ? Succeed(*reply) : Fail("the local scores cannot answer");
    } else if (Status == State::Open) {
      Post(path, form);
    }
  }

  void TransferEnded(CURLcode result) {
    long status = 0;
    Curl().EasyInfo(Transfer, CURLINFO_RESPONSE_CODE, &status);
    // The state is asked before the status, because a transfer that only connects gets no response
    // and leaves the status at 0.
    if (result != CURLE_OK) {
      Fail(result == CURLE_WRITE_ERROR ? "the reply is too long" : Curl().EasyError(result));
    } else if (Status == State::Opening) {
      KeepSocket();
    } else if (status / 100 != 2) {
      // The division keeps the hundreds: 204 gives 2 and passes, while 302 gives 3 and ends here.
      Fail(fmt::format("the server answered with status {}", status));
    } else {
      Succeed(std::move(Reply));
    }
  }

 private:
  using Clock = std::chrono::steady_clock;
  // A request to a server goes through Opening, Open and Posting back to Closed; a local one goes
  // from Local straight to Closed.
  enum class State { Closed, Local, Opening, Open, Posting };

  /// Once a transfer has started, libcurl is loaded.
  [[nodiscard]] CurlLibrary& Curl() const { return *Transport.Library; }

  /// False, with the request failed, when libcurl is missing.
  bool StartTransfer(std::string_view path) {
    CurlLibrary* curl = Transport.Curl();
    if (curl == nullptr) {
      Fail(Transport.Missing);
      return false;
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(Deadline - Clock::now());
    Transfer = curl->EasyInit();
    curl->EasySetOption(Transfer, CURLOPT_URL, (Origin + std::string(path)).c_str());
    curl->EasySetOption(Transfer, CURLOPT_PRIVATE, this);
    // Both transfers draw on one deadline: with 10 s of patience and 3 s gone, 7000 ms are left.
    // The floor is 1 because libcurl takes 0 as no limit.
    curl->EasySetOption(Transfer, CURLOPT_TIMEOUT_MS, std::max<long>(left.count(), 1));
    curl->EasySetOption(Transfer, CURLOPT_PROXY, "");
    curl->EasySetOption(Transfer, CURLOPT_NOSIGNAL, 1L);
    curl->EasySetOption(Transfer, CURLOPT_FRESH_CONNECT, 1L);
    // Dropping a transfer must not wait for a name look-up that is still running.
    curl->EasySetOption(Transfer, CURLOPT_QUICK_EXIT, 1L);
    curl->MultiAdd(curl->Multi, Transfer);
    return true;
  }

  void KeepSocket() {
    curl_socket_t opened = CURL_SOCKET_BAD;
    Curl().EasyInfo(Transfer, CURLINFO_ACTIVESOCKET, &opened);
    // Cleaning up the transfer closes libcurl's own socket, so a duplicate is kept. When
    // duplicating fails, fcntl returns -1, which is CURL_SOCKET_BAD.
    Socket = fcntl(opened, F_DUPFD_CLOEXEC, 0);
    EndTransfer();
    if (Socket == CURL_SOCKET_BAD) {
      Fail("the connection was closed at once");
      return;
    }
    Status = State::Open;
    Events.Report(&Callbacks::Connected);
  }

  void Post(std::string_view path, std::string_view form) {
    const curl_opensocket_callback handOver = [](void* self, curlsocktype, curl_sockaddr*) {
      // Ownership passes to libcurl along with the socket. Should it ask again, it gets
      // CURL_SOCKET_BAD and cannot open a second connection.
      return std::exchange(static_cast<Connection*>(self)->Socket, CURL_SOCKET_BAD);
    };
    const curl_sockopt_callback isOpen = [](void*, curl_socket_t, curlsocktype) {
      return CURL_SOCKOPT_ALREADY_CONNECTED;
    };
    const curl_write_callback collect = [](char* data, size_t /*one*/, size_t size, void* reply) -> size_t {
      std::string& body = *static_cast<std::string*>(reply);
      if (body.size() + size > MaxMessageSize) {
        // Taking fewer bytes than offered aborts the transfer with CURLE_WRITE_ERROR, which
        // TransferEnded reports as a reply that is too long.
        return 0;
      }
      body.append(data, size);
      return size;
    };

    Status = State::Posting;
    Reply.clear();
    if (!StartTransfer(path)) {
      return;
    }
    CurlLibrary& curl = Curl();
    // The transfer has been added already but runs only from Poll, so options set here still
    // count. The form has to be copied, as the temporary string is gone after this line.
    curl.EasySetOption(Transfer, CURLOPT_COPYPOSTFIELDS, std::string(form).c_str());
    curl.EasySetOption(Transfer, CURLOPT_FORBID_REUSE, 1L);
    curl.EasySetOption(Transfer, CURLOPT_OPENSOCKETFUNCTION, handOver);
    curl.EasySetOption(Transfer, CURLOPT_OPENSOCKETDATA, this);
    curl.EasySetOption(Transfer, CURLOPT_SOCKOPTFUNCTION, isOpen);
    curl.EasySetOption(Transfer, CURLOPT_WRITEFUNCTION, collect);
    curl.EasySetOption(Transfer, CURLOPT_WRITEDATA, &Reply);
  }

  void Succeed(std::string reply) {
    Events.Report(&Callbacks::Received, std::move(reply));
    Disconnect();
  }

  void Fail(std::string_view reason) {
    // Closing first means that a later Disconnect finds the state Closed and reports nothing more.
    Close();
    Transport.Log.Print(fmt::format("^1Game server: {}", reason));
    Events.Report(&Callbacks::NotConnected);
  }

  void EndTransfer() {
    if (Transfer != nullptr) {
      Curl().MultiRemove(Curl().Multi, Transfer);
      Curl().EasyCleanup(std::exchange(Transfer, nullptr));
    }
  }

  void Close() {
    EndTransfer();
    if (Socket != CURL_SOCKET_BAD) {
      close(std::exchange(Socket, CURL_SOCKET_BAD));
    }
    Status = State::Closed;
  }

  HttpTransport& Transport;
  Reporter<Callbacks> Events;
  State Status = State::Closed;
  std::string Origin;
  Clock::time_point Deadline;
  CURL* Transfer = nullptr;
  /// Held between the two transfers.
  curl_socket_t Socket = CURL_SOCKET_BAD;
  std::string Reply;
};

HttpTransport::HttpTransport(platform::Log& log, CallQueue& calls, LocalScoreService& localScores,
                             std::chrono::milliseconds patience)
    : Log(log), Calls(calls), LocalScores(localScores), Patience(patience) {}

HttpTransport::~HttpTransport() = default;

std::unique_ptr<platform::HttpConnection> HttpTransport::CreateConnection() {
  return std::make_unique<Connection>(*this);
}

CurlLibrary* HttpTransport::Curl() {
  // A failed load leaves its reason in Missing, so loading is tried once and later requests fail
  // with the same reason.
  if (!Library && Missing.empty()) {
    try {
      Library = std::make_unique<CurlLibrary>();
    } catch (const std::runtime_error& error) {
      Missing = error.what();
    }
  }
  return Library.get();
}

void HttpTransport::Poll() {
  if (!Library) {
    return;
  }
  int count = 0;
  Library->MultiPerform(Library->Multi, &count);
  while (const CURLMsg* message = Library->MultiInfo(Library->Multi, &count)) {
    void* connection = nullptr;
    Library->EasyInfo(message->easy_handle, CURLINFO_PRIVATE, &connection);
    // TransferEnded frees the handle, and the message with it, so the result is passed by value.
    // Callbacks are only queued, so no caller's code can destroy a connection inside this loop.
    static_cast<Connection*>(connection)->TransferEnded(message->data.result);
  }
}

}  // namespace host
