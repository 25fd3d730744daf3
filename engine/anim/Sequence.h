#pragma once
// A sequence: tweens played one after another, with a completion of its own. Made by
// TweenSystem::MakeSequence, which owns it; it waits until Play(). The reference stays valid
// until the sequence has ended; keep a TweenHandle to follow it across frames.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/anim/TweenHandle.h"

namespace engine {

class Transform;
class TweenSystem;

class Sequence {
 public:
  Sequence(const Sequence&) = delete;
  Sequence& operator=(const Sequence&) = delete;

  // Moves `tween` (made by the same system, not started yet and in no other sequence) to the
  // end of this sequence; it starts, from the value its target has then, when the one before
  // it finishes. Anything else is refused with a logged error.
  Sequence& Append(Tween& tween);
  // Runs once after the last tween's own completion; never when killed or a target is destroyed.
  Sequence& OnComplete(std::function<void()> done);
  // Starts it on the system's next step. Playing twice changes nothing.
  Sequence& Play();
  TweenHandle Handle() const { return HandleFor(id_); }

 private:
  friend class Tween;
  friend class TweenSystem;
  // `lone`: the hidden one-tween sequence that plays a tween made on its own; id 0, playing.
  Sequence(TweenSystem& system, uint64_t id, bool lone);
  static std::unique_ptr<Sequence> Lone(TweenSystem& system, std::unique_ptr<Tween> tween);

  TweenHandle HandleFor(uint64_t id) const { return TweenHandle(system_, id); }
  // Advances by `seconds` of scaled time, running completions as tweens finish.
  void Advance(float seconds);
  // Its own id or the id of one of its tweens.
  bool Holds(uint64_t id) const;
  bool IsPlaying(uint64_t id) const;
  // Tweens of `target` that have not finished yet.
  int UnfinishedTweensOf(const Transform& target) const;
  void End() { ended_ = true; }
  bool Ended() const { return ended_; }

  TweenSystem& system_;
  uint64_t id_;
  bool lone_;
  bool playing_;
  bool ended_ = false;
  size_t next_ = 0;  // index of the tween playing now
  std::vector<std::unique_ptr<Tween>> tweens_;
  std::function<void()> onComplete_;
};

}  // namespace engine
