/*
 * Copies the level's hop interval into the controller once, on the first frame. A later change to
 * cgangeSpeed reaches the controller only through SlowMotion's RestoreSpeed.
 */
#include "game/SppedManage.h"

#include "engine/core/Engine.h"
#include "engine/data/Registry.h"
#include "game/GameController.h"

namespace Zelvorn {

void SppedManage::Describe(engine::TypeRegistration<SppedManage> type) {
  type.Field("cgangeSpeed", &SppedManage::cgangeSpeed);
}

void SppedManage::OnFirstFrame() {
  gameController_ = GetEngine().FindFirstActive<GameController>();
  if (GameController* controller = gameController_.Get()) controller->cubeChangePlaceSpeed = cgangeSpeed;
}

}  // namespace Zelvorn
