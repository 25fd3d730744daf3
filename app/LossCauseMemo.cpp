/*
 * Reads the cause only when the shown panel differs from the remembered one. Hiding the panel, or
 * having no controller, empties both fields, so the next panel shown is read afresh.
 */
#include "app/LossCauseMemo.h"

#include "app/LossCause.h"
#include "engine/core/SceneObject.h"
#include "game/GameController.h"

namespace zelvorn_app {

const std::string& LossCauseMemo::Update(const engine::Engine& engine) {
  const Zelvorn::GameController* controller = Zelvorn::GameController::Instance();
  engine::SceneObject* panel = controller ? controller->levelOverPanel.Get() : nullptr;
  if (!panel || !panel->ActiveInHierarchy()) {
    panel_.Reset();
    cause_.clear();
  } else if (panel_.Get() != panel) {
    panel_ = panel;
    cause_ = LossCause(engine);
  }
  return cause_;
}

}  // namespace zelvorn_app
