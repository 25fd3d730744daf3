#pragma once
// One praise state of EncouragingText: the texts for one hit count and their colour.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
template <class T>
class TypeRegistration;
}  // namespace engine

namespace Zelvorn {

struct TextState {
  // Its fields and operations as scene files name them.
  static void Describe(engine::TypeRegistration<TextState> type);

  std::vector<std::string> texts;  // alternatives, one drawn at random; at least one
  engine::Color color;             // given to the label
  float min = 0.0f;                // kept for level authors; the selection does not read it
};

}  // namespace Zelvorn
