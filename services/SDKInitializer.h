#pragma once
// The start-up component of the service object: keeps that object across scene loads and
// starts every service wrapper on it exactly once per launch, in the order they are attached.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SharedInstances.h"

namespace engine {
template <class T>
class TypeRegistration;
}  // namespace engine

class SDKInitializer : public engine::Component {
 public:
  // Its fields and operations as scene files name them.
  static void Describe(engine::TypeRegistration<SDKInitializer> type);

  // The first live start-up component; empty until one is created, and again once destroyed.
  static engine::Ref<SDKInitializer> Instance() { return engine::SharedInstance<SDKInitializer>::Get(); }

  // The IInitializable components on this object (not its children), in attach order; filled
  // on creation. They live as long as this component.
  std::vector<engine::Ref<engine::Component>> wrappers;

  // A second start-up component removes its whole object (a reloaded scene's copy of the
  // service object); the first registers, keeps its object across loads and collects wrappers.
  void OnCreated() override;
  // Initialize() on each wrapper, in list order.
  void OnFirstFrame() override;

 private:
};
