/*
 * Posts the configured status to the main-thread queue, copying it so the closure needs no
 * instance.
 */
#include "sdk/app_services/AppServices.h"

#include "engine/core/Engine.h"

namespace sdk {

void AppServices::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) const {
  engine::Engine::Current().MainThread().Post([done = std::move(done), status = status_] { done(status); });
}

}  // namespace sdk
