/*
 * Starts remote configuration only once the dependency check has reported the services available.
 * The callback captures nothing, so it does not depend on this component still existing when the
 * answer arrives on a later drain.
 */
#include "services/CloudServicesInitializer.h"

#include <string>

#include "engine/data/Registry.h"
#include "engine/platform/Log.h"
#include "sdk/stand_ins/StandIns.h"
#include "services/RemoteConfigStore.h"

void CloudServicesInitializer::Initialize() {
  sdk::StandIns::Current().GetAppServices().CheckAndFixDependencies([](sdk::DependencyStatus status) {
    if (status != sdk::DependencyStatus::Available) {
      engine::LogError("Could not resolve all Nimbrel dependencies: " + std::string(sdk::DependencyStatusName(status)));
      return;
    }
    RemoteConfigStore::Initialize();
  });
}

void CloudServicesInitializer::Describe(engine::TypeRegistration<CloudServicesInitializer>) {}
