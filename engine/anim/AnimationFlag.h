#pragma once
// One named bool flag as scene data writes it: the state an animation controller starts with.
#include <string>

namespace engine {

template <class T>
class TypeRegistration;

struct AnimationFlag {
  // Its fields and operations as scene files name them.
  static void Describe(TypeRegistration<AnimationFlag> type);

  std::string name;    // e.g. "Show"; names are case-sensitive
  bool value = false;  // the flag's starting value
};

}  // namespace engine
