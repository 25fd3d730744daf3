#pragma once
// A real HTTP server on 127.0.0.1 and a free port, for the stand-ins' HTTP backends. It serves
// on its own thread from construction and is stopped and joined when it goes away.
#include <httplib.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

namespace sdk_test {

class LoopbackServer {
 public:
  // `routes` sets the handlers before the server starts (they may not change while it runs).
  explicit LoopbackServer(const std::function<void(httplib::Server&)>& routes) {
    routes(server_);
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~LoopbackServer() {
    server_.stop();
    thread_.join();
  }
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

 private:
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
};

}  // namespace sdk_test
