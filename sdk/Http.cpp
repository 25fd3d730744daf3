#include "sdk/Http.h"

#include <httplib.h>

namespace sdk {

namespace {

httplib::Client ClientFor(const HttpUrl& url) {
  httplib::Client client(url.host, url.port);
  client.set_connection_timeout(kHttpConnectTimeoutSeconds);
  client.set_read_timeout(kHttpTransferTimeoutSeconds);
  client.set_write_timeout(kHttpTransferTimeoutSeconds);
  return client;
}

std::string Failure(const std::string& verb, const HttpUrl& url, const httplib::Result& result) {
  const std::string what =
      result ? "HTTP status " + std::to_string(result->status) : httplib::to_string(result.error());
  return verb + " " + UrlText(url) + ": " + what;
}

}  // namespace

std::string UrlText(const HttpUrl& url) { return "http://" + url.host + ":" + std::to_string(url.port) + url.path; }

HttpReply HttpGet(const HttpUrl& url) {
  httplib::Client client = ClientFor(url);
  httplib::Result result = client.Get(url.path);
  if (result && result->status == 200) return {result->body, ""};
  return {std::nullopt, Failure("GET", url, result)};
}

std::string HttpPost(const HttpUrl& url, const std::string& body, const std::string& contentType) {
  httplib::Client client = ClientFor(url);
  httplib::Result result = client.Post(url.path, body, contentType);
  if (result && result->status / 100 == 2) return "";
  return Failure("POST", url, result);
}

}  // namespace sdk
