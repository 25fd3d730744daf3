/*
 * Keeps a controller's flags in a map that is filled from the scene list on first use. Reads and
 * writes both trigger that fill first, so a value set at run time lands on top of the starting
 * ones.
 */
#include "engine/anim/AnimationController.h"

#include "engine/core/Engine.h"
#include "engine/data/Registry.h"

namespace engine {

// Const because the getters call it, which is why the map and the mark are mutable.
void AnimationController::TakeStartingFlags() const {
  if (startingFlagsTaken_) return;
  startingFlagsTaken_ = true;
  for (const AnimationFlag& flag : flags) current_[flag.name] = flag.value;
}

void AnimationController::SetFlag(const std::string& name, bool value) {
  TakeStartingFlags();
  // Leaves an existing flag alone. Setting an unseen flag to false still creates it and moves the
  // version from 0 to 1; repeating that returns early.
  auto [it, created] = current_.try_emplace(name, value);
  if (!created) {
    if (it->second == value) return;
    it->second = value;
  }
  ++version_;
  Engine& engine = GetEngine();
  if (engine.GetTrace().Enabled())
    engine.GetTrace().Record(engine.GetTime().Frame(), "anim_flag",
                             {{"object", Object().Path()}, {"flag", name}, {"value", value}});
}

bool AnimationController::GetFlag(const std::string& name) const {
  TakeStartingFlags();
  auto it = current_.find(name);
  return it != current_.end() && it->second;
}

const std::map<std::string, bool>& AnimationController::Flags() const {
  TakeStartingFlags();
  return current_;
}

void AnimationController::Describe(TypeRegistration<AnimationController> type) {
  type.Field("flags", &AnimationController::flags)
      .Operation("SetFlagOn", &AnimationController::SetFlagOn)
      .Operation("SetFlagOff", &AnimationController::SetFlagOff);
}

}  // namespace engine
