#pragma once
// One named bool flag as scene data writes it: the state an animation controller starts with.
#include <string>

namespace engine {

struct AnimationFlag {
  std::string name;    // e.g. "Show"; names are case-sensitive
  bool value = false;  // the flag's starting value
};

}  // namespace engine
