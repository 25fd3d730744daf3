#pragma once
// A private X display for a test: an Xvfb server started on a free display number and stopped
// when the object goes away. It listens on Linux's abstract socket only, so it leaves neither a
// socket file nor a folder in the temporary folder.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>
#include <string>

extern char** environ;

namespace window_test {

class XvfbDisplay {
 public:
  // The display, or none where Xvfb is not installed or did not start within a few seconds.
  static std::optional<XvfbDisplay> Start() {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) return std::nullopt;
    const std::string fd = std::to_string(pipeEnds[1]);
    const char* argv[] = {"Xvfb", "-displayfd", fd.c_str(), "-nolisten",   "tcp",  "-nolisten",
                          "unix", "-screen",    "0",        "640x1024x24", nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const bool spawned = posix_spawnp(&pid, "Xvfb", &actions, nullptr, const_cast<char**>(argv), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    XvfbDisplay display(spawned ? pid : 0);
    // Xvfb writes the display number it took once it accepts clients.
    std::string number;
    for (pollfd ready{pipeEnds[0], POLLIN, 0}; spawned && ::poll(&ready, 1, 10000) == 1;) {
      char c = 0;
      if (::read(pipeEnds[0], &c, 1) != 1 || c == '\n') break;
      number += c;
    }
    ::close(pipeEnds[0]);
    if (number.empty()) return std::nullopt;
    display.name_ = ":" + number;
    return display;
  }

  XvfbDisplay(XvfbDisplay&& other) noexcept : pid_(other.pid_), name_(std::move(other.name_)) { other.pid_ = 0; }
  XvfbDisplay(const XvfbDisplay&) = delete;
  XvfbDisplay& operator=(const XvfbDisplay&) = delete;
  XvfbDisplay& operator=(XvfbDisplay&&) = delete;
  ~XvfbDisplay() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    ::waitpid(pid_, nullptr, 0);
  }

  // The value for DISPLAY, ":N".
  const std::string& Name() const { return name_; }

 private:
  explicit XvfbDisplay(pid_t pid) : pid_(pid) {}

  pid_t pid_;
  std::string name_;
};

}  // namespace window_test
