#pragma once
// The analytics API key: a secret of the deployment. It prints as "<redacted>" everywhere, so
// that it never reaches a log line, the trace, an error message or an event.
#include <ostream>
#include <string>
#include <string_view>

namespace sdk {

class ApiKey {
 public:
  static constexpr std::string_view kRedacted = "<redacted>";

  ApiKey() = default;  // empty: no key
  explicit ApiKey(std::string key) : key_(std::move(key)) {}

  // The key itself, for the analytics service's own use only; never log or trace it.
  const std::string& Reveal() const { return key_; }
  bool Empty() const { return key_.empty(); }
  bool operator==(const ApiKey&) const = default;

  friend std::ostream& operator<<(std::ostream& out, const ApiKey&) { return out << kRedacted; }

 private:
  std::string key_;
};

}  // namespace sdk
