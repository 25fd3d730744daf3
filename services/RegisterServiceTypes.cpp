#include "services/RegisterServiceTypes.h"

#include "engine/data/Registry.h"
#include "services/AnalyticsReporter.h"
#include "services/CloudServicesInitializer.h"
#include "services/MainThreadScheduler.h"
#include "services/SDKInitializer.h"

void RegisterServiceTypes() {
  engine::Registry& registry = engine::TypeRegistry();
  registry.AddComponent<SDKInitializer>("SDKInitializer");
  registry.AddComponent<MainThreadScheduler>("MainThreadScheduler");
  registry.AddComponent<CloudServicesInitializer>("CloudServicesInitializer");
  registry.AddComponent<AnalyticsReporter>("AnalyticsReporter");
}
