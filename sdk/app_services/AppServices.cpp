#include "sdk/app_services/AppServices.h"

#include "engine/core/Engine.h"
#include "sdk/StandIns.h"

namespace sdk {

void AppServices::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
  const DependencyStatus status = InstalledSettings().appServices.dependencyStatus;
  engine::Engine::Current().MainThread().Post([done = std::move(done), status] { done(status); });
}

}  // namespace sdk
