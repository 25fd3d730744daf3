#pragma once
// Why the shown level-over panel is up: the cause (LossCause.h) read on the panel's first frame
// and kept while it stays, since the explosion that follows moves the cubes it looks at. The
// window and the terminal both say it under the panel's title.
#include <string>

#include "engine/core/Ref.h"

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

namespace zelvorn_app {

class LossCauseMemo {
 public:
  // Call once a frame. "" while no level-over panel is shown.
  const std::string& Update(const engine::Engine& engine);
  // The level-over panel the cause is for; nullptr while none is shown.
  const engine::SceneObject* Panel() const { return panel_.Get(); }

 private:
  engine::Ref<engine::SceneObject> panel_;
  std::string cause_;
};

}  // namespace zelvorn_app
