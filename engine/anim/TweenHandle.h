#pragma once
// A small value that names a tween or sequence and can be asked about it after it has ended.
#include <cstdint>

namespace engine {

class TweenSystem;

class TweenHandle {
 public:
  TweenHandle() = default;  // names nothing: never playing, Kill does nothing
  TweenHandle(TweenSystem& system, uint64_t id) : system_(&system), id_(id) {}

  // Running now: created (a lone tween) or played (a sequence), and neither ended nor killed.
  // A tween inside a sequence plays while its sequence has played and it has not finished.
  bool IsPlaying() const;
  // Ends it at once without its completion; does nothing once it has ended. Killing a tween
  // that sits in a sequence kills the whole sequence.
  void Kill() const;

 private:
  TweenSystem* system_ = nullptr;  // the engine's: a handle is usable while the engine lives
  uint64_t id_ = 0;
};

}  // namespace engine
