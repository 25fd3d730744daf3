/*
 * Carries out one blocking HTTP exchange per call over a fresh POSIX socket. HttpGet and HttpPost
 * each make a Connection, which starts the deadline, and pass it to Exchange, which opens it,
 * sends the request and reads the reply's head. Body bytes that arrive along with the head stay in
 * a buffer that ReadBody goes on filling. The helpers report trouble by throwing Failure, and the
 * two public functions catch it and turn it into a message with the verb and URL, so callers see a
 * returned error instead of a Failure.
 */
#include "sdk/Http.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <memory>
#include <string_view>
#include <system_error>

namespace sdk {

namespace {

using Clock = std::chrono::steady_clock;

// How often a wait looks for a stop request.
constexpr std::chrono::milliseconds kStopPoll{20};
// Longest status line and headers taken before the body.
constexpr size_t kMaxHeadBytes = 64 * 1024;

// Why an exchange ended without a usable reply; the text follows "VERB url: ".
struct Failure {
  std::string what;
};

std::string SystemError(int error) { return std::generic_category().message(error); }

// Whole seconds print as seconds: 5000 ms gives "5 s", while 1500 ms gives "1500 ms".
std::string DurationText(std::chrono::milliseconds span) {
  const auto ms = span.count();
  return ms % 1000 == 0 ? std::to_string(ms / 1000) + " s" : std::to_string(ms) + " ms";
}

// One TCP connection. Every wait on it ends at the exchange's deadline, counted from the
// connection's making, or at a stop request: a server that answers a byte at a time cannot
// stretch the exchange past the deadline.
class Connection {
 public:
  Connection(const NetworkLimits& limits, std::stop_token stop)
      : deadline_(Clock::now() + limits.deadline), limit_(limits.deadline), stop_(std::move(stop)) {}
  ~Connection() {
    if (fd_ >= 0) ::close(fd_);
  }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  // Name resolution cannot be cut short; the stand-ins' hosts are addresses or local names.
  void Open(const HttpUrl& url) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_NUMERICSERV;
    addrinfo* found = nullptr;
    if (int e = ::getaddrinfo(url.host.c_str(), std::to_string(url.port).c_str(), &hints, &found); e != 0)
      throw Failure{std::string("cannot resolve the host: ") + ::gai_strerror(e)};
    // Frees the address list on every way out, including a Failure thrown from within Connect.
    const std::unique_ptr<addrinfo, decltype(&::freeaddrinfo)> owned(found, ::freeaddrinfo);
    // Reported as it stands only if the list holds no address to try.
    int lastError = ECONNREFUSED;
    for (const addrinfo* a = found; a; a = a->ai_next) {
      // Non-blocking, so that connect, send and recv return at once and all waiting happens in
      // Await, where the deadline and the stop request are watched.
      fd_ = ::socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol);
      if (fd_ < 0) {
        lastError = errno;
        continue;
      }
      // May throw on the deadline or a stop request; fd_ is still set then, and the destructor
      // closes it.
      lastError = Connect(*a);
      if (lastError == 0) return;
      ::close(fd_);
      // Marks the descriptor as gone, so the destructor does not close it a second time when no
      // address answers.
      fd_ = -1;
    }
    throw Failure{"cannot connect: " + SystemError(lastError)};
  }

  void Send(std::string_view data) {
    while (!data.empty()) {
      Await(POLLOUT);
      // The kernel may take only part of the data, hence the loop. MSG_NOSIGNAL turns a write to a
      // closed connection into an error code; without it SIGPIPE would by default end the process.
      const ssize_t sent = ::send(fd_, data.data(), data.size(), MSG_NOSIGNAL);
      if (sent >= 0) {
        data.remove_prefix(static_cast<size_t>(sent));
      } else if (!Transient(errno)) {
        throw Failure{"cannot send: " + SystemError(errno)};
      }
    }
  }

  // Appends what arrives to `into`; false once the server has closed its side.
  bool Receive(std::string& into) {
    char chunk[16 * 1024];
    for (;;) {
      Await(POLLIN);
      const ssize_t got = ::recv(fd_, chunk, sizeof chunk, 0);
      if (got > 0) {
        into.append(chunk, static_cast<size_t>(got));
        return true;
      }
      if (got == 0) return false;
      if (!Transient(errno)) throw Failure{"cannot receive: " + SystemError(errno)};
    }
  }

 private:
  // Errors that mean "try again": the callers loop back through Await, so retries stay bound by
  // the deadline.
  static bool Transient(int error) { return error == EAGAIN || error == EWOULDBLOCK || error == EINTR; }

  // 0 once connected, else the error.
  int Connect(const addrinfo& address) {
    if (::connect(fd_, address.ai_addr, address.ai_addrlen) == 0) return 0;
    if (errno != EINPROGRESS) return errno;
    // The connection attempt goes on in the background. The socket turns writable when it ends,
    // whether it succeeded or failed, and SO_ERROR below tells which.
    Await(POLLOUT);
    int error = 0;
    socklen_t size = sizeof error;
    if (::getsockopt(fd_, SOL_SOCKET, SO_ERROR, &error, &size) != 0) return errno;
    return error;
  }

  // Returns once `events` (or an error the next call reports) are on the socket.
  void Await(short events) {
    for (;;) {
      if (stop_.stop_requested()) throw Failure{"cancelled"};
      // The cast drops fractions, so less than 1 ms left counts as expired. The check below also
      // keeps a negative timeout, which means "wait forever", from reaching poll.
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline_ - Clock::now());
      if (left.count() <= 0) throw Failure{"no complete reply within " + DurationText(limit_)};
      pollfd socket{fd_, events, 0};
      // Waits in slices of at most kStopPoll: with 300 ms left it waits 20 ms and looks again,
      // with 7 ms left it waits 7 ms. A timeout or an interrupting signal goes round the loop.
      const int ready = ::poll(&socket, 1, static_cast<int>(std::min(left, kStopPoll).count()));
      if (ready > 0) return;
      if (ready < 0 && errno != EINTR) throw Failure{"cannot wait for the server: " + SystemError(errno)};
    }
  }

  Clock::time_point deadline_;
  std::chrono::milliseconds limit_;
  std::stop_token stop_;
  int fd_ = -1;
};

struct ReplyHead {
  int status = 0;
  // Unset when the server sends no length; the body then runs until the server closes the
  // connection.
  std::optional<size_t> contentLength;
};

// Header names compare without regard to case. The parameters are unsigned char because
// std::tolower is undefined for negative values.
bool SameLetters(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

std::string_view Trim(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

ReplyHead ParseHead(std::string_view head) {
  const size_t lineEnd = head.find("\r\n");
  const std::string_view statusLine = head.substr(0, lineEnd);
  ReplyHead reply;
  // In "HTTP/1.0 200 OK" the code fills positions 9 to 11, so a usable status line has at least 12
  // characters.
  if (!statusLine.starts_with("HTTP/1.") || statusLine.size() < 12 ||
      std::from_chars(statusLine.data() + 9, statusLine.data() + 12, reply.status).ptr != statusLine.data() + 12)
    throw Failure{"not an HTTP reply"};
  // `at` stands on the line break that ends the previous line, so each header starts two
  // characters later. A reply with a status line alone has no break and skips the loop.
  for (size_t at = lineEnd; at != std::string_view::npos && at < head.size();) {
    const size_t start = at + 2;
    at = head.find("\r\n", start);
    const std::string_view line = head.substr(start, at == std::string_view::npos ? head.npos : at - start);
    const size_t colon = line.find(':');
    if (colon == std::string_view::npos) continue;
    const std::string_view name = line.substr(0, colon);
    const std::string_view value = Trim(line.substr(colon + 1));
    // ReadBody takes bytes as they come, so chunk sizes would end up inside the body.
    if (SameLetters(name, "Transfer-Encoding")) throw Failure{"chunked replies are not supported"};
    if (!SameLetters(name, "Content-Length")) continue;
    size_t length = 0;
    if (std::from_chars(value.data(), value.data() + value.size(), length).ptr != value.data() + value.size() ||
        value.empty())
      throw Failure{"a Content-Length that is not a number"};
    reply.contentLength = length;
  }
  return reply;
}

// Reads up to the blank line after the headers; `buffer` keeps what came after it.
ReplyHead ReadHead(Connection& connection, std::string& buffer) {
  size_t end = 0;
  while ((end = buffer.find("\r\n\r\n")) == std::string::npos) {
    // Checked only while the blank line is missing and before the next read, so the buffer can
    // pass the limit by one chunk at most.
    if (buffer.size() > kMaxHeadBytes) throw Failure{"reply headers longer than " + std::to_string(kMaxHeadBytes)};
    if (!connection.Receive(buffer)) throw Failure{"the reply ended within its headers"};
  }
  const ReplyHead head = ParseHead(std::string_view(buffer).substr(0, end));
  // The 4 bytes are the blank-line marker itself; what remains is the start of the body.
  buffer.erase(0, end + 4);
  return head;
}

std::string ReadBody(Connection& connection, std::string buffer, const ReplyHead& head, size_t maxBytes) {
  const auto tooLarge = [maxBytes] {
    return Failure{"the reply body is larger than " + std::to_string(maxBytes) + " bytes"};
  };
  // Refuses an announced length that is too large before reading further.
  if (head.contentLength && *head.contentLength > maxBytes) throw tooLarge();
  for (;;) {
    if (head.contentLength && buffer.size() >= *head.contentLength) {
      // Drops bytes sent beyond the announced length.
      buffer.resize(*head.contentLength);
      return buffer;
    }
    // Matters when no length was announced. A body of exactly maxBytes passes.
    if (buffer.size() > maxBytes) throw tooLarge();
    if (!connection.Receive(buffer)) {
      // With a length, an early close means a cut-off body: 60 bytes of an announced 100 fail.
      // Without one, the close is the normal end.
      if (head.contentLength) throw Failure{"the reply ended within its body"};
      return buffer;
    }
  }
}

// An HTTP/1.0 request, so that the reply is never chunked and the server closes after it.
std::string Request(std::string_view verb, const HttpUrl& url, std::string_view extraHeaders) {
  // Each line in `extraHeaders` must bring its own line break; the last one here then forms the
  // blank line that ends the headers.
  return std::string(verb) + " " + url.path + " HTTP/1.0\r\nHost: " + url.host + ":" + std::to_string(url.port) +
         "\r\n" + std::string(extraHeaders) + "\r\n";
}

// Sends `request` and reads the reply's head; `rest` keeps the body's first bytes.
ReplyHead Exchange(Connection& connection, const HttpUrl& url, const std::string& request, std::string& rest) {
  connection.Open(url);
  connection.Send(request);
  return ReadHead(connection, rest);
}

}  // namespace

std::string UrlText(const HttpUrl& url) { return "http://" + url.host + ":" + std::to_string(url.port) + url.path; }

HttpReply HttpGet(const HttpUrl& url, const NetworkLimits& limits, std::stop_token stop) {
  try {
    // The deadline runs from here, so time spent resolving the host counts against it.
    Connection connection(limits, std::move(stop));
    std::string rest;
    const ReplyHead head = Exchange(connection, url, Request("GET", url, ""), rest);
    if (head.status != 200) throw Failure{"HTTP status " + std::to_string(head.status)};
    return {ReadBody(connection, std::move(rest), head, limits.maxReplyBytes), ""};
  } catch (const Failure& failure) {
    return {std::nullopt, "GET " + UrlText(url) + ": " + failure.what};
  }
}

std::string HttpPost(const HttpUrl& url, const std::string& body, const std::string& contentType,
                     const NetworkLimits& limits, std::stop_token stop) {
  try {
    Connection connection(limits, std::move(stop));
    const std::string headers =
        "Content-Type: " + contentType + "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n";
    std::string rest;
    const ReplyHead head = Exchange(connection, url, Request("POST", url, headers) + body, rest);
    // Integer division keeps the first digit: 204 gives 2 and passes, 301 gives 3 and fails.
    if (head.status / 100 != 2) throw Failure{"HTTP status " + std::to_string(head.status)};
    return "";
  } catch (const Failure& failure) {
    return "POST " + UrlText(url) + ": " + failure.what;
  }
}

}  // namespace sdk
