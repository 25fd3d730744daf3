/*
 * Checks the written form of identifiers and URLs by length and characters alone, and splits a URL
 * into the host, port and path that a connection needs. Nothing is looked up.
 */
#include "sdk/ValueForms.h"

#include <cctype>
#include <charconv>

namespace sdk {

namespace {

// The cast is needed because the <cctype> functions are undefined for negative char values.
bool IsHexDigit(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

bool IsHostCharacter(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '.' || c == '-' || c == '_';
}

// Refuses spaces and control characters, which would break the request line the path is copied
// into.
bool IsPathCharacter(char c) { return std::isgraph(static_cast<unsigned char>(c)) != 0; }

}  // namespace

bool IsUuid(std::string_view text) {
  if (text.size() != 36) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    // Splits the text into groups of 8, 4, 4, 4 and 12 digits, in either letter case.
    const bool dashHere = i == 8 || i == 13 || i == 18 || i == 23;
    if (dashHere ? text[i] != '-' : !IsHexDigit(text[i])) return false;
  }
  return true;
}

bool IsAdUnitId(std::string_view text) {
  if (text.size() != 16) return false;
  for (char c : text)
    if (!std::isdigit(static_cast<unsigned char>(c)) && (c < 'a' || c > 'f')) return false;
  return true;
}

std::optional<HttpUrl> ParseHttpUrl(std::string_view text) {
  constexpr std::string_view scheme = "http://";
  if (!text.starts_with(scheme)) return std::nullopt;
  text.remove_prefix(scheme.size());
  HttpUrl url;
  // Without a slash the rest is all authority, and url.path keeps its default.
  const size_t pathStart = text.find('/');
  std::string_view authority = text.substr(0, pathStart);
  if (pathStart != std::string_view::npos) {
    std::string_view path = text.substr(pathStart);
    for (char c : path)
      if (!IsPathCharacter(c)) return std::nullopt;
    url.path = std::string(path);
  }
  // "localhost:8080/x" gives host "localhost", port 8080 and path "/x"; without a colon the port
  // keeps its default.
  if (const size_t colon = authority.find(':'); colon != std::string_view::npos) {
    const std::string_view port = authority.substr(colon + 1);
    auto [end, error] = std::from_chars(port.data(), port.data() + port.size(), url.port);
    // The digits must fill the whole port: "", "80a", "0" and "70000" are all refused.
    if (port.empty() || error != std::errc() || end != port.data() + port.size() || url.port < 1 || url.port > 65535)
      return std::nullopt;
    authority = authority.substr(0, colon);
  }
  if (authority.empty()) return std::nullopt;
  for (char c : authority)
    if (!IsHostCharacter(c)) return std::nullopt;
  url.host = std::string(authority);
  return url;
}

}  // namespace sdk
