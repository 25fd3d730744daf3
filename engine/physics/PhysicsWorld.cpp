#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/physics/Body.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/BulletWorld.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ObjectPlacement.h"
#include "engine/physics/OverlapScan.h"
#include "engine/physics/PhysicsSlots.h"
#include "engine/physics/RayGrid.h"
#include "engine/physics/RayQuery.h"
#include "engine/physics/ShapeCache.h"
#include "engine/physics/WorldScale.h"

namespace engine {

namespace {

// Rays longer than this are cut here, so that their far end stays a finite point.
constexpr float kLongestRay = 1e6f;

// Pose write-backs make the axes of the world matrix wobble in the last bits; only a real change
// of scale rebuilds the shapes.
bool ScaleChanged(Vec3 before, Vec3 now) {
  const Vec3 difference = glm::abs(now - before);
  const Vec3 tolerance = glm::max(glm::abs(before), Vec3(1.0f)) * 1e-5f;
  return glm::any(glm::greaterThan(difference, tolerance));
}

void InsertBySerial(std::vector<ColliderSlot*>& list, ColliderSlot* slot) {
  auto bySerial = [](const ColliderSlot* a, const ColliderSlot* b) { return a->serial < b->serial; };
  list.insert(std::upper_bound(list.begin(), list.end(), slot, bySerial), slot);
}

}  // namespace

PhysicsWorld::PhysicsWorld(Engine& engine)
    : engine_(engine),
      bullet_(std::make_unique<BulletWorld>(ToBullet(kGravity))),
      rayGrid_(std::make_unique<RayGrid>()),
      shapes_(std::make_unique<ShapeCache>()) {}

PhysicsWorld::~PhysicsWorld() {
  for (auto& [object, slots] : byObject_) TearDown(*bullet_, slots);
  for (auto& [serial, slot] : colliders_) {
    slot->collider.world_ = nullptr;
    slot->collider.slot_ = nullptr;
  }
  for (auto& [serial, slot] : bodies_) {
    slot->body.world_ = nullptr;
    slot->body.slot_ = nullptr;
  }
}

// --- Colliders and bodies entering and leaving ---

void PhysicsWorld::AddCollider(Collider& collider) {
  if (collider.world_) return;
  if (collider.serial_ == 0) collider.serial_ = nextSerial_++;
  auto slot = std::make_unique<ColliderSlot>(collider, collider.Object(), collider.serial_);
  ObjectSlots& slots = byObject_[&collider.Object()];
  TearDown(*bullet_, slots);
  InsertBySerial(slots.colliders, slot.get());
  collider.world_ = this;
  collider.slot_ = slot.get();
  colliders_.emplace(collider.serial_, std::move(slot));
  BuildSlots(slots);
}

void PhysicsWorld::RemoveCollider(Collider& collider) {
  ObjectSlots& slots = byObject_.at(&collider.Object());
  TearDown(*bullet_, slots);
  rayGrid_->Remove(*collider.slot_);
  std::erase(slots.colliders, collider.slot_);
  colliders_.erase(collider.serial_);
  triggers_.erase(collider.serial_);
  overlaps_.Forget(collider.serial_);
  collider.world_ = nullptr;
  collider.slot_ = nullptr;
  if (slots.colliders.empty() && !slots.body)
    byObject_.erase(&collider.Object());
  else
    BuildSlots(slots);
}

void PhysicsWorld::AddBody(Body& body) {
  if (body.world_) return;
  ObjectSlots& slots = byObject_[&body.Object()];
  if (slots.body) return;  // one body per object: a second one stays out of the world
  if (body.serial_ == 0) body.serial_ = nextSerial_++;
  auto slot = std::make_unique<BodySlot>(body, body.Object(), body.serial_);
  BodySlot& made = *slot;
  body.world_ = this;
  body.slot_ = &made;
  bodies_.emplace(body.serial_, std::move(slot));
  if (TakeOffBare(*bullet_, slots, made)) return;
  TearDown(*bullet_, slots);  // the fixed objects it replaces go first
  slots.body = &made;
  BuildSlots(slots);
}

void PhysicsWorld::RemoveBody(Body& body) {
  ObjectSlots& slots = byObject_.at(&body.Object());
  TearDown(*bullet_, slots);
  slots.body = nullptr;
  bodies_.erase(body.serial_);
  body.world_ = nullptr;
  body.slot_ = nullptr;
  if (slots.colliders.empty())
    byObject_.erase(&body.Object());
  else
    BuildSlots(slots);
}

void PhysicsWorld::Rebuild(const SceneObject& object) {
  ObjectSlots& slots = byObject_.at(&object);
  TearDown(*bullet_, slots);
  ForgetShapes(slots);
  BuildSlots(slots);
}

// The overlap scan starts from the triggers alone, so the world keeps them apart from the
// thousands of solid colliders; whether a collider is one is known only once it is built.
void PhysicsWorld::BuildSlots(ObjectSlots& slots) {
  Build(*bullet_, *rayGrid_, *shapes_, slots);
  for (ColliderSlot* slot : slots.colliders)
    if (slot->own && slot->collider.IsTrigger())
      triggers_[slot->serial] = slot;
    else
      triggers_.erase(slot->serial);
}

// --- Stepping ---

void PhysicsWorld::PhysicsPhase(float scaledDelta) {
  const double now = engine_.GetTime().Now();
  std::erase_if(debugLines_, [now](const DebugLine& line) { return line.expiresAt < now; });
  owedTime_ = std::min(owedTime_ + scaledDelta, double(kMaxStepsPerFrame) * fixedStep_);
  while (owedTime_ >= fixedStep_) {
    owedTime_ -= fixedStep_;
    Step();
  }
}

void PhysicsWorld::SetFixedStep(float seconds) {
  if (seconds > 0.0f) fixedStep_ = seconds;
}

void PhysicsWorld::Step() {
  CarryMovedObjects();
  bullet_->Step(fixedStep_, [this](BodySlot& body) { Land(*bullet_, body); });
  // Only the write-back moved anything since the carry, and it synced what it moved.
  if (WriteBackBodies())
    CarryMovedObjects();
  else
    carriedClock_ = Transform::ChangeClock();
  ReportNewOverlaps();
}

void PhysicsWorld::CarryMovedObjects() {
  if (Transform::ChangeClock() == carriedClock_) return;  // nothing moved (layer changes move the clock too)
  for (const auto& root : engine_.Roots()) CarryMovedColliders(*root, false);
  for (auto& [serial, slot] : bodies_)
    if (slot->object.GetTransform().LastChange() != slot->syncedStamp) Carry(*bullet_, *rayGrid_, *slot);
  carriedClock_ = Transform::ChangeClock();
}

// Walks only the subtrees in which a transform changed since the last carry: a level's thousands
// of fixed cubes under an unmoved spawner cost one look at the spawner.
void PhysicsWorld::CarryMovedColliders(SceneObject& object, bool ancestorMoved) {
  const Transform& transform = object.GetTransform();
  const bool moved = ancestorMoved || transform.OwnChange() > carriedClock_;
  if (moved)
    if (auto found = byObject_.find(&object); found != byObject_.end())
      for (ColliderSlot* slot : found->second.colliders) {
        const uint64_t stamp = transform.LastChange();
        if (stamp == slot->syncedStamp && object.Layer() == slot->syncedLayer) continue;
        if (object.Layer() != slot->syncedLayer ||
            ScaleChanged(slot->syncedScale, WorldScale(transform.LocalToWorld())))
          Rebuild(object);  // resyncs every collider of the object
        else if (slot->own)
          Carry(*bullet_, *rayGrid_, *slot);
        else
          slot->syncedStamp = stamp;  // a part of a body: the body carries it
      }
  if (moved) {
    for (const auto& child : object.Children()) CarryMovedColliders(*child, true);
    object.GetTransform().ForgetTouchedChildren();
  } else if (transform.DescendantChange() > carriedClock_) {
    object.GetTransform().ForEachTouchedChild([this](Transform& child) { CarryMovedColliders(child.Object(), false); });
  }
}

bool PhysicsWorld::WriteBackBodies() {
  bool withChildren = false;
  for (auto& [serial, slot] : bodies_) {
    const btTransform* moved = slot->bare ? &slot->bare->pose : nullptr;
    if (!moved) {
      btRigidBody& rigid = *slot->rigid;
      if (rigid.isStaticOrKinematicObject() || !rigid.isActive()) continue;
      moved = &rigid.getWorldTransform();
    }
    // Paired at once with what it reached, for this step's trigger overlaps.
    if (slot->bare || bullet_->Flies(*slot->rigid))
      flownOffGrid_ = true;
    else
      Moved(*bullet_, *rayGrid_, *slot);
    const btTransform& pose = *moved;
    Transform& transform = slot->object.GetTransform();
    transform.SetPositionAndRotation(FromBullet(pose.getOrigin()), FromBullet(pose.getRotation()));
    slot->syncedStamp = transform.LastChange();
    withChildren = withChildren || !slot->object.Children().empty();
  }
  // A body's triggers are ghosts of their own, on its object: they follow it here.
  for (auto& [serial, trigger] : triggers_)
    if (trigger->body && trigger->object.GetTransform().LastChange() != trigger->syncedStamp)
      Carry(*bullet_, *rayGrid_, *trigger);
  return withChildren;
}

void PhysicsWorld::PlaceFlownDebrisInRayGrid() {
  for (const DebrisFlight::Flown& flown : bullet_->FlownDebris()) Moved(*bullet_, *rayGrid_, *BodySlotOf(*flown.body));
  for (BodySlot* bare : bullet_->BareDebris()) Moved(*bullet_, *rayGrid_, *bare);
  flownOffGrid_ = false;
}

// --- Trigger contacts ---

void PhysicsWorld::ReportNewOverlaps() {
  const std::vector<ColliderPair> fresh = overlaps_.TakeNew(overlapScan_.Scan(*bullet_, triggers_, kOverlapDepth));
  // Hooks may add, move and remove colliders: hold the pairs by reference, not by slot.
  std::vector<std::pair<Ref<Collider>, Ref<Collider>>> reports;
  reports.reserve(fresh.size());
  for (const auto& [a, b] : fresh) reports.emplace_back(&colliders_.at(a)->collider, &colliders_.at(b)->collider);
  for (const auto& [a, b] : reports) {
    if (!a || !b) continue;
    if (engine_.GetTrace().Enabled())
      engine_.GetTrace().Record(engine_.GetTime().Frame(), "contact",
                                {{"a", a->Object().Path()}, {"b", b->Object().Path()}});
    Deliver(*a, *b);
    if (a && b) Deliver(*b, *a);
  }
}

void PhysicsWorld::Deliver(Collider& receiver, Collider& other) {
  const Ref<Collider> keptOther(other);
  const SceneObject& object = receiver.Object();
  // Components attached by these hooks hear of the next contact, not of this one.
  const size_t count = object.Components().size();
  for (size_t i = 0; i < count && keptOther; ++i)
    if (Component& component = *object.Components()[i]; component.IsActiveAndEnabled())
      component.OnTriggerContact(*keptOther.Get());
}

// --- Queries and debug lines ---

std::optional<RayHit> PhysicsWorld::RayCast(Vec3 origin, Vec3 direction, float maxDistance, uint32_t layerMask) {
  const float length = glm::length(direction);
  if (!(length > 0.0f) || !(maxDistance > 0.0f)) return std::nullopt;
  if (Transform::ChangeClock() != carriedClock_) CarryMovedObjects();
  if (flownOffGrid_) PlaceFlownDebrisInRayGrid();
  return NearestRayHit(*rayGrid_, origin, direction / length, std::min(maxDistance, kLongestRay), layerMask);
}

void PhysicsWorld::DrawDebugLine(Vec3 from, Vec3 to, Color color, float seconds) {
  debugLines_.push_back(DebugLine{from, to, color, engine_.GetTime().Now() + seconds});
}

void PhysicsWorld::SceneUnloading() { debugLines_.clear(); }

}  // namespace engine
