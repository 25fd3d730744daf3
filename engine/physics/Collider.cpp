#include "engine/physics/Collider.h"

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsSlots.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

// Normally the disabled hook has taken it out already; an engine torn down without hooks has not.
Collider::~Collider() {
  if (world_) world_->RemoveCollider(*this);
}

void Collider::SetCenter(Vec3 localCenter) {
  center = localCenter;
  ShapeChanged();
}

void Collider::SetIsTrigger(bool trigger) {
  isTrigger = trigger;
  ShapeChanged();
}

Body* Collider::AttachedBody() const { return slot_ && slot_->body ? &slot_->body->body : nullptr; }

void Collider::OnEnabled() { GetEngine().System<PhysicsWorld>().AddCollider(*this); }

void Collider::OnDisabled() {
  if (world_) world_->RemoveCollider(*this);
}

void Collider::ShapeChanged() {
  if (world_) world_->Rebuild(Object());
}

}  // namespace engine
