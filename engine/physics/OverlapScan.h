#pragma once
// Internal to the physics module: which trigger pairs interpenetrate right now.
#include <cstdint>
#include <map>
#include <vector>

#include "engine/physics/OverlapTracker.h"

namespace engine {

class BulletWorld;
struct ColliderSlot;

// Every pair of colliders on different objects, at least one a trigger, whose shapes go into
// each other deeper than `depth` world units (so face-touching neighbours do not count).
// Candidates come from the triggers' broadphase lists, which must be up to date; `triggers` holds
// every collider built as a trigger, by serial.
std::vector<ColliderPair> ScanOverlaps(BulletWorld& bullet, const std::map<uint64_t, ColliderSlot*>& triggers,
                                       float depth);

}  // namespace engine
