/*
 * Runs the registration functions of the engine modules, then those of presentation, game,
 * services and ads, in one fixed order. Nothing here guards against a second call, which would run
 * them all again.
 */
#include "app/RegisterTypes.h"

#include "ads/RegisterAdsTypes.h"
#include "engine/anim/AnimTypes.h"
#include "engine/audio/AudioTypes.h"
#include "engine/mesh/MeshTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/ui/UiTypes.h"
#include "game/GameTypes.h"
#include "presentation/PresentationTypes.h"
#include "services/RegisterServiceTypes.h"

namespace zelvorn_app {

void RegisterAllTypes() {
  // Engine types first: game records and components refer to them.
  engine::RegisterPhysicsTypes();
  engine::RegisterAnimTypes();
  engine::RegisterAudioTypes();
  engine::RegisterUiTypes();
  engine::RegisterMeshTypes();
  Zelvorn::RegisterPresentationTypes();
  Zelvorn::RegisterGameTypes();
  RegisterServiceTypes();
  RegisterAdsTypes();
}

}  // namespace zelvorn_app
