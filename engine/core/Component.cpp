/*
 * Carries out a component's requests by reaching the engine through the object that owns it.
 * Routines and delayed calls are handed over together with the component they belong to, while a
 * change of the enabled flag reaches the engine only if the object is live and active.
 */
#include "engine/core/Component.h"

#include "engine/core/DeferredCalls.h"
#include "engine/core/Engine.h"
#include "engine/core/RoutineList.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeInfo.h"

namespace engine {

Component::~Component() = default;

Transform& Component::GetTransform() const { return owner_->GetTransform(); }

Engine& Component::GetEngine() const { return owner_->GetEngine(); }

std::string_view Component::TypeName() const { return type_ ? std::string_view(type_->name) : std::string_view(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // The new flag is kept even when nothing more happens here. The null test comes first because
  // GetEngine follows owner_ without checking it.
  if (!owner_ || !owner_->IsLive() || !owner_->ActiveInHierarchy()) return;
  if (enabled)
    GetEngine().ActivateComponent(*this);
  else
    GetEngine().DeactivateComponent(*this);
}

bool Component::IsActiveAndEnabled() const {
  return enabled_ && owner_ && owner_->IsLive() && owner_->ActiveInHierarchy() && !owner_->RemovalPending();
}

void Component::StartRoutine(Routine routine) { GetEngine().Routines().Start(*this, std::move(routine)); }

void Component::StopAllRoutines() { GetEngine().Routines().StopAll(*this); }

void Component::CallLater(std::string operation, float delaySeconds) {
  GetEngine().Deferred().Schedule(*this, std::move(operation), delaySeconds);
}

void Component::ScheduleCall(std::function<void()> call, float delaySeconds) {
  GetEngine().Deferred().Schedule(*this, std::move(call), delaySeconds);
}

}  // namespace engine
