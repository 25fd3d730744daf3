#pragma once
// Removes its own object a fixed time after its first frame (effects, spent praise texts).
#include "engine/core/Component.h"

namespace engine {
template <class T>
class TypeRegistration;
}  // namespace engine

namespace Zelvorn {

class DestroyAfter : public engine::Component {
 public:
  // Its fields and operations as scene files name them.
  static void Describe(engine::TypeRegistration<DestroyAfter> type);

  float destroyTime = 0.0f;  // seconds of scaled time

  void OnFirstFrame() override;
};

}  // namespace Zelvorn
