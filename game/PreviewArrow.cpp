/*
 * Forwards a button's cell step, set in scene data, to the shared GameController, which does the
 * steering; without a controller the click is dropped.
 */
#include "game/PreviewArrow.h"

#include "engine/data/Registry.h"
#include "game/GameController.h"

namespace Zelvorn {

void PreviewArrow::Describe(engine::TypeRegistration<PreviewArrow> type) {
  type.Field("stepX", &PreviewArrow::stepX)
      .Field("stepY", &PreviewArrow::stepY)
      .Operation("Steer", &PreviewArrow::Steer);
}

void PreviewArrow::Steer() {
  if (GameController* controller = GameController::Instance()) controller->SteerPreview(stepX, stepY);
}

}  // namespace Zelvorn
