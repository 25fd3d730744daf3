#pragma once
// Deferred calls: a component's own operation, called by name or directly after a delay of scaled
// time.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Component;
class SceneObject;
class Time;

class DeferredCalls {
 public:
  explicit DeferredCalls(const Time& time) : time_(time) {}

  // The call runs in the routine phase of the first later frame in which the delay has passed,
  // as long as the component still exists (deactivation does not cancel it).
  void Schedule(Component& component, std::string operation, float delaySeconds);
  // The same for a direct call; `call` may use the component freely, it runs only while it exists.
  void Schedule(Component& component, std::function<void()> call, float delaySeconds);
  // Removal of `object` requested once `delaySeconds` have passed.
  void ScheduleRemoval(SceneObject& object, float delaySeconds);
  // Phase 6: runs what is due, in the order it was scheduled.
  void RunDue();

 private:
  struct Call {
    Ref<Component> component;
    Ref<SceneObject> removal;  // set instead of component for a timed removal
    std::string operation;     // by name, when `direct` is empty
    std::function<void()> direct;
    double dueAt;
    uint64_t frame;
  };
  const Time& time_;
  std::vector<Call> calls_;
};

}  // namespace engine
