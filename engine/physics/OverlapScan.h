#pragma once
// Internal to the physics module: which trigger pairs interpenetrate right now.
#include <LinearMath/btTransform.h>

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/physics/OverlapTracker.h"

class btCollisionObject;
class btGhostObject;

namespace engine {

class BulletWorld;
struct ColliderSlot;

// Finds the trigger pairs that interpenetrate at each step, and keeps the exact tests of one
// scan for the next: a pair in which neither side moved nor changed shape keeps its answer
// without a new test. Shapes go by their identities (ColliderSlot::shapeIdentity), never by
// address. Everything is kept in flat lists that keep their room from step to step, so a scan
// of pairs met before allocates nothing.
class OverlapScan {
 public:
  // Every pair of colliders on different objects, at least one a trigger, whose shapes go into
  // each other deeper than `depth` world units (so face-touching neighbours do not count), in the
  // order met, repeats possible. Candidates come from the triggers' broadphase lists, which must
  // be up to date; `triggers` holds every collider built as a trigger, by serial. The list lives
  // until the next scan.
  std::vector<ColliderPair>& Scan(BulletWorld& bullet, const std::map<uint64_t, ColliderSlot*>& triggers, float depth);

 private:
  using Key = std::pair<uint64_t, uint64_t>;  // (trigger serial, other side's serial)

  // What the exact test of one pair found, and the poses and shapes it found it at.
  struct Answer {
    Key key;
    btTransform triggerPose, otherPose;
    uint64_t triggerShape = 0, otherShape = 0;
    uint32_t firstOverlap = 0, overlapCount = 0;  // in the scan's `overlaps`
  };

  // One scan's answers, in the order met, the overlaps they hold, and where to find each key.
  struct Answers {
    std::vector<Answer> answers;
    std::vector<ColliderPair> overlaps;
    std::vector<std::pair<Key, uint32_t>> byKey;  // sorted; of a key met twice the later answer last
    void Clear();
    const Answer* Find(const Key& key) const;
  };

  void Measure(BulletWorld& bullet, float depth, btGhostObject& ghost, const ColliderSlot& trigger,
               btCollisionObject& other);

  Answers last_, next_;
  std::vector<ColliderPair> found_;
};

}  // namespace engine
