#pragma once
// The stand-ins' plain HTTP calls. Both block the calling thread, so they run on worker threads.
#include <optional>
#include <string>
#include <string_view>

#include "sdk/ValueForms.h"

namespace sdk {

// Seconds the calls wait to connect, and then for each read or write.
constexpr int kHttpConnectTimeoutSeconds = 2;
constexpr int kHttpTransferTimeoutSeconds = 5;

struct HttpReply {
  std::optional<std::string> body;  // set for a 200 reply
  std::string error;                // otherwise why not, naming the URL
};

HttpReply HttpGet(const HttpUrl& url);
// Empty on a 2xx reply, otherwise why not, naming the URL.
std::string HttpPost(const HttpUrl& url, const std::string& body, const std::string& contentType);

// "http://host:port/path", for messages.
std::string UrlText(const HttpUrl& url);

}  // namespace sdk
