#pragma once
// Removes its own object a fixed time after its first frame (effects, spent praise texts).
#include "engine/core/Component.h"

namespace Zelvorn {

class DestroyAfter : public engine::Component {
 public:
  float destroyTime = 0.0f;  // seconds of scaled time

  void OnFirstFrame() override;
};

}  // namespace Zelvorn
