/*
 * Switches slow motion on and off by flagging the panel's animation and writing the hop interval
 * straight into the GameController. SlowDown saves nothing: RestoreSpeed takes the normal interval
 * from the speed manager, so repeating either call is harmless. No timer runs here, so the caller
 * has to end the effect with RestoreSpeed.
 */
#include "game/SlowMotion.h"

#include "engine/anim/AnimationController.h"
#include "engine/core/ComponentTrace.h"
#include "engine/core/Engine.h"
#include "engine/core/Trace.h"
#include "engine/data/Registry.h"
#include "game/GameController.h"
#include "game/SppedManage.h"

namespace Zelvorn {

namespace {
constexpr float kSlowHopSeconds = 1.2f;
// What a level without a speed manager restores: the game's usual hop interval.
constexpr float kUsualHopSeconds = 0.7f;
}  // namespace

void SlowMotion::Describe(engine::TypeRegistration<SlowMotion> type) {
  type.Required("slowMousenPanel", &SlowMotion::slowMousenPanel)
      .Field("gameController", &SlowMotion::gameController)
      .Field("SppedManage", &SlowMotion::SppedManage)
      .Operation("SlowDown", &SlowMotion::SlowDown)
      .Operation("RestoreSpeed", &SlowMotion::RestoreSpeed);
}

// The lookup replaces any reference that scene data gave for SppedManage.
void SlowMotion::OnFirstFrame() { SppedManage = GetEngine().FindFirstActive<Zelvorn::SppedManage>(); }

void SlowMotion::SlowDown() {
  slowMousenPanel->SetFlag("SlowMotion", true);
  if (GameController* controller = gameController.Get()) SetHopInterval(*controller, kSlowHopSeconds);
}

void SlowMotion::RestoreSpeed() {
  slowMousenPanel->SetFlag("SlowMotion", false);
  // cgangeSpeed is read at this moment, so a value changed during slow motion applies from here
  // on. The panel flag is cleared even when no controller is set.
  if (GameController* controller = gameController.Get())
    SetHopInterval(*controller, SppedManage ? SppedManage->cgangeSpeed : kUsualHopSeconds);
}

void SlowMotion::SetHopInterval(GameController& controller, float seconds) {
  controller.cubeChangePlaceSpeed = seconds;
  engine::TraceComponentEvent(*this, "hop_interval", [&] {
    return nlohmann::ordered_json{{"seconds", engine::TraceNumber(seconds)}};
  });
}

}  // namespace Zelvorn
