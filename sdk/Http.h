#pragma once
// The stand-ins' plain HTTP/1.0 calls. Both block the calling thread, so they run on worker
// threads; neither takes longer than the limits' deadline, however slowly the server answers,
// nor longer than one short poll (20 ms) once `stop` is requested.
#include <optional>
#include <stop_token>
#include <string>

#include "sdk/NetworkOptions.h"
#include "sdk/ValueForms.h"

namespace sdk {

struct HttpReply {
  std::optional<std::string> body;  // set for a 200 reply
  std::string error;                // otherwise why not, naming the URL
};

// A body longer than `limits.maxReplyBytes` fails the call.
HttpReply HttpGet(const HttpUrl& url, const NetworkLimits& limits, std::stop_token stop = {});
// Empty on a 2xx reply, otherwise why not, naming the URL. The reply's body is not read.
std::string HttpPost(const HttpUrl& url, const std::string& body, const std::string& contentType,
                     const NetworkLimits& limits, std::stop_token stop = {});

// "http://host:port/path", for messages.
std::string UrlText(const HttpUrl& url);

}  // namespace sdk
