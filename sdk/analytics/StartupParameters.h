#pragma once
// The analytics service's answer to a request for start-up parameters.
#include <functional>
#include <map>
#include <string>

namespace sdk {

// The identifier under which the service offers the device-ID hash.
inline constexpr const char* kDeviceIdHashParameter = "statbeam_device_id_hash";

struct StartupParameters {
  std::map<std::string, std::string> values;  // requested identifier → text; unknown ones left out
};

struct StartupError {
  std::string reason;
};

// Exactly one of the two is set; both are valid only during the call. Called on a worker thread.
using StartupParametersCallback = std::function<void(const StartupParameters* result, const StartupError* error)>;

}  // namespace sdk
