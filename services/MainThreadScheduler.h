#pragma once
// Runs parameterless actions on the main thread after a delay counted down in scaled frame
// time, also while an ad holds game time (Time::ServiceDelta). One scheduler is registered at a time; it lives as long
// as its scene object.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SharedInstances.h"
#include "services/ScheduledJob.h"

namespace engine {
template <class T>
class TypeRegistration;
}  // namespace engine

class MainThreadScheduler : public engine::Component {
 public:
  // Its fields and operations as scene files name them.
  static void Describe(engine::TypeRegistration<MainThreadScheduler> type);

  // Runs `action` once `delay` seconds of scaled time have passed (0 or less: at the next
  // pass). Does nothing without a live registered scheduler. Main thread only.
  static void Schedule(std::function<void()> action, float delay);

  // Jobs waiting to run: for soak runs and tests that check nothing piles up.
  size_t PendingJobCount() const { return pendingJobs.size(); }

  // The registered scheduler; empty until one is created, and again once it is destroyed.
  static engine::Ref<MainThreadScheduler> Instance() { return engine::SharedInstance<MainThreadScheduler>::Get(); }

  // Registers this scheduler unless a live one is registered already.
  void OnCreated() override;
  // The pass: every job is counted down once, from the newest to the oldest, and a due job is
  // removed before its action runs; jobs scheduled meanwhile wait for the next pass.
  void OnFrame() override;

 private:
  std::vector<ScheduledJob> pendingJobs;  // in the order of scheduling
};
