/*
 * Invokes onFirstScene only while the loader's count of loaded scenes is exactly one, which it no
 * longer is after a reload.
 */
#include "presentation/LaunchOnly.h"

#include "engine/core/Engine.h"
#include "engine/data/Registry.h"
#include "engine/data/SceneLoader.h"

namespace Zelvorn {

void LaunchOnly::OnFirstFrame() {
  if (engine::Scenes(GetEngine()).ScenesLoaded() == 1) onFirstScene.Invoke();
}

void LaunchOnly::Describe(engine::TypeRegistration<LaunchOnly> type) {
  type.Field("onFirstScene", &LaunchOnly::onFirstScene);
}

}  // namespace Zelvorn
