#pragma once
// Internal to the physics module: which trigger pairs interpenetrate right now.
#include <LinearMath/btTransform.h>

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/physics/OverlapTracker.h"

namespace engine {

class BulletWorld;
struct ColliderSlot;

// What the exact test of one trigger pair found, and the poses and shapes it found it at: a pair
// in which neither side moved nor changed shape since the last scan keeps its answer without a
// new test. Shapes go by their identities (ColliderSlot::shapeIdentity), never by address.
struct OverlapAnswer {
  btTransform triggerPose, otherPose;
  uint64_t triggerShape = 0, otherShape = 0;
  std::vector<ColliderPair> overlaps;
};

// Answers of the last scan, by (trigger serial, other side's serial); a scan keeps only the pairs
// it met.
using OverlapAnswers = std::map<std::pair<uint64_t, uint64_t>, OverlapAnswer>;

// Every pair of colliders on different objects, at least one a trigger, whose shapes go into
// each other deeper than `depth` world units (so face-touching neighbours do not count).
// Candidates come from the triggers' broadphase lists, which must be up to date; `triggers` holds
// every collider built as a trigger, by serial. `answers` carries the exact tests from one scan
// to the next.
std::vector<ColliderPair> ScanOverlaps(BulletWorld& bullet, const std::map<uint64_t, ColliderSlot*>& triggers,
                                       float depth, OverlapAnswers& answers);

}  // namespace engine
