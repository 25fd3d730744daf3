#pragma once
// The service wrapper of remote configuration: checks the app-services dependencies, then
// starts the remote configuration store.
#include "engine/core/Component.h"
#include "services/IInitializable.h"

namespace engine {
template <class T>
class TypeRegistration;
}  // namespace engine

class CloudServicesInitializer : public engine::Component, public IInitializable {
 public:
  // Its fields and operations as scene files name them.
  static void Describe(engine::TypeRegistration<CloudServicesInitializer> type);

  // Starts the dependency check and returns at once; an unavailable status is logged as an
  // error and leaves remote configuration unstarted for this launch.
  void Initialize() override;
};
