#include "engine/physics/OverlapScan.h"

#include <BulletCollision/CollisionDispatch/btGhostObject.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>
#include <iterator>
#include <optional>

#include "engine/physics/BoxPairBounds.h"
#include "engine/physics/BulletWorld.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSlots.h"
#include "engine/physics/SphereBoxBounds.h"

namespace engine {

namespace {

// The deepest contact found with each part of `other`: part -1 is a plain shape, part i the
// i-th child of a body's compound.
struct DeepestContacts : btCollisionWorld::ContactResultCallback {
  explicit DeepestContacts(const btCollisionObject& other) : other(other) {}

  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int indexA,
                           const btCollisionObjectWrapper*, int, int indexB) override {
    const int part = a->getCollisionObject() == &other ? indexA : indexB;
    auto it = std::find_if(parts.begin(), parts.end(), [part](const auto& entry) { return entry.first == part; });
    if (it == parts.end())
      parts.emplace_back(part, point.getDistance());
    else
      it->second = std::min(it->second, point.getDistance());
    return 0;
  }

  const btCollisionObject& other;
  std::vector<std::pair<int, btScalar>> parts;
};

ColliderPair Ordered(uint64_t a, uint64_t b) { return a < b ? ColliderPair(a, b) : ColliderPair(b, a); }

// Whether two plain colliders go into each other deeper than `depth`, where that is certain
// without Bullet: boxes against boxes, spheres against boxes.
std::optional<bool> CertainAnswer(const btCollisionObject& a, const btCollisionObject& b, float depth) {
  const btCollisionShape& shapeA = *a.getCollisionShape();
  const btCollisionShape& shapeB = *b.getCollisionShape();
  const int kindA = shapeA.getShapeType(), kindB = shapeB.getShapeType();
  if (kindA == BOX_SHAPE_PROXYTYPE && kindB == BOX_SHAPE_PROXYTYPE)
    return BoxesInterpenetrate(static_cast<const btBoxShape&>(shapeA), a.getWorldTransform(),
                               static_cast<const btBoxShape&>(shapeB), b.getWorldTransform(), depth);
  if (kindA == SPHERE_SHAPE_PROXYTYPE && kindB == BOX_SHAPE_PROXYTYPE)
    return SphereAndBoxInterpenetrate(static_cast<const btSphereShape&>(shapeA), a.getWorldTransform(),
                                      static_cast<const btBoxShape&>(shapeB), b.getWorldTransform(), depth);
  if (kindA == BOX_SHAPE_PROXYTYPE && kindB == SPHERE_SHAPE_PROXYTYPE)
    return SphereAndBoxInterpenetrate(static_cast<const btSphereShape&>(shapeB), b.getWorldTransform(),
                                      static_cast<const btBoxShape&>(shapeA), a.getWorldTransform(), depth);
  return std::nullopt;
}

// The exact test of one pair: appends to `overlaps` the collider pairs of `ghost` (serial
// `serial`) and `other` that go into each other deeper than `depth`.
void TestPair(BulletWorld& bullet, btGhostObject& ghost, uint64_t serial, btCollisionObject& other, float depth,
              std::vector<ColliderPair>& overlaps) {
  const ColliderSlot* plain = ColliderSlotOf(other);
  if (plain) {
    // Most pairs are answered for certain without Bullet's closest-points search: a spinning
    // pickup among its neighbours, the gold magnet's sphere against the boxes around it.
    if (const std::optional<bool> certain = CertainAnswer(ghost, other, depth)) {
      if (*certain) overlaps.push_back(Ordered(serial, plain->serial));
      return;
    }
  }
  DeepestContacts contacts(other);
  bullet.World().contactPairTest(&ghost, &other, contacts);
  for (const auto& [part, distance] : contacts.parts) {
    if (distance >= -depth) continue;
    if (plain) {
      overlaps.push_back(Ordered(serial, plain->serial));
    } else if (const BodySlot* body = BodySlotOf(other); body && part >= 0 && part < int(body->solids.size())) {
      overlaps.push_back(Ordered(serial, body->solids[size_t(part)]->serial));
    }
  }
}

bool SamePose(const btTransform& a, const btTransform& b) {
  return a.getOrigin() == b.getOrigin() && a.getBasis() == b.getBasis();
}

}  // namespace

void OverlapScan::Answers::Clear() {
  answers.clear();
  overlaps.clear();
  byKey.clear();
}

const OverlapScan::Answer* OverlapScan::Answers::Find(const Key& key) const {
  // The last entry of the key: a pair measured twice in one scan keeps its later answer.
  auto after = std::upper_bound(byKey.begin(), byKey.end(), key,
                                [](const Key& wanted, const auto& entry) { return wanted < entry.first; });
  if (after == byKey.begin() || std::prev(after)->first != key) return nullptr;
  return &answers[std::prev(after)->second];
}

void OverlapScan::Measure(BulletWorld& bullet, float depth, btGhostObject& ghost, const ColliderSlot& trigger,
                          btCollisionObject& other) {
  const ColliderSlot* plain = ColliderSlotOf(other);
  const BodySlot* body = plain ? nullptr : BodySlotOf(other);
  Answer answer{{trigger.serial, plain ? plain->serial : body->serial},
                ghost.getWorldTransform(),
                other.getWorldTransform(),
                trigger.shapeIdentity,
                plain ? plain->shapeIdentity : body->compoundIdentity};
  answer.firstOverlap = static_cast<uint32_t>(next_.overlaps.size());
  const Answer* known = last_.Find(answer.key);
  if (known && known->triggerShape == answer.triggerShape && known->otherShape == answer.otherShape &&
      SamePose(known->triggerPose, answer.triggerPose) && SamePose(known->otherPose, answer.otherPose)) {
    const auto first = last_.overlaps.begin() + known->firstOverlap;
    next_.overlaps.insert(next_.overlaps.end(), first, first + known->overlapCount);
  } else {
    TestPair(bullet, ghost, trigger.serial, other, depth, next_.overlaps);
  }
  answer.overlapCount = static_cast<uint32_t>(next_.overlaps.size()) - answer.firstOverlap;
  found_.insert(found_.end(), next_.overlaps.begin() + answer.firstOverlap, next_.overlaps.end());
  next_.byKey.emplace_back(answer.key, static_cast<uint32_t>(next_.answers.size()));
  next_.answers.push_back(answer);
}

std::vector<ColliderPair>& OverlapScan::Scan(BulletWorld& bullet, const std::map<uint64_t, ColliderSlot*>& triggers,
                                             float depth) {
  found_.clear();
  next_.Clear();
  for (const auto& [serial, trigger] : triggers) {
    auto* ghost = btGhostObject::upcast(trigger->own.get());
    if (!ghost) continue;
    for (int i = 0; i < ghost->getNumOverlappingObjects(); ++i) {
      btCollisionObject& other = *ghost->getOverlappingObject(i);
      const ColliderSlot* plain = ColliderSlotOf(other);
      // Two triggers see each other: measure the pair once, from the older one.
      if (plain && plain->collider.IsTrigger() && plain->serial < serial) continue;
      if (plain || BodySlotOf(other)) Measure(bullet, depth, *ghost, *trigger, other);
    }
  }
  for (const auto& [trigger, debris] : bullet.FlownDebrisAtTriggers())
    if (auto* ghost = btGhostObject::upcast(trigger)) Measure(bullet, depth, *ghost, *ColliderSlotOf(*ghost), *debris);
  // By key, then by place: of a key met twice the later answer comes last.
  std::sort(next_.byKey.begin(), next_.byKey.end());
  std::swap(last_, next_);
  return found_;
}

}  // namespace engine
