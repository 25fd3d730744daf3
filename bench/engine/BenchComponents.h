#pragma once
// Components the engine benchmarks build objects from, beside the engine's own mesh components.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace bench {

// Has an every-frame hook that does nothing: what the frame loop itself costs per component.
class Idle : public engine::Component {
 public:
  void OnFrame() override {}
};

// Plain values of the kinds game components carry.
class Spinner : public engine::Component {
 public:
  float speed = 0.0f;  // degrees per second
  engine::Vec3 axis{0.0f, 1.0f, 0.0f};
};

// Text, a number and a reference resolved while building.
class Marker : public engine::Component {
 public:
  std::string label;
  int32_t index = 0;
  engine::Ref<engine::SceneObject> anchor;  // empty when unset
};

// Registers the components above and the engine's mesh components; callable any number of times.
void RegisterBenchTypes();

}  // namespace bench
