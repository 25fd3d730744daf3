#pragma once
// An animation controller: named bool flags that the window turns into visuals. Headless, the
// flags are the whole state, and every change is written to the trace as "anim_flag".
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/anim/AnimationFlag.h"
#include "engine/core/Component.h"

namespace engine {

template <class T>
class TypeRegistration;

class AnimationController : public Component {
 public:
  // Its fields and operations as scene files name them.
  static void Describe(TypeRegistration<AnimationController> type);

  // Scene data: the flags the controller starts with, read once on the first use of any flag
  // (later edits of this list are ignored); a name listed twice takes its last value.
  std::vector<AnimationFlag> flags;

  // Sets a flag, creating it when it was never set. A change (a new flag or a new value) is
  // traced and moves Version(); setting the value a flag already has changes nothing.
  void SetFlag(const std::string& name, bool value);
  // The flag's value; false for a flag that was never set.
  bool GetFlag(const std::string& name) const;
  // Every flag known so far, by name. The reference lives as long as the controller.
  const std::map<std::string, bool>& Flags() const;
  // Moves (by one) on every change, starting at 0, so a viewer can tell when to look again.
  uint64_t Version() const { return version_; }

  // Operations for scene hooks: the flag named by the argument set to true / false.
  void SetFlagOn(std::string name) { SetFlag(name, true); }
  void SetFlagOff(std::string name) { SetFlag(name, false); }

 private:
  void TakeStartingFlags() const;

  mutable std::map<std::string, bool> current_;
  mutable bool startingFlagsTaken_ = false;
  uint64_t version_ = 0;
};

}  // namespace engine
