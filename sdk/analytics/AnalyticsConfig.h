#pragma once
// What the analytics service is activated with: the API key; every other option keeps the
// service's default.
#include "sdk/ApiKey.h"

namespace sdk {

class AnalyticsConfig {
 public:
  explicit AnalyticsConfig(ApiKey apiKey) : apiKey_(std::move(apiKey)) {}
  const ApiKey& Key() const { return apiKey_; }

 private:
  ApiKey apiKey_;
};

}  // namespace sdk
