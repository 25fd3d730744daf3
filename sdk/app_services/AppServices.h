#pragma once
// The app-services stand-in's entry point: the dependency check.
#include <functional>

#include "sdk/app_services/DependencyStatus.h"

namespace sdk {

class AppServices {
 public:
  // Checks, and where it can fixes, the service's dependencies. `done` runs on the main thread
  // at the engine's next main-thread drain, with the status the deployment settings give
  // (available by default).
  static void CheckAndFixDependencies(std::function<void(DependencyStatus)> done);
};

}  // namespace sdk
