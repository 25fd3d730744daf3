/*
 * Registers the four service components by name with the engine's type registry, passing each
 * registration on to that class's Describe.
 */
#include "services/RegisterServiceTypes.h"

#include "engine/data/Registry.h"
#include "services/AnalyticsReporter.h"
#include "services/CloudServicesInitializer.h"
#include "services/MainThreadScheduler.h"
#include "services/SDKInitializer.h"

void RegisterServiceTypes() {
  engine::Registry& registry = engine::TypeRegistry();
  // The quoted names are separate from the C++ identifiers, so renaming a class does not change
  // them.
  SDKInitializer::Describe(registry.AddComponent<SDKInitializer>("SDKInitializer"));
  MainThreadScheduler::Describe(registry.AddComponent<MainThreadScheduler>("MainThreadScheduler"));
  CloudServicesInitializer::Describe(registry.AddComponent<CloudServicesInitializer>("CloudServicesInitializer"));
  AnalyticsReporter::Describe(registry.AddComponent<AnalyticsReporter>("AnalyticsReporter"));
}
