/*
 * Works in two phases: OnCreated claims the single registration and gathers the wrappers, and
 * OnFirstFrame starts them. A duplicate leaves OnCreated before gathering, so its own list gets no
 * entries.
 */
#include "services/SDKInitializer.h"

#include <exception>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/data/Registry.h"
#include "engine/platform/Log.h"
#include "services/IInitializable.h"

void SDKInitializer::OnCreated() {
  if (!engine::SharedInstance<SDKInitializer>::SetIfNone(*this, engine::SharedScope::Launch)) {
    Object().Remove();
    return;
  }
  Object().SurviveSceneLoads();
  for (const auto& component : Object().Components())
    if (dynamic_cast<IInitializable*>(component.get())) wrappers.emplace_back(component.get());
}

void SDKInitializer::OnFirstFrame() {
  for (const engine::Ref<engine::Component>& wrapper : wrappers) {
    // The list holds plain components, so the interface is recovered by a second cast; a null
    // pointer casts to null and is skipped.
    auto* service = dynamic_cast<IInitializable*>(wrapper.Get());
    if (!service) continue;
    // One wrapper that fails to start must not keep the others from starting.
    try {
      service->Initialize();
    } catch (const std::exception& e) {
      engine::LogError(std::string(wrapper->TypeName()) + " failed to start: " + e.what());
    }
  }
}

void SDKInitializer::Describe(engine::TypeRegistration<SDKInitializer>) {}
