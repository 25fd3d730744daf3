#pragma once
// The text forms the deployment settings accept.
#include <optional>
#include <string>
#include <string_view>

namespace sdk {

// 8-4-4-4-12 hexadecimal digits (either case) separated by '-', 36 characters in all.
bool IsUuid(std::string_view text);

// Exactly 16 lower-case hexadecimal digits: the form of an ad unit identifier.
bool IsAdUnitId(std::string_view text);

// "http://host[:port][/path]": the only URLs the stand-ins speak to (no TLS).
struct HttpUrl {
  std::string host;        // letters, digits, '.', '-', '_'; never empty
  int port = 80;           // 1..65535
  std::string path = "/";  // starts with '/', no white space
};
std::optional<HttpUrl> ParseHttpUrl(std::string_view text);

}  // namespace sdk
