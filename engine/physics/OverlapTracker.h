#pragma once
// Internal to the physics module: remembers which collider pairs overlapped at the last step, to
// tell the new overlaps of this step from the lasting ones.
#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

// Two colliders by serial, the lower first.
using ColliderPair = std::pair<uint64_t, uint64_t>;

class OverlapTracker {
 public:
  // Takes every overlap of this step (any order, repeats allowed) and returns those that were not
  // there at the last step, sorted. `current` is left empty, holding the last step's room.
  std::vector<ColliderPair> TakeNew(std::vector<ColliderPair>& current);
  // Ends the overlaps of a collider that left the world, so that coming back reports them again.
  void Forget(uint64_t serial);

 private:
  std::vector<ColliderPair> previous_;  // sorted, no repeats
};

}  // namespace engine
