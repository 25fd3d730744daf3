#pragma once
// A service wrapper that SDKInitializer starts once per launch, before the service object's
// first frame.
class IInitializable {
 public:
  virtual ~IInitializable() = default;
  // Only starts the service; results arrive later through the service's own callbacks.
  virtual void Initialize() = 0;
};
