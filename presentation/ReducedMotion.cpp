#include "presentation/ReducedMotion.h"

#include "engine/core/Engine.h"
#include "engine/data/Registry.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Toggle.h"

namespace Zelvorn {

namespace {
constexpr const char* kKey = "ReducedMotion";
}  // namespace

bool ReducedMotion::On(engine::Engine& engine) { return engine.StoredPreferences().GetInt(kKey, 0) == 1; }

// Only a stored "on" moves the switch: a switch left off costs no event and no write.
void ReducedMotion::OnFirstFrame() {
  if (motionToggle && On(GetEngine())) motionToggle->SetIsOn(true);
}

void ReducedMotion::StoreChoice() {
  if (!motionToggle || motionToggle->IsOn() == On(GetEngine())) return;
  GetEngine().StoredPreferences().SetInt(kKey, motionToggle->IsOn() ? 1 : 0);
}

void ReducedMotion::Describe(engine::TypeRegistration<ReducedMotion> type) {
  type.Field("motionToggle", &ReducedMotion::motionToggle).Operation("StoreChoice", &ReducedMotion::StoreChoice);
}

}  // namespace Zelvorn
