#pragma once
// The app-services stand-in's entry point: the dependency check.
#include <functional>

#include "sdk/DependencyStatus.h"

namespace sdk {

class AppServices {
 public:
  // Reports `status` (the deployment settings' word, available by default) from every check.
  explicit AppServices(DependencyStatus status) : status_(status) {}

  // Checks, and where it can fixes, the service's dependencies. `done` runs on the main thread
  // at the engine's next main-thread drain.
  void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) const;

 private:
  DependencyStatus status_;
};

}  // namespace sdk
