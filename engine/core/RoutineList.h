#pragma once
// The engine's running timed routines, in the order they were started.
#include <cstdint>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

class Component;
class Time;

class RoutineList {
 public:
  explicit RoutineList(const Time& time) : time_(time) {}
  ~RoutineList();
  RoutineList(const RoutineList&) = delete;
  RoutineList& operator=(const RoutineList&) = delete;

  // Runs the routine's first step now; keeps it if it then waits. A routine started on a
  // component that is not active and enabled is dropped without running.
  void Start(Component& owner, Routine routine);
  // Ends every routine of `owner` (a routine may end itself this way while it runs).
  void StopAll(const Component& owner);
  // Phase 6: resumes, in start order, every routine whose wait is over. Routines started during
  // the pass are not resumed in it.
  void ResumeDue();
  size_t Count() const;

 private:
  struct Entry {
    Component* owner;
    Routine::Handle handle;
    bool stopped = false;
  };
  bool Due(const Routine::promise_type& promise) const;
  // Resumes one step; returns false when the routine is over (finished, failed or stopped).
  bool Step(Entry& entry);
  void Compact();

  const Time& time_;
  std::vector<Entry> entries_;
  std::vector<Routine::Handle> running_;              // stack of routines executing right now
  std::vector<Routine::Handle> stoppedWhileRunning_;  // of those, the ones asked to stop
};

}  // namespace engine
