#pragma once
// A loopback TCP server that answers every connection by a script: a reply sent whole or a byte
// at a time, an endless flood, or silence, so that the stand-ins' HTTP client can be tried
// against slow and hostile servers. It serves one connection at a time on its own thread, from
// construction until it goes (it then stops within a few milliseconds and is joined).
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <stop_token>
#include <string>
#include <thread>

namespace sdk_test {

struct ServerScript {
  std::string reply;                        // sent once the request's head has arrived
  std::chrono::milliseconds firstDelay{0};  // before the reply's first byte
  std::chrono::milliseconds byteGap{0};     // more than 0: one byte of `reply` per gap
  bool flood = false;                       // after `reply`, bytes until the client hangs up
  bool hold = false;                        // then keep the connection open until the client goes
};

// A 200 reply with `body` and its length.
inline std::string OkReply(const std::string& body) {
  return "HTTP/1.0 200 OK\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) +
         "\r\n\r\n" + body;
}

class ScriptedServer {
 public:
  explicit ScriptedServer(ServerScript script) : script_(std::move(script)) {
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    ::bind(listener_, reinterpret_cast<sockaddr*>(&address), size);
    ::listen(listener_, 8);
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
    port_ = ntohs(address.sin_port);
    thread_ = std::jthread([this](std::stop_token stop) { Serve(stop); });
  }
  ~ScriptedServer() {
    thread_.request_stop();
    thread_.join();
    ::close(listener_);
  }
  ScriptedServer(const ScriptedServer&) = delete;
  ScriptedServer& operator=(const ScriptedServer&) = delete;

  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

 private:
  static constexpr std::chrono::milliseconds kSlice{5};

  // True when `events` came on `fd` within one slice.
  static bool Ready(int fd, short events) {
    pollfd p{fd, events, 0};
    return ::poll(&p, 1, static_cast<int>(kSlice.count())) > 0;
  }
  static void Sleep(std::chrono::milliseconds span, const std::stop_token& stop) {
    for (auto end = std::chrono::steady_clock::now() + span; std::chrono::steady_clock::now() < end;)
      if (stop.stop_requested())
        return;
      else
        std::this_thread::sleep_for(kSlice);
  }
  // False once the client has gone or the server is stopping.
  static bool Write(int fd, const char* data, size_t size, const std::stop_token& stop) {
    while (size > 0) {
      if (stop.stop_requested()) return false;
      if (!Ready(fd, POLLOUT)) continue;
      const ssize_t sent = ::send(fd, data, size, MSG_NOSIGNAL | MSG_DONTWAIT);
      if (sent < 0 && errno != EAGAIN && errno != EWOULDBLOCK) return false;
      if (sent > 0) {
        data += sent;
        size -= static_cast<size_t>(sent);
      }
    }
    return true;
  }

  void Serve(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
      if (!Ready(listener_, POLLIN)) continue;
      const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
      if (client < 0) continue;
      Answer(client, stop);
      ::close(client);
    }
  }

  void Answer(int client, const std::stop_token& stop) {
    std::string request;
    char chunk[4096];
    while (request.find("\r\n\r\n") == std::string::npos) {
      if (stop.stop_requested()) return;
      if (!Ready(client, POLLIN)) continue;
      const ssize_t got = ::recv(client, chunk, sizeof chunk, 0);
      if (got <= 0) return;
      request.append(chunk, static_cast<size_t>(got));
    }
    Sleep(script_.firstDelay, stop);
    if (script_.byteGap.count() == 0) {
      if (!script_.reply.empty() && !Write(client, script_.reply.data(), script_.reply.size(), stop)) return;
    } else {
      for (char c : script_.reply) {
        if (!Write(client, &c, 1, stop)) return;
        Sleep(script_.byteGap, stop);
      }
    }
    const std::string flood(64 * 1024, 'x');
    while (script_.flood && !stop.stop_requested())
      if (!Write(client, flood.data(), flood.size(), stop)) return;
    while (script_.hold && !stop.stop_requested())
      if (Ready(client, POLLIN) && ::recv(client, chunk, sizeof chunk, 0) <= 0) return;
  }

  ServerScript script_;
  int listener_ = -1;
  int port_ = 0;
  std::jthread thread_;  // last: starts once the rest exists
};

}  // namespace sdk_test
