/*
 * Passes a component's settings and pushes on to the physics world that simulates it. Enabling
 * adds the body to the world; from then on the setters have its object rebuilt there, while
 * outside the world they only store the value. The slot holds either a bare motion record or a
 * Bullet rigid body, and pushes and velocity reads go to whichever is present.
 */
#include "engine/physics/Body.h"

#include "engine/core/Engine.h"
#include "engine/data/Registry.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsSlots.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

// Normally the disabled hook has taken it out already; an engine torn down without hooks has not.
Body::~Body() {
  if (world_) world_->RemoveBody(*this);
}

void Body::SetMass(float kilograms) {
  mass = kilograms;
  Changed();
}

void Body::SetUseGravity(bool use) {
  useGravity = use;
  Changed();
}

void Body::SetIsKinematic(bool kinematic) {
  isKinematic = kinematic;
  Changed();
}

void Body::Changed() {
  if (world_) world_->Rebuild(Object());
}

void Body::AddExplosionForce(float force, Vec3 center, float radius) {
  if (!slot_ || (slot_->rigid && slot_->rigid->isStaticOrKinematicObject())) return;
  const Vec3 away = GetTransform().Position() - center;
  const float distance = glm::length(away);
  // At distance zero there is no direction, and the division below would fail.
  if (distance <= 0.0f || distance >= radius) return;
  // Force 100, radius 10, distance 4 and a 0.02 s step give 100 * 0.6 * 0.02 = 1.2 newton seconds.
  const float push = force * (1.0f - distance / radius) * world_->FixedStep();
  const btVector3 impulse = ToBullet(away / distance * push);
  if (BareMotion* bare = slot_->bare ? &*slot_->bare : nullptr) {
    bare->velocity += impulse * bare->inverseMass;  // as Bullet's central impulse
    return;
  }
  // Bullet does not move a sleeping body, so it is woken first.
  slot_->rigid->activate(true);
  slot_->rigid->applyCentralImpulse(impulse);
}

Vec3 Body::Velocity() const {
  if (!slot_) return Vec3(0.0f);
  return FromBullet(slot_->bare ? slot_->bare->velocity : slot_->rigid->getLinearVelocity());
}

void Body::OnEnabled() { GetEngine().System<PhysicsWorld>().AddBody(*this); }

void Body::OnDisabled() {
  if (world_) world_->RemoveBody(*this);
}

void Body::Describe(TypeRegistration<Body> type) {
  type.Field("mass", &Body::mass)
      .Field("useGravity", &Body::useGravity)
      .Field("isKinematic", &Body::isKinematic)
      .Field("collidesWithBodies", &Body::collidesWithBodies);
}

}  // namespace engine
