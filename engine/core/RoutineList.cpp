/*
 * Runs coroutines on behalf of components. Start runs a routine to its first wait, where the
 * awaited object writes the wait into the coroutine's promise; ResumeDue later reads it through
 * Due and steps the routines whose wait is over. A coroutine cannot be destroyed while it
 * executes, so StopAll only marks a running one and the caller of Step destroys it afterwards.
 */
#include "engine/core/RoutineList.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {
// Guards against float noise in accumulated frame time: a wait of 0.1 s at 60 frames per second
// ends on the sixth frame, as a reader of the code expects.
constexpr double kDueSlack = 1e-9;
}  // namespace

void Seconds::await_suspend(Routine::Handle handle) const {
  auto& promise = handle.promise();
  const Time& time = Engine::Current().GetTime();
  promise.wait = Routine::promise_type::Wait::Seconds;
  // An absolute time: Seconds(0.5f) awaited at 2.0 is due at 2.5. A zero or negative wait still
  // lasts until the next frame, because Due checks waitFrame first.
  promise.resumeAt = time.Now() + static_cast<double>(seconds);
  promise.waitFrame = time.Frame();
}

void NextFrame::await_suspend(Routine::Handle handle) const {
  auto& promise = handle.promise();
  promise.wait = Routine::promise_type::Wait::NextFrame;
  promise.waitFrame = Engine::Current().GetTime().Frame();
}

RoutineList::~RoutineList() {
  for (Entry& e : entries_)
    if (e.handle) e.handle.destroy();
}

void RoutineList::Start(Component& owner, Routine routine) {
  Routine::Handle handle = routine.Release();
  if (!owner.IsActiveAndEnabled()) {
    // The coroutine begins suspended, so none of its body has run.
    handle.destroy();
    return;
  }
  entries_.push_back(Entry{&owner, handle});
  // Step gets a copy because a nested Start may reallocate entries_ and leave a reference into it
  // dangling.
  Entry copy = entries_.back();
  const bool alive = Step(copy);
  // Step may have grown the list (nested starts): find the entry again by its handle.
  auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.handle == handle; });
  if (!alive && it != entries_.end()) {
    it->handle.destroy();
    entries_.erase(it);
  }
}

bool RoutineList::Step(Entry& entry) {
  // A stack, since a running routine can start another; StopAll must find the outer ones here too.
  running_.push_back(entry.handle);
  entry.handle.resume();
  running_.pop_back();
  auto& promise = entry.handle.promise();
  if (promise.failure) {
    try {
      std::rethrow_exception(promise.failure);
    } catch (const std::exception& e) {
      LogError(std::string("timed routine failed: ") + e.what());
    } catch (...) {
      LogError("timed routine failed");
    }
    return false;
  }
  // StopAll marked the entry in the list, not the caller's copy, so the stop is passed on through
  // this handle.
  const auto stop = std::find(stoppedWhileRunning_.begin(), stoppedWhileRunning_.end(), entry.handle);
  const bool stopped = stop != stoppedWhileRunning_.end();
  if (stopped) stoppedWhileRunning_.erase(stop);
  return !entry.handle.done() && !stopped;
}

void RoutineList::StopAll(const Component& owner) {
  for (Entry& e : entries_) {
    if (e.owner != &owner || e.stopped) continue;
    e.stopped = true;
    if (std::find(running_.begin(), running_.end(), e.handle) == running_.end()) {
      e.handle.destroy();
      e.handle = nullptr;
    } else {
      stoppedWhileRunning_.push_back(e.handle);  // destroyed once its step returns
    }
  }
  // Compacting during a step would shift the entries that ResumeDue is walking by index.
  if (running_.empty()) Compact();
}

bool RoutineList::Due(const Routine::promise_type& promise) const {
  if (time_.Frame() <= promise.waitFrame) return false;
  switch (promise.wait) {
    case Routine::promise_type::Wait::NextFrame:
      return true;
    case Routine::promise_type::Wait::Seconds:
      return time_.Now() + kDueSlack >= promise.resumeAt;
    case Routine::promise_type::Wait::Started:
      // Reached when a routine is suspended on something other than Seconds or NextFrame; it is
      // never resumed from here.
      return false;
  }
  return false;
}

void RoutineList::ResumeDue() {
  // Routines started during the walk land past this count; Start has already run their first step.
  const size_t count = entries_.size();
  for (size_t i = 0; i < count; ++i) {
    if (entries_[i].stopped || !entries_[i].handle || !Due(entries_[i].handle.promise())) continue;
    Entry copy = entries_[i];
    const bool alive = Step(copy);
    Entry& entry = entries_[i];  // the list may have grown while the routine ran
    if (!alive && entry.handle) {
      entry.handle.destroy();
      entry.handle = nullptr;
      entry.stopped = true;
    }
  }
  Compact();
}

void RoutineList::Compact() {
  entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                [](const Entry& e) {
                                  if (e.stopped && e.handle) return false;  // still running, destroyed later
                                  return e.stopped || !e.handle;
                                }),
                 entries_.end());
}

size_t RoutineList::Count() const {
  return static_cast<size_t>(
      std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.stopped; }));
}

}  // namespace engine
